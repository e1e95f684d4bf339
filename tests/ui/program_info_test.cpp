// The program information window with names longer than its lines: each
// stays on its own line and the line below keeps its text.
#include "ui/info.h"

#include <string>

#include "base/settings.h"
#include "tests/ui/info_fixture.h"
#include "winlib/wdefs.h"
#include "winlib/windows.h"

namespace {

using program_info_test = info_screen_test;

TEST_F(program_info_test, long_names_show_their_end_and_leave_the_next_line_alone)
{
    // The credits window's interior runs from screen column 13 to 61: a
    // line from column 2 holds 47 characters.
    const std::string long_dat = "configured/" + std::string(40, 'd') + "/radio.dat";
    const std::string exact_out = std::string(28, 'o');            // fits exactly
    const std::string long_dev = "/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A1B2C3-if00-port0";
    std::snprintf(infspc, FSPC_SIZE, "%s", long_dat.c_str());
    std::snprintf(textoutfspc, FSPC_SIZE, "%s", exact_out.c_str());
    portnum = 0;
    std::snprintf(com_device[0], DEVICE_SIZE, "%s", long_dev.c_str());
    con.push_key("Enter");     // the title
    con.push_key("Enter");     // the information
    prog_info();

    struct {
        int row;
        std::string line;
    } lines[] = {
        {8, "         COM Port: COM1" + std::string(24, ' ')},
        {9, "  RIR10 Data File: ..." + long_dat.substr(long_dat.size() - 25)},
        {10, " Text Output File: " + exact_out},
        {11, "    Serial Device: ..." + long_dev.substr(long_dev.size() - 25)},
        {12, "      Config File: none" + std::string(24, ' ')},
        {13, std::string(47, ' ')},
    };
    for (auto& l : lines)
        EXPECT_EQ(con.text_at(15, l.row, 47), l.line) << l.row;
    // Nothing wrapped into the first two columns of the rows below.
    for (int row = 9; row <= 13; row++)
        EXPECT_EQ(con.text_at(13, row, 2), "  ") << row;
}

}  // namespace
