// The slot in use and the USB adapters plugged in, over a temporary folder
// standing for "/": which device the slot ends up with, and what the user
// is told.
#include "base/settings.h"
#include "serial/cable_finder.h"
#include "tests/support/fake_root.h"

#include <gtest/gtest.h>

namespace {

// The settings are global, and find_cable writes the device it takes into com_device. They are
// reset before and after each test, so that no adapter path reaches another test. The two ptys
// stand in for serial ports.
struct CableFinder : ::testing::Test {
    fake_sysroot root;
    test_pty a, b;

    void SetUp() override
    {
        set_default_settings();
        // An empty path means that no pty could be opened, and the tests would have no port to
        // link to.
        ASSERT_FALSE(a.path.empty() || b.path.empty());
    }
    void TearDown() override { set_default_settings(); }
};

}  // namespace

TEST_F(CableFinder, MissingSlotDeviceTakesTheOnlyAdapter)
{
    const std::string by_id = "/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A1-if00-port0";
    root.adapter(a.path, "ttyUSB0", "usb-FTDI_FT232R_USB_UART_A1-if00-port0");
    EXPECT_EQ(find_cable(), cable_find::adapter_taken);
    // Index 1 is COM2, the slot being looked for; COM1 at index 0 must keep its device.
    EXPECT_EQ(com_device[1], by_id);
    EXPECT_EQ(com_device[0], std::string("/dev/ttyS0"));
    EXPECT_EQ(cable_note(), "/dev/ttyS1 (COM2) does not exist: using the USB adapter " + by_id + ".");
    EXPECT_EQ(cable_status(), "COM2 is " + a.kernel_name() + " (found)");
    // Looked at again, the slot keeps its adapter and the note stays.
    EXPECT_EQ(find_cable(), cable_find::slot_device);
    // The slot now names an existing device, so the second search reports slot_device, but the
    // status still says that the adapter was found and not set by the user.
    EXPECT_EQ(cable_status(), "COM2 is " + a.kernel_name() + " (found)");
}

TEST_F(CableFinder, OutcomesBySlotAndAdapters)
{
    enum slot_kind { missing, port, plain_file };
    struct {
        const char* name;
        slot_kind slot;      // what /dev/ttyS1 is
        int adapters;        // under /dev/serial/by-id
        bool plain_node;     // one /dev/ttyACM0 without a by-id name
        cable_find expect;
        const char* note;
    } const cases[] = {
        {"slot there", port, 1, false, cable_find::slot_device, ""},
        {"slot no port", plain_file, 1, false, cable_find::adapter_taken,
         "/dev/ttyS1 (COM2) is no serial port: using the USB adapter /dev/serial/by-id/usb-A-port0."},
        {"nothing plugged", missing, 0, false, cable_find::nothing_found, ""},
        {"plain node", missing, 0, true, cable_find::adapter_taken,
         "/dev/ttyS1 (COM2) does not exist: using the USB adapter /dev/ttyACM0."},
        {"two adapters", missing, 2, false, cable_find::several_adapters,
         "/dev/ttyS1 (COM2) does not exist. USB serial adapters: /dev/serial/by-id/usb-A-port0, "
         "/dev/serial/by-id/usb-B-port0. Choose one with F2, or name it as [COM2] in RIR10.INI."},
    };
    for (const auto& c : cases) {
        // A new tree for each case, so links from the case before are gone.
        fake_sysroot r;
        // Without this the slot would still name the adapter taken in an earlier case.
        set_default_settings();
        // A link to a pty passes as a serial port, while the empty file below exists but is none.
        // In the first case an adapter is plugged in as well, and the working slot wins over it.
        if (c.slot == port)
            r.link(a.path, "dev/ttyS1");
        if (c.slot == plain_file)
            r.dir.put("dev/ttyS1", "");
        if (c.adapters > 0)
            r.adapter(a.path, "ttyUSB0", "usb-A-port0");
        if (c.adapters > 1)
            r.adapter(b.path, "ttyUSB1", "usb-B-port0");
        if (c.plain_node)
            r.link(b.path, "dev/ttyACM0");
        EXPECT_EQ(find_cable(), c.expect) << c.name;
        EXPECT_EQ(cable_note(), c.note) << c.name;
        // When nothing is taken, the slot must keep its name, also with two adapters, where the
        // choice is left to the user.
        if (c.expect != cable_find::adapter_taken) {
            EXPECT_STREQ(com_device[1], "/dev/ttyS1") << c.name;
        }
    }
}
