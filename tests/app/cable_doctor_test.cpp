// The cable doctor over machines built as folders (RIR10_SYSROOT): one row
// for each thing that stops a USB cable, with the problem and fix lines
// rir10 --ports and rir10 --probe print for it. The adapters' nodes are
// pseudo-terminals on which nothing answers.
#include "app/batch.h"
#include "base/settings.h"
#include "tests/support/fake_root.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <sstream>

// The rows name only the fields of a chip that differ from the usual one.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace {

// Runs one rir10 verb inside the test process and returns what it wrote to standard output.
// GoogleTest allows one such capture at a time, so calls must follow one another.
std::string run(const char* verb)
{
    char name[] = "rir10";
    std::string v = verb;
    char* argv[] = {name, v.data(), nullptr};
    testing::internal::CaptureStdout();
    run_batch(2, argv);
    return testing::internal::GetCapturedStdout();
}

// The lines of out that start with "Problem:" or "Fix:".
std::string advice_of(const std::string& out)
{
    std::istringstream in(out);
    std::string kept;
    // Both prefixes are padded to ten characters, so a changed column width fails the row. getline
    // takes the line feed off and it is put back here, to match the rows' text; output without
    // such lines gives an empty string.
    for (std::string line; std::getline(in, line);)
        if (line.rfind("Problem:  ", 0) == 0 || line.rfind("Fix:      ", 0) == 0)
            kept += line + "\n";
    return kept;
}

const std::string by_id_a = "usb-1a86_USB_Serial-if00-port0";

std::string user_name()
{
    // The password database is the real one, not the built folder's, so the group row can list
    // whoever runs the tests. A user id without an entry yields an empty name.
    const passwd* pw = getpwuid(geteuid());
    return pw ? pw->pw_name : "";
}

}  // namespace

// Each row builds one machine, runs --ports and then --probe on it, and expects the same advice
// from both. An empty text is a claim too: the situation resembles another row's but must draw no
// advice.
TEST(CableDoctor, EachSituationGetsItsProblemAndFix)
{
    struct row {
        const char* name;
        // Gets the root to fill and two open terminals to use as adapter nodes. An ASSERT inside
        // returns from this function only, so the loop has to look for the failure afterwards.
        std::function<void(const fake_sysroot&, const test_pty&, const test_pty&)> build;
        std::string advice;   // the problem and fix lines, "" for none
    };
    const std::vector<row> rows = {
        {"brltty has the chip",
         [](const fake_sysroot& r, const test_pty&, const test_pty&) {
             // Linux shows usbfs as the driver of an interface claimed from user space, which is
             // how brltty holds a chip. With no tty there is no node, so no terminal path is
             // passed.
             r.usb({.serial = "", .driver = "usbfs", .tty = ""});
             r.put("usr/lib/udev/rules.d/85-brltty.rules", "ENV{PRODUCT}==\"1a86/7523/*\", GOTO=\"brltty\"\n");
             r.process(812, "brltty", "/usr/bin/brltty --no-daemon");
         },
         "Problem:  brltty has taken the cable: the CH340 (1a86:7523) at /sys/bus/usb/devices/1-2 made no tty, its "
         "interface is bound to usbfs, and brltty, the braille display daemon, is installed "
         "(/usr/lib/udev/rules.d/85-brltty.rules) and running (pid 812).\n"
         "Fix:      Without a braille display, remove it: sudo apt remove brltty. To keep brltty, mask its rule: "
         "sudo ln -s /dev/null /etc/udev/rules.d/85-brltty.rules. Then unplug the cable and plug it in again.\n"},
        {"brltty rule but the chip has a tty",
         [](const fake_sysroot& r, const test_pty& a, const test_pty&) {
             // The rule file alone is no reason to blame brltty: the chip has its tty. The serial
             // number matters, since without one the row would draw the advice of the "no serial
             // number" row.
             r.usb({.serial = "A1", .by_id = by_id_a}, a.path);
             r.put("lib/udev/rules.d/85-brltty.rules", "\n");
         },
         ""},
        {"brltty rule masked, the chip unbound",
         [](const fake_sysroot& r, const test_pty&, const test_pty&) {
             r.usb({.vendor = "067b", .product = "2303", .maker = "Prolific", .name = "USB-Serial Controller",
                    .serial = "", .driver = "", .tty = ""});
             r.put("usr/lib/udev/rules.d/85-brltty.rules", "\n");
             // udev ignores a rule file when one of the same name in /etc/udev/rules.d links to
             // /dev/null. The masked rule leaves brltty out of it, and the blame falls on the
             // chip.
             r.link("/dev/null", "etc/udev/rules.d/85-brltty.rules");
         },
         "Problem:  The chip of the cable made no serial port: the PL2303 (067b:2303) at /sys/bus/usb/devices/1-2 "
         "has no tty; no driver took it. The cable itself is the problem, often a counterfeit or outdated chip the "
         "driver refuses.\n"
         "Fix:      Use another cable, one with a genuine FTDI, CP210x or CH340 chip.\n"},
        {"ModemManager running, the ttyACM adapter not marked",
         [](const fake_sysroot& r, const test_pty& a, const test_pty&) {
             // The ttyACM kind is what draws the advice here: the ModemManager command line below
             // names no filter policy.
             r.usb({.vendor = "2341", .product = "0043", .serial = "85A3", .driver = "cdc_acm", .tty = "ttyACM0"},
                   a.path);
             r.process(900, "ModemManager", "/usr/sbin/ModemManager");
         },
         "Problem:  ModemManager is running (pid 900) and may probe /dev/ttyACM0 for a modem, sending AT commands "
         "into the cable: it is a ttyACM device, which ModemManager takes for a modem.\n"
         "Fix:      Mark the cable to be ignored: echo 'ATTRS{idVendor}==\"2341\", ATTRS{idProduct}==\"0043\", "
         "ENV{ID_MM_DEVICE_IGNORE}=\"1\"' | sudo tee /etc/udev/rules.d/99-rir10-cable.rules, then sudo udevadm "
         "control --reload and plug the cable in again.\n"},
        {"ModemManager with a loose filter policy, the ttyUSB adapter not marked",
         [](const fake_sysroot& r, const test_pty& a, const test_pty&) {
             r.usb({.serial = "A1", .by_id = by_id_a}, a.path);
             // The policy option makes the difference: the same ttyUSB adapter draws no advice in
             // the later row where ModemManager runs without it.
             r.process(900, "ModemManager", "/usr/sbin/ModemManager --filter-policy=default");
         },
         "Problem:  ModemManager is running (pid 900) and may probe /dev/ttyUSB0 for a modem, sending AT commands "
         "into the cable: its filter policy is default, not strict.\n"
         "Fix:      Mark the cable to be ignored: echo 'ATTRS{idVendor}==\"1a86\", ATTRS{idProduct}==\"7523\", "
         "ENV{ID_MM_DEVICE_IGNORE}=\"1\"' | sudo tee /etc/udev/rules.d/99-rir10-cable.rules, then sudo udevadm "
         "control --reload and plug the cable in again.\n"},
        {"ModemManager running, the adapter marked to be ignored",
         [](const fake_sysroot& r, const test_pty& a, const test_pty&) {
             r.usb({.vendor = "2341", .product = "0043", .serial = "85A3", .driver = "cdc_acm", .tty = "ttyACM0"},
                   a.path);
             r.process(900, "ModemManager", "/usr/sbin/ModemManager --filter-policy=default");
             // udev names its record of a character device by major and minor number, and 166:0 is
             // ttyACM0. The ignore mark has to win over both the candidate mark beside it and the
             // default policy above.
             r.put("run/udev/data/c166:0", "I:1234\nE:ID_MM_CANDIDATE=1\nE:ID_MM_DEVICE_IGNORE=1\n");
         },
         ""},
        {"ModemManager strict, a ttyUSB adapter",
         [](const fake_sysroot& r, const test_pty& a, const test_pty&) {
             r.usb({.serial = "A1", .by_id = by_id_a}, a.path);
             r.process(900, "ModemManager", "/usr/sbin/ModemManager");
         },
         ""},
        {"two adapters, one by-id link",
         [](const fake_sysroot& r, const test_pty& a, const test_pty& b) {
             // Without serial numbers both adapters would get the same by-id name, so one link
             // remains, here the one to 1-2. The expected text has this one problem only, without
             // the advice for a single adapter that lacks a serial number. The socket passes into
             // the by-path name: 1-1 gives usb-0:1:1.0, 1-2 gives usb-0:2:1.0.
             r.usb({.port = "1-1", .tty = "ttyUSB0"}, a.path);
             r.usb({.port = "1-2", .tty = "ttyUSB1", .by_id = by_id_a}, b.path);
         },
         "Problem:  2 adapters share one by-id name, /dev/serial/by-id/" + by_id_a +
             " (1a86:7523, no serial number): /sys/bus/usb/devices/1-1 (ttyUSB0), /sys/bus/usb/devices/1-2 "
             "(ttyUSB1). The name leads to whichever came last, so rir10 chooses none of them by itself.\n"
             "Fix:      Choose the cable's with F2 (keys 5-8), or name it as [COM2] in RIR10.INI by the USB socket "
             "it is in: /dev/serial/by-path/pci-0000:00:14.0-usb-0:1:1.0-port0 (1-1), "
             "/dev/serial/by-path/pci-0000:00:14.0-usb-0:2:1.0-port0 (1-2).\n"},
        {"no serial number",
         [](const fake_sysroot& r, const test_pty& a, const test_pty&) { r.usb({.by_id = by_id_a}, a.path); },
         "Problem:  The adapter at /sys/bus/usb/devices/1-2 (CH340 (1a86:7523), ttyUSB0) has no serial number: its "
         "by-id name comes from its make alone, and a second cable of the same make would take it over.\n"
         "Fix:      To be sure of this cable, name it as [COM2] in RIR10.INI by the USB socket it is in: "
         "/dev/serial/by-path/pci-0000:00:14.0-usb-0:2:1.0-port0.\n"},
        {"a bound driver that made no tty, the kernel's note readable",
         [](const fake_sysroot& r, const test_pty&, const test_pty&) {
             r.usb({.vendor = "067b", .product = "2303", .driver = "pl2303", .tty = ""});
             // In a kmsg record the text follows the semicolon, and a line that starts with a
             // blank carries details of the record above. The advice has to quote the text of
             // record 1201, not the earlier notice about the same port nor the SUBSYSTEM line.
             r.put("dev/kmsg", "6,1200,5000,-;usb 1-2: new full-speed USB device number 5\n"
                               "3,1201,5001,-;pl2303 1-2:1.0: pl2303_startup - failed: unsupported chip\n"
                               " SUBSYSTEM=usb\n");
         },
         "Problem:  The chip of the cable made no serial port: the PL2303 (067b:2303) at /sys/bus/usb/devices/1-2 "
         "has no tty; its driver pl2303 is bound but made none (the kernel: \"pl2303 1-2:1.0: pl2303_startup - "
         "failed: unsupported chip\"). The cable itself is the problem, often a counterfeit or outdated chip the "
         "driver refuses.\n"
         "Fix:      Use another cable, one with a genuine FTDI, CP210x or CH340 chip.\n"},
        {"the group is not active yet",
         [](const fake_sysroot& r, const test_pty& a, const test_pty&) {
             r.usb({.serial = "A1", .by_id = by_id_a}, a.path);
             // A group this process is not in owns the node (only root may
             // give it one): the user was added to it in the group file.
             ASSERT_EQ(chown(a.path.c_str(), uid_t(-1), gid_t(4242)), 0);
             ASSERT_EQ(chmod(a.path.c_str(), 0660), 0);
             // The group number repeats the one given to the node. The user stands second in the
             // member list, so a reader that stops at the first name would miss the membership.
             r.put("etc/group", "root:x:0:\nlp:x:7:\ncable:x:4242:someone," + user_name() + "\n");
         },
         "Problem:  You are in the group cable, which may use /dev/serial/by-id/" + by_id_a +
             ", but this session is not: the group was given after you logged in.\n"
             "Fix:      log out and back in (or run `newgrp cable`).\n"},
        {"held by another process",
         [](const fake_sysroot& r, const test_pty& a, const test_pty&) {
             r.usb({.serial = "A1", .by_id = by_id_a}, a.path);
             // The last argument is the device the process holds open. It is /dev/ttyUSB0 here
             // while the advice speaks of the by-id link, so both names have to be seen as one
             // device.
             r.process(77, "minicom", "minicom -D /dev/ttyUSB0", "/dev/ttyUSB0");
         },
         "Problem:  /dev/serial/by-id/" + by_id_a +
             " is held by another program: minicom, pid 77 (it has the device open).\n"
             "Fix:      Close minicom (or end it: kill 77), then try again.\n"},
        {"this program's own lock and descriptor",
         [](const fake_sysroot& r, const test_pty& a, const test_pty&) {
             r.usb({.serial = "A1", .by_id = by_id_a}, a.path);
             r.process(77, "rir10", "rir10 --probe", "/dev/ttyUSB0");
             // proc/self points to the process that reads it, so this link makes pid 77 the
             // program itself. In the row above the same pid holds the same device without the
             // link and counts as another program.
             r.link("77", "proc/self");
             struct stat st;
             ASSERT_EQ(stat(a.path.c_str(), &st), 0);
             char lock[128];
             // A line of /proc/locks names the file by device major and minor in hexadecimal and
             // inode in decimal: inode 5 on device 0:24 is written 00:18:5. The numbers must be
             // the terminal's own, or the lock would belong to some other file.
             std::snprintf(lock, sizeof lock, "1: FLOCK  ADVISORY  WRITE 77 %02x:%02x:%lu 0 EOF\n", major(st.st_dev),
                           minor(st.st_dev), (unsigned long)st.st_ino);
             r.put("proc/locks", lock);
         },
         ""},
    };
    for (const row& c : rows) {
        // The comparison goes by the row's name, so renaming the row means changing it here too;
        // without root its chown to a foreign group would fail.
        if (std::string(c.name) == "the group is not active yet" && geteuid() != 0) {
            std::printf("skipped: %s (only root may give the node a group of its own)\n", c.name);
            continue;
        }
        fake_sysroot root;
        test_pty a, b;
        ASSERT_FALSE(a.path.empty() || b.path.empty());
        set_default_settings();
        c.build(root, a, b);
        // Without this a row whose ASSERT failed would go on with a half-built machine.
        if (::testing::Test::HasFatalFailure())
            return;
        temp_dir cwd;
        in_directory in(cwd.path());
        cwd.put("RIR10.INI", "[READDELAY]\n0\n[NOISY]\nNO\n");
        const std::string ports = run("--ports");
        EXPECT_EQ(advice_of(ports), c.advice) << c.name << "\n" << ports;
        const std::string probe = run("--probe");
        EXPECT_EQ(advice_of(probe), c.advice) << c.name << "\n" << probe;
    }
    // The settings are globals shared with the tests that run later in the same process.
    set_default_settings();
}

// Two cables of one make without serial numbers: udev's one by-id link leads
// to either, so the slot takes neither by itself; each is offered by the
// USB socket it is in.
TEST(CableDoctor, TwoIdenticalAdaptersAreNeverChosenForTheUser)
{
    fake_sysroot root;
    test_pty a, b;
    ASSERT_FALSE(a.path.empty() || b.path.empty());
    root.usb({.port = "1-1", .tty = "ttyUSB0"}, a.path);
    root.usb({.port = "1-2", .tty = "ttyUSB1", .by_id = by_id_a}, b.path);
    temp_dir cwd;
    in_directory in(cwd.path());
    const std::string ports = run("--ports");
    const std::string at = "/dev/serial/by-path/pci-0000:00:14.0-usb-0:";
    EXPECT_NE(ports.find("/dev/ttyS1 (COM2) does not exist. USB serial adapters: " + at + "1:1.0-port0, " + at +
                         "2:1.0-port0. Choose one with F2"),
              std::string::npos)
        << ports;
    // Only 1-2 was given the link, so 1-1 has to report none.
    EXPECT_NE(ports.find("  1-1: 1a86:7523 QinHeng Electronics USB Serial, serial none, driver ch341, tty ttyUSB0\n"
                         "    by-id: none\n"
                         "  1-2: 1a86:7523 QinHeng Electronics USB Serial, serial none, driver ch341, tty ttyUSB1\n"
                         "    by-id: /dev/serial/by-id/" + by_id_a + "\n"),
              std::string::npos)
        << ports;
    const std::string probe = run("--probe");
    EXPECT_NE(probe.find("Verdict:  Several USB serial adapters are plugged in"), std::string::npos) << probe;
    // Slots count from 0, so this is COM2. It still holds its default device after both runs,
    // which shows that neither took an adapter for it.
    EXPECT_STREQ(com_device[1], "/dev/ttyS1");
    set_default_settings();
}
