// RADIO, TEST CONNECTION against the simulated receiver on a
// pseudo-terminal: the test's lines in their window, the verdict last.
#include "editors/connection_window.h"

#include <cstdio>

#include "clone/clone_ui.h"
#include "editors/transfer_dialogs.h"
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
