#include "platform/sys_root.h"

#include <cstdlib>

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
    for (const std::string top : {"/dev", "/sys", "/proc", "/run/lock", "/var/lock"})
        if (path == top || path.rfind(top + "/", 0) == 0)
            return root + path;
    return path;
}
