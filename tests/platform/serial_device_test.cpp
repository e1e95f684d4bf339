// The serial device on an adapter whose node is a pseudo-terminal under a
// temporary folder standing for "/".
#include "platform/serial_device.h"
#include "tests/support/fake_root.h"

#include <gtest/gtest.h>

// The adapter's latency timer goes down to 1 ms while the port is open and
// back to what it was when it closes.
TEST(SerialDevice, LatencyTimerIsLoweredWhileOpen)
{
    fake_sysroot root;
    test_pty pty;
    ASSERT_FALSE(pty.path.empty());
    root.adapter(pty.path, "ttyUSB0", "usb-FTDI_FT232R_USB_UART_A1-if00-port0");
    const std::string timer = "sys/class/tty/" + pty.kernel_name() + "/device/latency_timer";
    std::filesystem::create_directories(std::filesystem::path(root.dir.file(timer)).parent_path());
    root.dir.put(timer, "16\n");

    serial_device dev;
    ASSERT_TRUE(dev.open("/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A1-if00-port0")) << dev.error();
    EXPECT_EQ(read_file(root.dir.file(timer)), "1\n");
    dev.close();
    EXPECT_EQ(read_file(root.dir.file(timer)), "16\n");

    // An adapter without one opens all the same.
    std::filesystem::remove(root.dir.file(timer));
    ASSERT_TRUE(dev.open("/dev/ttyUSB0")) << dev.error();
    dev.close();
    EXPECT_FALSE(root.dir.exists(timer));
}
