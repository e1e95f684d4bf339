// Port probes over a temporary folder standing for "/" (RIR10_SYSROOT): fake
// nodes (regular files, FIFOs, links, a real pseudo-terminal) and fake sysfs
// entries. Nothing here opens a serial port.
#include "platform/port_probe.h"
#include "platform/sys_root.h"
#include "platform/tty_names.h"
#include "tests/support/fake_root.h"

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

struct fake_root : ::testing::Test {
    fake_sysroot sysroot;
    const temp_dir& root = sysroot.dir;
    test_pty pty;

    void SetUp() override
    {
        ASSERT_FALSE(pty.path.empty());
        fs::create_directories(root.file("dev/serial/by-id"));
        fs::create_directories(root.file("proc"));
    }

    void link(const std::string& target, const std::string& name) const { sysroot.link(target, name); }
    void sysfs(const std::string& name, const std::string& attr, const std::string& value) const
    {
        fs::create_directories(root.file("sys/class/tty/" + name));
        if (!attr.empty())
            root.put("sys/class/tty/" + name + "/" + attr, value);
    }
};

}  // namespace

TEST_F(fake_root, paths_under_dev_sys_and_proc_move_into_the_root)
{
    EXPECT_EQ(sys_path("/dev/ttyUSB0"), root.path() + "/dev/ttyUSB0");
    EXPECT_EQ(sys_path("/sys/class/tty"), root.path() + "/sys/class/tty");
    EXPECT_EQ(sys_path("/proc/locks"), root.path() + "/proc/locks");
    EXPECT_EQ(sys_path("/home/x/cable"), "/home/x/cable");
    EXPECT_EQ(sys_path("/dev"), root.path() + "/dev");
    EXPECT_EQ(sys_path("/devices"), "/devices");
    EXPECT_EQ(sys_path(pty.path), pty.path);   // pseudo-terminals stay the system's
    unsetenv("RIR10_SYSROOT");
    EXPECT_EQ(sys_path("/dev/ttyUSB0"), "/dev/ttyUSB0");
}

TEST_F(fake_root, probe_counts_character_devices_with_a_port_behind_them)
{
    root.put("dev/ttyS0", "");                       // a regular file
    ASSERT_EQ(mkfifo(root.file("dev/ttyS2").c_str(), 0600), 0);
    link(pty.path, "dev/ttyUSB0");                  // the adapter's node
    link("../../ttyUSB0", "dev/serial/by-id/usb-FTDI_FT232R_A1-if00-port0");
    link(root.file("dev/gone"), "dev/ttyS3");         // a link to nothing
    struct {
        const char* path;
        int expect;
    } const cases[] = {
        {"/dev/ttyS0", 0}, {"/dev/ttyS1", 0}, {"/dev/ttyS2", 0}, {"/dev/ttyS3", 0},
        {"/dev/ttyUSB0", 1}, {"/dev/serial/by-id/usb-FTDI_FT232R_A1-if00-port0", 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(probe_serial_device(c.path), c.expect) << c.path;
    // The by-id link names the kernel's device; the pty's name is its number.
    EXPECT_EQ(tty_name("/dev/serial/by-id/usb-FTDI_FT232R_A1-if00-port0"),
              pty.path.substr(pty.path.rfind('/') + 1));
    EXPECT_EQ(tty_name("/dev/ttyS1"), "");
}

TEST_F(fake_root, sysfs_tells_ports_from_empty_nodes)
{
    sysfs("ttyS0", "type", "4\n");
    root.put("sys/class/tty/ttyS0/xmit_fifo_size", "16\n");
    sysfs("ttyS1", "type", "0\n");                   // a node without a UART
    sysfs("ttyS2", "type", "1\n");                   // an 8250 without FIFO
    sysfs("ttyUSB0", "", "");
    link("../../devices/usb1/1-1:1.0/ttyUSB0", "sys/class/tty/ttyUSB0/device");
    sysfs("tty1", "", "");                           // a virtual console
    struct {
        const char* name;
        int expect;
    } const cases[] = {{"ttyS0", 2}, {"ttyS1", 0}, {"ttyS2", 1}, {"ttyUSB0", 1}, {"tty1", 0},
                       {"ttyACM7", 1}};
    for (const auto& c : cases)
        EXPECT_EQ(tty_class_presence(root.file(std::string("sys/class/tty/") + c.name)), c.expect)
            << c.name;
}

TEST_F(fake_root, open_check_names_what_stands_in_the_way)
{
    root.put("dev/ttyS0", "");
    link(pty.path, "dev/ttyUSB0");
    EXPECT_EQ(port_open_check("/dev/ttyS1"), "does not exist");
    EXPECT_EQ(port_open_check("/dev/ttyS0"), "is not a serial device");
    EXPECT_EQ(port_open_check("/dev/ttyUSB0"), "");

    // Another program's flock() on the node, as the kernel's lock table
    // lists it, with the holder's name from its process entry.
    struct stat st;
    ASSERT_EQ(stat(pty.path.c_str(), &st), 0);
    char line[128];
    std::snprintf(line, sizeof line, "1: FLOCK  ADVISORY  WRITE 4242 %02x:%02x:%lu 0 EOF\n",
                  major(st.st_dev), minor(st.st_dev), (unsigned long)st.st_ino);
    root.put("proc/locks", std::string("1: POSIX  ADVISORY  WRITE 7 00:01:2 0 EOF\n") + line);
    fs::create_directories(root.file("proc/4242"));
    root.put("proc/4242/comm", "minicom\n");
    EXPECT_EQ(port_open_check("/dev/ttyUSB0"), "in use by minicom, pid 4242");

    // A UUCP lock file counts while its process runs.
    root.put("proc/locks", "");
    fs::create_directories(root.file("run/lock"));
    root.put("run/lock/LCK.." + pty.kernel_name(), "      4243\n");
    EXPECT_EQ(port_open_check("/dev/ttyUSB0"), "");
    fs::create_directories(root.file("proc/4243"));
    root.put("proc/4243/comm", "cu\n");
    EXPECT_EQ(port_open_check("/dev/ttyUSB0"), "in use by cu, pid 4243");
}

TEST_F(fake_root, open_check_tells_a_refused_permission)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root may open anything";
    link(pty.path, "dev/ttyUSB0");
    ASSERT_EQ(chmod(pty.path.c_str(), 0), 0);
    EXPECT_EQ(port_open_check("/dev/ttyUSB0").rfind("permission denied (group ", 0), 0u);
}
