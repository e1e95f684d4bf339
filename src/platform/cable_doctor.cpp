/*
 * Works out why a USB serial cable may not be usable and pairs each problem with a fix.
 * diagnose_cables looks up the USB adapters once and hands them to three checks: adapters without
 * a tty, ModemManager probing, and shared or weak by-id names. A fourth check takes the device
 * paths given by the caller and tests group membership and other holders. The checks append to one
 * list, so its order is the order of the calls, and advice_lines turns it into text. System files
 * are read through sys_path and the other sys_ helpers.
 */
#include "platform/cable_doctor.h"

#include "platform/port_probe.h"
#include "platform/processes.h"
#include "platform/sys_root.h"
#include "platform/tty_names.h"
#include "platform/usb_devices.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <pwd.h>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char* const udev_rule_folders[] = {"/etc/udev/rules.d", "/usr/lib/udev/rules.d", "/lib/udev/rules.d"};

// A rule file in /etc that is a link to /dev/null, or empty, masks the
// rule of the same name in the system's folders.
bool masked(const std::string& name)
{
    const std::string etc = "/etc/udev/rules.d/" + name;
    // The link is compared by its target text. The stat below follows links, so a link to some
    // other empty file masks as well.
    if (sys_read_link(etc) == "/dev/null")
        return true;
    struct stat st;
    return stat(sys_path(etc).c_str(), &st) == 0 && st.st_size == 0;
}

// The first brltty udev rule in force, "" when there is none.
std::string brltty_rule()
{
    // Folders are searched in the order of the array, /etc first. The test for more than 6
    // characters keeps name.size() - 6 from wrapping round, and masked drops a rule that an entry
    // in /etc switches off.
    for (const char* folder : udev_rule_folders)
        for (const std::string& name : sys_names(folder))
            if (name.find("brltty") != std::string::npos && name.size() > 6 &&
                name.compare(name.size() - 6, 6, ".rules") == 0 && !masked(name))
                return std::string(folder) + "/" + name;
    return {};
}

std::string basename_of(const std::string& path)
{
    // Without a slash rfind gives npos, and npos + 1 is 0, so the whole text comes back.
    return path.substr(path.rfind('/') + 1);
}

// The kernel's messages, from /dev/kmsg where this user may read it (the
// records there so far; the read never waits for more).
std::vector<std::string> kernel_messages()
{
    std::vector<std::string> out;
    // O_NONBLOCK makes read fail with EAGAIN once the records run out, which ends the loop below;
    // without it the read would wait for the next kernel message.
    const int fd = open(sys_path("/dev/kmsg").c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return out;
    std::string all;
    char buf[8192];
    // The size limit, 1 MiB, bounds the loop even if new messages keep arriving.
    while (all.size() < (size_t(1) << 20)) {
        // On /dev/kmsg each read returns one record, not a full buffer.
        const ssize_t n = read(fd, buf, sizeof buf);
        if (n < 0 && errno == EPIPE)
            continue;   // a record was overwritten while it was read
        if (n <= 0)
            break;
        all.append(buf, size_t(n));
        if (buf[n - 1] != '\n')
            all += '\n';
    }
    close(fd);
    std::istringstream lines(all);
    for (std::string line; std::getline(lines, line);) {
        // "3,812,4021,-;pl2303 1-4:1.0: ...": the text after the prefix.
        const size_t semi = line.find(';');
        if (line.empty() || line[0] == ' ')
            continue;   // a record's key=value continuation
        // A line without a semicolon has no prefix to cut and is kept whole.
        out.push_back(semi == std::string::npos ? line : line.substr(semi + 1));
    }
    return out;
}

// The kernel's note that it refused the interface, "" when none is read.
std::string refusal_note(const std::vector<std::string>& messages, const std::string& iface)
{
    std::string note;
    for (const std::string& m : messages) {
        // The colon or blank after the name stops a longer name from matching: "1-4:1.1" must not
        // be found in "1-4:1.10: ...".
        if (m.find(iface + ":") == std::string::npos && m.find(iface + " ") == std::string::npos)
            continue;
        if (m.find("fail") != std::string::npos || m.find("not supported") != std::string::npos ||
            m.find("unsupported") != std::string::npos)
            note = m;   // the latest one counts
    }
    return note;
}

// ModemManager's filter policy from its command line; strict, the
// default of the versions that have it, when none is given.
std::string filter_policy(long pid)
{
    // Both spellings are understood: "--filter-policy=default" as one argument, and
    // "--filter-policy" followed by "default" as the next. The first one found counts.
    const std::vector<std::string> args = process_args(pid);
    for (size_t i = 0; i < args.size(); i++) {
        const std::string opt = "--filter-policy";
        if (args[i].rfind(opt + "=", 0) == 0)
            return args[i].substr(opt.size() + 1);
        if (args[i] == opt && i + 1 < args.size())
            return args[i + 1];
    }
    return "strict";
}

bool same_text(std::string a, std::string b)
{
    // tolower is defined only for values of unsigned char and EOF, hence the cast: a plain char
    // above 127 may be negative.
    for (char& c : a)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    for (char& c : b)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return a == b;
}

// Whether udev's database marks the tty to be left alone by ModemManager.
bool mm_ignored(const std::string& tty)
{
    // The dev file holds the major and minor number, such as "188:0", and udev keeps its record of
    // that character device in a file named "c188:0". Without either file the tty counts as not
    // ignored.
    const std::string dev = sys_read_line("/sys/class/tty/" + tty + "/dev");
    if (dev.empty())
        return false;
    std::ifstream in(sys_path("/run/udev/data/c" + dev));
    for (std::string line; std::getline(in, line);)
        if (line == "E:ID_MM_DEVICE_IGNORE=1")
            return true;
    return false;
}

std::string tty_or_none(const usb_serial_device& d)
{
    return d.tty.empty() ? "no tty" : d.tty;
}

// "/dev/serial/by-path/...-port0" for d, or what to look for where udev
// made no link.
std::string place_of(const usb_serial_device& d)
{
    return d.by_path.empty() ? "/dev/serial/by-path/ (the link to " + tty_or_none(d) + ")" : d.by_path[0];
}

// Handles only adapters without a tty. Each gets exactly one piece of advice: brltty is blamed
// when there is a sign of it and no ordinary driver holds the interface, otherwise the chip is.
void brltty_and_refusals(const std::vector<usb_serial_device>& devices, std::vector<cable_advice>& out)
{
    const std::string rule = brltty_rule();
    const std::vector<long> brltty = processes_named("brltty");
    std::vector<std::string> messages;
    bool messages_read = false;
    for (const usb_serial_device& d : devices) {
        if (!d.tty.empty())
            continue;
        // usbfs counts as unbound because it means that a program has claimed the interface from
        // user space, not that a serial driver has.
        const bool unbound = d.driver.empty() || d.driver == "usbfs";
        // Either sign is enough: a rule in force, or a running process. The rule matters on its
        // own because brltty may have ended since it took the cable.
        if (unbound && (!rule.empty() || !brltty.empty())) {
            std::string why = d.driver.empty() ? "no driver holds its interface" : "its interface is bound to usbfs";
            std::string where = "is ";
            // Builds "installed (...)", "running (pid 812)" or both joined by " and "; the
            // condition above ensures at least one.
            if (!rule.empty())
                where += "installed (" + rule + ")" + (brltty.empty() ? "" : " and ");
            if (!brltty.empty())
                where += "running (pid " + std::to_string(brltty[0]) + ")";
            // With only a process to go by, a usual name of the rule file stands in for the one
            // that was not found.
            const std::string rule_name = rule.empty() ? "85-brltty.rules" : basename_of(rule);
            out.push_back({"brltty has taken the cable: " + d.called() + " at " + d.sysfs() + " made no tty, " + why +
                               ", and brltty, the braille display daemon, " + where + ".",
                           "Without a braille display, remove it: sudo apt remove brltty. To keep brltty, mask "
                           "its rule: sudo ln -s /dev/null /etc/udev/rules.d/" +
                               rule_name + ". Then unplug the cable and plug it in again."});
            continue;
        }
        // The kernel log is read at the first adapter that needs it and kept for the others, so it
        // is read at most once and not at all when brltty explains everything.
        if (!messages_read)
            messages = kernel_messages(), messages_read = true;
        const std::string note = refusal_note(messages, d.interface);
        std::string why = d.driver.empty() ? "no driver took it" : "its driver " + d.driver + " is bound but made none";
        if (!note.empty())
            why += " (the kernel: \"" + note + "\")";
        out.push_back({"The chip of the cable made no serial port: " + d.called() + " at " + d.sysfs() +
                           " has no tty; " + why + ". The cable itself is the problem, often a counterfeit or "
                           "outdated chip the driver refuses.",
                       "Use another cable, one with a genuine FTDI, CP210x or CH340 chip."});
    }
}

// Warns for each tty that ModemManager may probe, judged by the policy of the first process found.
// A tty marked in udev's database is passed over, so the advice disappears once its fix has taken
// effect.
void modem_manager(const std::vector<usb_serial_device>& devices, std::vector<cable_advice>& out)
{
    const std::vector<long> mm = processes_named("ModemManager");
    if (mm.empty())
        return;
    const std::string policy = filter_policy(mm[0]);
    for (const usb_serial_device& d : devices) {
        if (d.tty.empty() || mm_ignored(d.tty))
            continue;
        std::string why;
        // A ttyACM device is reported under any policy; other ttys, such as ttyUSB0, only when the
        // policy is not strict.
        if (d.tty.rfind("ttyACM", 0) == 0)
            why = "it is a ttyACM device, which ModemManager takes for a modem";
        else if (!same_text(policy, "strict"))
            why = "its filter policy is " + policy + ", not strict";
        else
            continue;
        // The suggested rule matches vendor and product numbers, so it also covers other adapters
        // with the same pair.
        out.push_back({"ModemManager is running (pid " + std::to_string(mm[0]) + ") and may probe /dev/" + d.tty +
                           " for a modem, sending AT commands into the cable: " + why + ".",
                       "Mark the cable to be ignored: echo 'ATTRS{idVendor}==\"" + d.vendor +
                           "\", ATTRS{idProduct}==\"" + d.product +
                           "\", ENV{ID_MM_DEVICE_IGNORE}=\"1\"' | sudo tee /etc/udev/rules.d/99-rir10-cable.rules, "
                           "then sudo udevadm control --reload and plug the cable in again."});
    }
}

void names(const std::vector<usb_serial_device>& devices, const std::string& slot, std::vector<cable_advice>& out)
{
    // Marks adapters already listed in a group. If devices 0 and 2 share a name, the message is
    // written at i = 0 and the loop skips i = 2.
    std::vector<bool> told(devices.size(), false);
    for (size_t i = 0; i < devices.size(); i++) {
        const usb_serial_device& d = devices[i];
        if (d.tty.empty() || told[i])
            continue;
        if (!shares_by_id_name(d, devices)) {
            // A name that is unique now and rests on a serial number needs no advice. substr(4) in
            // the text needs called() to have at least four characters, as it throws on less.
            if (d.serial.empty())
                out.push_back({"The adapter at " + d.sysfs() + " (" + d.called().substr(4) + ", " + d.tty +
                                   ") has no serial number: its by-id name comes from its make alone, and a "
                                   "second cable of the same make would take it over.",
                               "To be sure of this cable, name it as [" + slot +
                                   "] in RIR10.INI by the USB socket it is in: " + place_of(d) + "."});
            continue;
        }
        std::string list, places, link;
        int count = 0;
        // Starting at i is enough, since a sharing adapter further up would have marked this one.
        // Device i joins its own group without a test; the others are compared with it as a pair.
        for (size_t j = i; j < devices.size(); j++) {
            const usb_serial_device& o = devices[j];
            if (o.tty.empty() || (j != i && !shares_by_id_name(o, {d, o})))
                continue;
            told[j] = true;
            count++;
            list += (list.empty() ? "" : ", ") + o.sysfs() + " (" + o.tty + ")";
            places += (places.empty() ? "" : ", ") + place_of(o) + " (" + o.port + ")";
            // One link is enough for the message, as the group shares the name; the first adapter
            // that has one supplies it.
            if (link.empty() && !o.by_id.empty())
                link = o.by_id[0];
        }
        const std::string serial = d.serial.empty() ? "no serial number" : "serial number " + d.serial;
        out.push_back({std::to_string(count) + " adapters share one by-id name" + (link.empty() ? "" : ", " + link) +
                           " (" + d.ids() + ", " + serial + "): " + list +
                           ". The name leads to whichever came last, so rir10 chooses none of them by itself.",
                       "Choose the cable's with F2 (keys 5-8), or name it as [" + slot +
                           "] in RIR10.INI by the USB socket it is in: " + places + "."});
    }
}

// The groups of the group file (under the root) that name user.
bool listed_in_group(gid_t gid, const std::string& user, std::string* name)
{
    std::ifstream in(sys_path("/etc/group"));
    for (std::string line; std::getline(in, line);) {
        // "dialout:x:20:alice,bob"
        std::istringstream f(line);
        std::string group, pw, id, members;
        // The first three fields must be there. The member list may be missing or empty, and then
        // members stays empty and no name matches.
        if (!std::getline(f, group, ':') || !std::getline(f, pw, ':') || !std::getline(f, id, ':'))
            continue;
        std::getline(f, members);
        // Compared as text, so the id field must be written just as to_string writes the number.
        // Other groups with the same id are still tried when this one does not name the user.
        if (id != std::to_string(gid))
            continue;
        std::istringstream m(members);
        for (std::string who; std::getline(m, who, ',');)
            if (who == user) {
                *name = group;
                return true;
            }
    }
    return false;
}

bool process_in_group(gid_t gid)
{
    // The effective group is asked for separately because POSIX leaves open whether getgroups
    // includes it.
    if (getegid() == gid)
        return true;
    gid_t groups[256];
    // On failure n is -1, the loop does not run, and the group counts as not held.
    const int n = getgroups(256, groups);
    for (int i = 0; i < n; i++)
        if (groups[i] == gid)
            return true;
    return false;
}

std::string user_name()
{
    // The effective user decides about access to a device, so its account name comes first and
    // USER is only the fallback. An empty result turns off the group check in node_checks.
    if (const passwd* pw = getpwuid(geteuid()))
        return pw->pw_name;
    const char* user = std::getenv("USER");
    return user ? user : "";
}

// Checks each existing character device among the paths for two things: a group the user has been
// given but this session lacks, and another program holding the port. Both can be reported for one
// device.
void node_checks(const std::vector<std::string>& paths, std::vector<cable_advice>& out)
{
    std::vector<dev_t> seen;
    const std::string user = user_name();
    for (const std::string& path : paths) {
        struct stat st;
        if (path.empty() || stat(sys_path(path).c_str(), &st) != 0 || !S_ISCHR(st.st_mode))
            continue;
        bool again = false;
        // Devices are compared by number, not by path: /dev/ttyUSB0 and a by-id link to it have
        // the same st_rdev, because stat follows links, so the device is reported once, under the
        // path that came first.
        for (dev_t s : seen)
            again = again || s == st.st_rdev;
        if (again)
            continue;
        seen.push_back(st.st_rdev);
        std::string group;
        // Applies when the node grants its group both read and write, this process lacks the group
        // and the group file names the user. Group 0 is left out. listed_in_group stands last
        // because it reads the file and fills group for the message.
        if (!user.empty() && st.st_gid != 0 && (st.st_mode & (S_IRGRP | S_IWGRP)) == (S_IRGRP | S_IWGRP) &&
            !process_in_group(st.st_gid) && listed_in_group(st.st_gid, user, &group))
            out.push_back({"You are in the group " + group + ", which may use " + path +
                               ", but this session is not: the group was given after you logged in.",
                           "log out and back in (or run `newgrp " + group + "`)."});
        const port_hold h = port_holder(st, tty_name(path.c_str()));
        if (!h.who.empty()) {
            // Cuts the pid off the holder's name: "minicom, pid 4120" gives "minicom". Without
            // that part find gives npos and the whole text stays.
            const std::string program = h.who.substr(0, h.who.find(", pid "));
            // A holder text that begins with "pid " has no program name, so the advice speaks of
            // the number instead.
            const std::string close = h.who.rfind("pid ", 0) == 0 ? "End the program with pid " +
                                                                        std::to_string(h.pid)
                                                                  : "Close " + program;
            out.push_back({path + " is held by another program: " + h.who + " (" + h.how + ").",
                           close + " (or end it: kill " + std::to_string(h.pid) + "), then try again."});
        }
    }
}

}  // namespace

std::vector<cable_advice> diagnose_cables(const std::vector<std::string>& devices, const std::string& slot)
{
    const std::vector<usb_serial_device> usb = find_usb_serial_devices();
    std::vector<cable_advice> out;
    brltty_and_refusals(usb, out);
    modem_manager(usb, out);
    names(usb, slot, out);
    // Uses the caller's paths and not the USB list, so a port that is not a USB adapter is checked
    // here too.
    node_checks(devices, out);
    return out;
}

// Gives two lines for each piece of advice, in the order received; the labels are padded to ten
// characters so that the texts line up.
std::vector<std::string> advice_lines(const std::vector<cable_advice>& advice)
{
    std::vector<std::string> out;
    for (const cable_advice& a : advice) {
        out.push_back("Problem:  " + a.problem);
        out.push_back("Fix:      " + a.fix);
    }
    return out;
}
