/*
 * Redirects system paths into a substitute root and reads folders, lines and links there. The
 * readers call sys_path themselves and report failure as an empty result, so callers cannot tell
 * an unreadable file from an empty one.
 */
#include "platform/sys_root.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <unistd.h>

std::string sys_root()
{
    // Read on every call: tests set and clear it between cases.
    const char* root = std::getenv("RIR10_SYSROOT");
    return root ? root : "";
}

std::string sys_path(const std::string& path)
{
    const std::string root = sys_root();
    // Pseudo-terminals are always the system's own: the simulated receiver
    // makes real ones, under any root.
    if (root.empty() || path.rfind("/dev/pts/", 0) == 0 || path == "/dev/ptmx")
        return path;
    // Only whole path components match: with root /tmp/r, /dev/ttyS0 becomes /tmp/r/dev/ttyS0,
    // while /devices stays as it is.
    for (const std::string top : {"/dev", "/sys", "/proc", "/run", "/etc", "/var/lock", "/usr/lib/udev", "/lib/udev"})
        if (path == top || path.rfind(top + "/", 0) == 0)
            return root + path;
    return path;
}

std::vector<std::string> sys_names(const std::string& folder)
{
    std::vector<std::string> out;
    DIR* d = opendir(sys_path(folder).c_str());
    if (!d)
        return out;
    while (const dirent* e = readdir(d)) {
        const std::string name = e->d_name;
        if (name != "." && name != "..")
            out.push_back(name);
    }
    closedir(d);
    // readdir promises no order; sorting makes the result repeatable.
    std::sort(out.begin(), out.end());
    return out;
}

std::string sys_read_line(const std::string& path)
{
    std::ifstream in(sys_path(path));
    std::string line;
    std::getline(in, line);
    return line;
}

std::string sys_read_link(const std::string& path)
{
    char target[PATH_MAX];
    const ssize_t n = readlink(sys_path(path).c_str(), target, sizeof target - 1);
    // readlink writes no terminating zero, so n must give the length; -1 on failure yields "".
    return n > 0 ? std::string(target, size_t(n)) : "";
}
