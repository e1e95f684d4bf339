// rir10 --ports over a temporary folder standing for "/": slots, adapters
// and what stands in the way of opening each, without opening any.
#include "app/batch.h"
#include "tests/support/fake_root.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

// Runs the --ports command in process from a temporary working folder and checks what it prints.
// The first test sets up its devices, lock table and configuration before the call, so the whole
// listing can be compared exactly. The second changes only HOME between its calls and looks for a
// single line.
TEST(BatchPorts, ListsSlotsAndAdaptersAndWhatCanBeOpened)
{
    fake_sysroot root;
    test_pty usb, other;
    ASSERT_FALSE(usb.path.empty() || other.path.empty());
    root.adapter(usb.path, "ttyUSB0", "usb-FTDI_FT232R_USB_UART_A1-if00-port0");
    // An empty regular file: the path exists but is no terminal, so COM3 gets a different answer
    // from the missing /dev/ttyS3.
    root.dir.put("dev/ttyS2", "");
    // Another program holds the adapter (a flock in the kernel's table).
    struct stat st;
    ASSERT_EQ(stat(usb.path.c_str(), &st), 0);
    char lock[128];
    // The lock names its file by device and inode, the device in hex and the inode in decimal:
    // device 0:24 with inode 5 prints as 00:18:5. Pid 42 must match the proc/42 folder, which
    // gives the holder's name.
    std::snprintf(lock, sizeof lock, "1: FLOCK  ADVISORY  WRITE 42 %02x:%02x:%lu 0 EOF\n", major(st.st_dev),
                  minor(st.st_dev), (unsigned long)st.st_ino);
    std::filesystem::create_directories(root.dir.file("proc/42"));
    root.dir.put("proc/locks", lock);
    root.dir.put("proc/42/comm", "minicom\n");

    temp_dir cwd;
    in_directory in(cwd.path());
    // COM2 and COM4 are left out, so they stand for /dev/ttyS1 and /dev/ttyS3. Neither exists, and
    // COM2 gets the USB adapter instead.
    cwd.put("RIR10.INI", "[COM1]\n" + other.path + "\n[COM3]\n/dev/ttyS2\n");
    char name[] = "rir10", verb[] = "--ports";
    char* argv[] = {name, verb, nullptr};
    testing::internal::CaptureStdout();
    EXPECT_EQ(run_batch(2, argv), 0);
    const std::string by_id = "/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A1-if00-port0";
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "COM1 " + other.path + ": can be opened\n" +
              "COM2 " + by_id + " (in use): in use by minicom, pid 42\n"
              "COM3 /dev/ttyS2: is not a serial device\n"
              "COM4 /dev/ttyS3: does not exist\n"
              "USB serial adapters:\n"
              "  " + by_id + " (" + usb.kernel_name() + "): in use by minicom, pid 42\n"
              "Configuration file: " + cwd.file("RIR10.INI") + "\n"
              "/dev/ttyS1 (COM2) does not exist: using the USB adapter " + by_id + ".\n"
              "Problem:  " + by_id + " is held by another program: minicom, pid 42 (a lock in /proc/locks).\n"
              "Fix:      Close minicom (or end it: kill 42), then try again.\n");
}

// Where no configuration file was found, --ports says where it looked, and
// that without HOME there was no user's file to look for.
TEST(BatchPorts, NamesTheConfigurationFileOrWhereItLooked)
{
    temp_dir cwd;
    in_directory in(cwd.path());
    const std::string home = std::getenv("HOME");
    char name[] = "rir10", verb[] = "--ports";
    char* argv[] = {name, verb, nullptr};
    struct {
        const char* home;
        std::string line;
    } const cases[] = {
        {home.c_str(), "Configuration file: none: no RIR10.INI here or in " + home + "/.config/rir10\n"},
        {nullptr, "Configuration file: none: no RIR10.INI here, and HOME is unset, so no ~/.config/rir10/RIR10.INI "
                  "could be looked for\n"},
    };
    for (const auto& c : cases) {
        if (c.home)
            setenv("HOME", c.home, 1);
        else
            unsetenv("HOME");
        testing::internal::CaptureStdout();
        EXPECT_EQ(run_batch(2, argv), 0);
        const std::string out = testing::internal::GetCapturedStdout();
        // No fake root is set up here, so the rest of the listing can vary with the machine. A
        // mismatch does not end the test, so HOME is still put back.
        EXPECT_NE(out.find(c.line), std::string::npos) << out;
    }
    setenv("HOME", home.c_str(), 1);
}
