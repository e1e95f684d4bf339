// RADIO, TEST CONNECTION against the simulated receiver on a
// pseudo-terminal: the test's lines in their window, the verdict last.
#include "editors/connection_window.h"

#include <cstdio>

#include "clone/clone_ui.h"
#include "editors/transfer_dialogs.h"
#include "serial/cable_finder.h"
#include "serial/uart.h"
#include "sim/sim_pty.h"
#include "tests/editors/dialog_screen.h"
#include "tests/support/fake_root.h"
#include "editors/menu_actions.h"

namespace {

class connection_window_test : public dialog_screen {
protected:
    sim_server sim;
    fake_sysroot root;

    void SetUp() override
    {
        dialog_screen::SetUp();
        install_transfer_dialogs();
        rddelayfactor = 5;
        noisy = 0;
        std::string why;
        ASSERT_TRUE(sim.start(&why)) << why;
        // The slot's own device is missing: the one adapter is found.
        root.adapter(sim.path(), "ttyUSB0", "usb-FTDI_FT232R_USB_UART_A1-if00-port0");
    }
    void TearDown() override
    {
        closeport();
        set_clone_ui(nullptr);
        sim.stop();
        dialog_screen::TearDown();
    }
};

}  // namespace

TEST_F(connection_window_test, the_radio_menu_runs_the_test_and_shows_its_verdict)
{
    EXPECT_FALSE(run([] { drop_down(3); }, {"T"}));
    EXPECT_EQ(window_stack(), "35 " + std::to_string(WIN_PROBE));
    EXPECT_FALSE(com_isopen());
    const std::string by_id = "/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A1-if00-port0";
    EXPECT_EQ(wrow(WIN_PROBE, 0), " Device:   " + by_id + " (COM2)");
    // The note of the adapter found goes on under its text.
    EXPECT_EQ(wrow(WIN_PROBE, 1), "           /dev/ttyS1 (COM2) does not exist: using the USB adapter");
    EXPECT_EQ(wrow(WIN_PROBE, 2), "           " + by_id + ".");
    EXPECT_EQ(wrow(WIN_PROBE, 3), " It is:    a pseudo-terminal (a simulated receiver, or another program)");
    EXPECT_EQ(wrow(WIN_PROBE, 4), " Line:     9600 baud, 8 data bits, no parity, 1 stop bit, no flow control");
    EXPECT_EQ(wrow(WIN_PROBE, 6).rfind(" Receiver: answered the start packet after ", 0), 0u);
    // The verdict after a blank row, highlighted, and the prompt.
    EXPECT_EQ(wrow(WIN_PROBE, 9), "");
    EXPECT_EQ(wrow(WIN_PROBE, 10), " Verdict:  Receiver found: ready for a full read.");
    EXPECT_EQ(wattr(WIN_PROBE, 1, 10), wcolor(WIN_PROBE, WD_COLOR1));
    EXPECT_EQ(wrow(WIN_PROBE, 12), std::string(26, ' ') + "Press a key to continue");
    sim.locked([](sim_receiver& r) { EXPECT_EQ(r.records_written, 0); });
}

// An adapter with a long by-id name, picked in the port chooser: its name
// fills the rows it needs and no more, and every line of the test still
// shows above the verdict.
TEST_F(connection_window_test, a_long_device_name_leaves_room_for_every_line)
{
    const std::string by_id = "/dev/serial/by-id/usb-Prolific_Technology_Inc._USB-Serial_Controller-if00-port0";
    root.adapter(sim.path(), "ttyUSB1", by_id.substr(by_id.rfind('/') + 1));
    assign_slot_device(by_id.c_str());
    EXPECT_FALSE(run([] { drop_down(3); }, {"T"}));
    EXPECT_EQ(wrow(WIN_PROBE, 0), " Device:   " + by_id.substr(0, 64));
    EXPECT_EQ(wrow(WIN_PROBE, 1), "           " + by_id.substr(64) + " (COM2)");
    std::string rows;
    for (int y = 0; y < 12; y++)
        rows += wrow(WIN_PROBE, y) + "\n";
    for (const char* label : {" It is:", " Line:", " Echo:", " Receiver:", " VFO A:", " Answer:", " Verdict:  Receiver found"})
        EXPECT_NE(rows.find(std::string("\n") + label), std::string::npos) << label << "\n" << rows;
}
