/*
 * Judges a serial device path in layers, from cheap facts about the node to a search through other
 * processes. probe_serial_device settles the node's kind and leaves real ttys to
 * tty_class_presence, which reads sysfs. port_open_check builds on that result, then tests
 * permission and asks port_holder for a rival program. describe_port turns the same 0, 1 or 2 into
 * words, after trying the USB names first. Nothing is kept between calls, so an answer holds only
 * for the moment it was made.
 */
#include "platform/port_probe.h"

#include "platform/processes.h"
#include "platform/sys_root.h"
#include "platform/tty_names.h"
#include "platform/usb_adapters.h"

#include <cstdio>
#include <fstream>
#include <grp.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

// The UNIX 98 pseudo-terminal slaves (/dev/pts/N) have these majors.
bool is_pty_major(unsigned m)
{
    return m >= 136 && m <= 143;
}

// The number in a one-line sysfs attribute; -1 when it cannot be read.
long read_number(const std::string& file)
{
    std::ifstream in(file);
    long v = -1;
    // Text that is no number would leave 0 in v, and 0 means "no UART" to tty_class_presence;
    // hence the explicit -1.
    if (!(in >> v))
        return -1;
    return v;
}

bool exists(const std::string& p)
{
    // lstat() does not follow links, so a `device` link counts by itself, whatever it points to.
    struct stat st;
    return lstat(p.c_str(), &st) == 0;
}

constexpr long PORT_16550A = 4;   // the kernel's first UART type with a working FIFO

}  // namespace

port_hold port_holder(const struct stat& st, const std::string& name)
{
    std::ifstream in(sys_path("/proc/locks"));
    std::string line;
    while (std::getline(in, line)) {
        // "1: FLOCK  ADVISORY  WRITE 4242 00:05:1234 0 EOF"
        char kind[16], mode[16], rw[16];
        long pid = 0;
        unsigned maj = 0, min = 0;
        unsigned long ino = 0;
        // The device numbers are hexadecimal, the inode decimal. A line for a waiting lock has
        // "->" before its kind, which shifts the fields: the pid fails to parse and the line is
        // skipped.
        if (std::sscanf(line.c_str(), "%*d: %15s %15s %15s %ld %x:%x:%lu", kind, mode, rw, &pid, &maj,
                        &min, &ino) != 7)
            continue;
        // The port this program has open carries its own lock.
        if (makedev(maj, min) != st.st_dev || ino != st.st_ino || pid == own_pid())
            continue;
        const std::string who = process_name(pid);
        // The lock counts even if its process cannot be named: who must not be empty, as callers
        // read that as "free".
        return {who.empty() ? "pid " + std::to_string(pid) : who, "a lock in /proc/locks", pid};
    }
    for (const char* folder : {"/run/lock/", "/var/lock/"}) {
        std::ifstream lock(sys_path(folder + std::string("LCK..") + name));
        long pid = 0;
        if (lock >> pid && pid != own_pid()) {
            const std::string who = process_name(pid);
            // An empty name means the process is gone, so a lock file left behind does not block
            // the port.
            if (!who.empty())
                return {who, "the lock file " + std::string(folder) + "LCK.." + name, pid};
        }
    }
    if (const long pid = process_holding(st))
        return {process_name(pid), "it has the device open", pid};
    return {};
}

namespace {

// The group that owns the node, which is the one a user must join.
std::string node_group(const struct stat& st)
{
    if (const group* g = getgrgid(st.st_gid))
        return g->gr_name;
    return std::to_string(st.st_gid);
}

}  // namespace

int tty_class_presence(const std::string& class_dir)
{
    if (!exists(class_dir))
        return 1;
    const long type = read_number(class_dir + "/type");
    if (type == 0)
        return 0;
    // With type 4, a xmit_fifo_size of 16 gives 2; a size of 1, or an unreadable one (-1), gives
    // 1.
    if (type > 0)
        return type >= PORT_16550A && read_number(class_dir + "/xmit_fifo_size") > 1 ? 2 : 1;
    return exists(class_dir + "/device") ? 1 : 0;
}

int probe_serial_device(const char* path)
{
    struct stat st;
    if (stat(sys_path(path).c_str(), &st) != 0 || !S_ISCHR(st.st_mode))
        return 0;
    if (is_pty_major(major(st.st_rdev)))
        return 1;
    return tty_class_presence(sys_path("/sys/class/tty/" + tty_name(path)));
}

std::string port_open_check(const char* path)
{
    const std::string p = sys_path(path);
    struct stat st;
    if (stat(p.c_str(), &st) != 0)
        return "does not exist";
    if (probe_serial_device(path) == 0)
        return S_ISCHR(st.st_mode) ? "has no serial port behind it" : "is not a serial device";
    if (access(p.c_str(), R_OK | W_OK) != 0)
        return "permission denied (group " + node_group(st) + ")";
    // Asked last because it may walk the descriptors of every process.
    const port_hold holder = port_holder(st, tty_name(path));
    if (!holder.who.empty())
        return "in use by " + holder.who;
    return {};
}

std::string describe_port(const char* path)
{
    const std::string p = sys_path(path);
    struct stat st;
    if (stat(p.c_str(), &st) != 0)
        return "nothing: the device does not exist";
    if (!S_ISCHR(st.st_mode))
        return "no serial device (not a character device)";
    if (is_pty_major(major(st.st_rdev)))
        return "a pseudo-terminal (a simulated receiver, or another program)";
    const std::string name = tty_name(path);
    const std::string by_id = adapter_by_id_name(path);
    if (!by_id.empty())
        return "a USB serial adapter, " + by_id + " (" + name + ")";
    if (is_usb_tty_name(name))
        return "a USB serial adapter, " + name;
    // Missing nodes, other file types and pseudo-terminals were answered above, so 0 here rests on
    // the sysfs entries.
    switch (probe_serial_device(path)) {
    case 0:
        return "no serial port: " + name + " has no hardware behind it";
    case 2:
        return "a built-in serial port, " + name + " (a UART with FIFO)";
    default:
        return "a serial port, " + name;
    }
}
