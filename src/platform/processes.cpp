/*
 * Answers questions about running processes by reading /proc afresh on each call. process_ids
 * supplies the pids that processes_named filters by name and process_holding searches for an open
 * device. own_pid lets such a search leave this program out, and process_name turns a pid into
 * text for messages.
 */
#include "platform/processes.h"

#include "platform/sys_root.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace {

// The numeric entries of /proc, in the order the folder lists them.
std::vector<long> process_ids()
{
    std::vector<long> out;
    for (const std::string& name : sys_names("/proc")) {
        if (name.empty() || !std::isdigit(static_cast<unsigned char>(name[0])))
            continue;
        char* end = nullptr;
        const long pid = std::strtol(name.c_str(), &end, 10);
        // The whole entry must be digits: "4242" is taken, "42ab" stops strtol early and is
        // dropped.
        if (*end == '\0' && pid > 0)
            out.push_back(pid);
    }
    return out;
}

std::string proc_dir(long pid)
{
    return "/proc/" + std::to_string(pid);
}

}  // namespace

std::vector<long> processes_named(const std::string& name)
{
    std::vector<long> out;
    for (long pid : process_ids())
        if (sys_read_line(proc_dir(pid) + "/comm") == name)
            out.push_back(pid);
    return out;
}

std::vector<std::string> process_args(long pid)
{
    std::ifstream in(sys_path(proc_dir(pid) + "/cmdline"), std::ios::binary);
    const std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::string> out;
    std::string word;
    for (char c : all) {
        if (c != '\0') {
            word += c;
            continue;
        }
        // Each NUL ends a word, even an empty one, so empty arguments keep their place: "a", NUL,
        // NUL, "b" gives "a", "" and "b". The last word needs no NUL.
        out.push_back(word);
        word.clear();
    }
    if (!word.empty())
        out.push_back(word);
    return out;
}

std::string process_name(long pid)
{
    struct stat st;
    // The folder's existence decides whether the process runs; an empty comm still yields "pid
    // 4242".
    if (pid <= 0 || stat(sys_path(proc_dir(pid)).c_str(), &st) != 0)
        return {};
    const std::string name = sys_read_line(proc_dir(pid) + "/comm");
    const std::string who = "pid " + std::to_string(pid);
    return name.empty() ? who : name + ", " + who;
}

long own_pid()
{
    const std::string self = sys_read_link("/proc/self");
    if (!self.empty())
        return std::strtol(self.c_str(), nullptr, 10);
    // Under another root the real pid would belong to a different process tree, so 0 is returned.
    // It matches no listed pid, as process_ids keeps only positive ones.
    return sys_root().empty() ? long(getpid()) : 0;
}

long process_holding(const struct stat& node)
{
    // st_rdev identifies a device only for device nodes, so other files are refused before any
    // comparison.
    if (!S_ISCHR(node.st_mode))
        return 0;
    const long self = own_pid();
    for (long pid : process_ids()) {
        if (pid == self)
            continue;
        const std::string fds = proc_dir(pid) + "/fd";
        for (const std::string& fd : sys_names(fds)) {
            // Only links into /dev can be the device; stat() is spared
            // for the sockets, pipes and files every process has.
            const std::string target = sys_read_link(fds + "/" + fd);
            if (target.rfind("/dev/", 0) != 0)
                continue;
            struct stat st;
            // Comparing device numbers finds the holder even when it opened the device through a
            // different node.
            if (stat(sys_path(target).c_str(), &st) == 0 && S_ISCHR(st.st_mode) && st.st_rdev == node.st_rdev)
                return pid;
        }
    }
    return 0;
}
