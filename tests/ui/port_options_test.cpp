#include "base/settings.h"
#include "ui/port_options.h"

#include "serial/cable_finder.h"
#include "serial/uart.h"
#include "tests/support/fake_root.h"
#include "tests/winlib/screen_fixture.h"
#include "winlib/wdefs.h"
#include "winlib/wtext.h"

namespace {

class port_options_test : public window_screen_test {
protected:
    void SetUp() override
    {
        window_screen_test::SetUp();
        set_default_settings();
        // No real device is touched: every slot names one that does not exist.
        for (int i = 0; i < NUM_COMSLOTS; i++)
            std::snprintf(com_device[i], DEVICE_SIZE, "/nonexistent/rir10-com%d", i + 1);
        comport = 0;
        open_window(WIN_MAIN25);
        status_top_attrib();
        status_top(60, "Using COM2", 62);
    }

    void TearDown() override
    {
        closeport();
        set_default_settings();
        window_screen_test::TearDown();
    }
};

TEST_F(port_options_test, chooser_results)
{
    struct {
        const char* key;
        uint8_t result;
        uint8_t comport;
    } cases[] = {{"3", 2, 2}, {"Esc", 255, 2}, {"Enter", 0, 0}, {"Up", 255, 0}};
    for (auto& c : cases) {
        con.push_key(c.key);
        if (std::string(c.key) == "Up")
            con.push_key("Esc");
        EXPECT_EQ(set_comport(), c.result) << c.key;
        EXPECT_EQ(comport, c.comport) << c.key;
        EXPECT_EQ(num_onscreen, 1);
    }
    EXPECT_EQ(con.text_at(9, 2, 7), " COM1: ");
    EXPECT_EQ(con.text_at(9, 5, 7), " COM4: ");
    EXPECT_EQ(con.text_at(9, 6, 7), " USB:  ");
    EXPECT_EQ(con.attr_at(9, 6), 14);       // Up from COM1 highlighted the last row
}

// Each slot's device beside it, then the adapters by their by-id names; an
// adapter picked goes to the slot in use for this run.
TEST_F(port_options_test, adapters_are_listed_and_one_can_be_given_to_the_slot)
{
    fake_sysroot root;
    test_pty a, b;
    ASSERT_FALSE(a.path.empty() || b.path.empty());
    root.adapter(a.path, "ttyUSB0", "usb-FTDI_FT232R_USB_UART_A1-if00-port0");
    root.adapter(b.path, "ttyUSB1", "usb-Prolific_PL2303-if00-port0");
    root.adapter(b.path, "ttyUSB2", "usb-Prolific_Technology_Inc._USB-Serial_Controller-if00-port0");
    con.push_key("6");
    EXPECT_EQ(set_comport(), 1);
    EXPECT_EQ(con.text_at(17, 2, 37), "/nonexistent/rir10-com1  (not there) ");
    EXPECT_EQ(con.text_at(17, 3, 44), "/nonexistent/rir10-com2  (not there)  in use");
    EXPECT_EQ(con.text_at(17, 6, 39), "usb-FTDI_FT232R_USB_UART_A1-if00-port0 ");
    EXPECT_EQ(con.text_at(17, 7, 30), "usb-Prolific_PL2303-if00-port0");
    EXPECT_STREQ(com_device[1], "/dev/serial/by-id/usb-Prolific_PL2303-if00-port0");
    EXPECT_STREQ(com_device[0], "/nonexistent/rir10-com1");
    EXPECT_EQ(cable_status(), "COM2 is " + b.kernel_name());
    // Given the adapter with the long name, the slot in use still says so.
    con.push_key("7");
    EXPECT_EQ(set_comport(), 1);
    con.push_key("Esc");
    EXPECT_EQ(set_comport(), 255);
    EXPECT_EQ(con.text_at(17, 3, 60), std::string(com_device[1]).substr(0, 52) + "  in use");
}

// Two cables of one make without serial numbers tell apart only by what
// sysfs shows of them: their rows give ids, serial number and tty.
TEST_F(port_options_test, adapters_show_their_ids)
{
    fake_sysroot root;
    test_pty a, b;
    ASSERT_FALSE(a.path.empty() || b.path.empty());
    root.usb({.port = "1-1", .serial = "", .tty = "ttyUSB0", .by_id = ""}, a.path);
    root.usb({.port = "1-2", .serial = "", .tty = "ttyUSB1", .by_id = "usb-1a86_USB_Serial-if00-port0"}, b.path);
    con.push_key("Esc");
    set_comport();
    EXPECT_EQ(con.text_at(17, 6, 60), "1a86:7523 no serial ttyUSB0 at 1-1  /dev/serial/by-path/pci-");
    EXPECT_EQ(con.text_at(17, 7, 60), "1a86:7523 no serial ttyUSB1 at 1-2  /dev/serial/by-path/pci-");
}

TEST_F(port_options_test, without_adapters_the_fifth_line_says_so)
{
    con.push_key("5");
    EXPECT_EQ(set_comport(), 255);
    EXPECT_EQ(con.text_at(17, 6, 27), "no USB serial adapter found");
    EXPECT_STREQ(com_device[1], "/nonexistent/rir10-com2");
}

TEST_F(port_options_test, a_choice_switches_the_port_and_the_bar)
{
    con.push_key("4");
    program_options();
    EXPECT_EQ(portnum, 3);
    EXPECT_EQ(text(60, 0, 10), "Using COM4");
    EXPECT_EQ(attr(69, 0), 62);
}

TEST_F(port_options_test, leaving_the_chooser_keeps_the_port)
{
    con.push_key("Esc");
    program_options();
    EXPECT_EQ(portnum, 1);
    EXPECT_EQ(text(60, 0, 10), "Using COM2");
}

}  // namespace
