#include "ui/info.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "base/notice.h"
#include "tests/ui/info_fixture.h"
#include "ui/help.h"
#include "ui/notice_window.h"
#include "winlib/wdefs.h"
#include "winlib/wtext.h"

namespace {

using info_test = info_screen_test;

TEST_F(info_test, prompt_is_centred_on_the_last_row_and_returns_the_key)
{
    open_window(WIN_ERROR);
    struct {
        const char* key;
        int code;
    } cases[] = {{"y", 'y'}, {"ALT-Y", 'Y'}, {"ALT-0", '0'}, {"F1", -1}, {"CTRL-a", -1}, {"Esc", 27}};
    for (auto& c : cases) {
        con.push_key(c.key);
        EXPECT_EQ(io_prompt(""), c.code) << c.key;
    }
    // "Press a key to continue" (23 characters) from interior column 30 - 11 - 1.
    EXPECT_EQ(text(11 + 18, 12, 23), "Press a key to continue");
    EXPECT_EQ(attr(11 + 18, 12), 75);
    EXPECT_EQ(attr(11, 12), 75);        // the row was blanked in colour 1
    EXPECT_EQ(tcolor, 78);
}

TEST_F(info_test, exit_question)
{
    struct {
        const char* key;
        int result;
    } cases[] = {{"y", -1}, {"Y", -1}, {"ALT-Y", -1}, {"n", 0}, {"Esc", 0}, {"Enter", 0}};
    const std::string before = snapshot();
    for (auto& c : cases) {
        con.push_key(c.key);
        EXPECT_EQ(ask_exit(), c.result) << c.key;
        EXPECT_EQ(snapshot(), before);
    }
    // What the window showed while it waited.
    EXPECT_EQ(con.text_at(17, 10, 36), "Are you sure you want to quit? (Y/N)");
    EXPECT_EQ(con.text_at(29, 7, 12), "PROGRAM EXIT");
    EXPECT_EQ(con.text_at(11, 12, 49), std::string(49, ' '));
}

TEST_F(info_test, program_information_shows_port_device_and_file_names)
{
    portnum = 1;
    std::snprintf(com_device[1], DEVICE_SIZE, "%s", "/dev/ttyUSB0");
    std::snprintf(infspc, FSPC_SIZE, "%s", "my.dat");
    std::snprintf(textoutfspc, FSPC_SIZE, "%s", "Report.out");
    con.push_key("Enter");     // the title
    con.push_key("Enter");     // the information
    prog_info();
    struct {
        int row;
        const char* line;
    } lines[] = {{8, "         COM Port: COM2"},
                 {9, "  RIR10 Data File: my.dat"},
                 {10, " Text Output File: Report.out"},
                 {11, "    Serial Device: /dev/ttyUSB0"},
                 {12, "      Config File: none"}};
    for (auto& l : lines)
        EXPECT_EQ(con.text_at(15, l.row, int(strlen(l.line))), l.line);
    EXPECT_EQ(con.text_at(33, 7, 7), "CREDITS");
    EXPECT_EQ(num_onscreen, 1);
}

TEST_F(info_test, program_information_names_the_configuration_file_read)
{
    // HOME is the test program's own folder.
    const std::string home = std::getenv("HOME");
    struct {
        std::string read;
        std::string shown;
    } cases[] = {
        {"RIR10.INI", "RIR10.INI"},
        {home + "/.config/rir10/RIR10.INI", "~/.config/rir10/RIR10.INI"},
        {home + "x/.config/rir10/RIR10.INI", home + "x/.config/rir10/RIR10.INI"},
    };
    for (auto& c : cases) {
        std::snprintf(config_read, CONFIG_PATH_SIZE, "%s", c.read.c_str());
        con.push_key("Enter");
        con.push_key("Enter");
        prog_info();
        const std::string line = "      Config File: " + c.shown;
        if (line.size() <= 47)
            EXPECT_EQ(con.text_at(15, 12, 47), line + std::string(47 - line.size(), ' ')) << c.read;
        else
            EXPECT_EQ(con.text_at(15, 12, 47), "      Config File: ..." + c.shown.substr(c.shown.size() - 25)) << c.read;
    }
    config_read[0] = '\0';
}

TEST_F(info_test, title_and_version_windows)
{
    con.push_key("Enter");
    title();
    const std::string version = std::string("Version: ") + RIR10_VERSION;
    EXPECT_NE(con.text_at(13, 9, 49).find("rir10"), std::string::npos);
    std::string row5 = con.text_at(13, 13, 49);
    size_t at = row5.find(version);
    ASSERT_NE(at, std::string::npos);
    EXPECT_EQ(con.attr_at(13 + int(at), 13), 30);     // colour 2 of the credits window

    con.push_key("Enter");
    show_info();
    EXPECT_EQ(con.text_at(8, 6, 52), "Version number:                      (VERSION)      ");
    EXPECT_EQ(con.text_at(60, 6, int(strlen(RIR10_VERSION))), RIR10_VERSION);
    EXPECT_EQ(con.attr_at(60, 6), 28);
    EXPECT_EQ(con.attr_at(59, 6), 31);
}

TEST_F(info_test, bottom_help_line)
{
    open_window(7);
    help_bottom(1, loadhelp);
    for (int x = 10; x <= 69; x++)
        ASSERT_EQ(attr(x, 13), x >= 11 && x < 11 + int(strlen(loadhelp)) ? 10 : 113) << x;
    EXPECT_EQ(text(11, 13, int(strlen(loadhelp))), loadhelp);
    EXPECT_EQ(chr(10, 13), ' ');
    EXPECT_EQ(chr(70, 13), 217);
    EXPECT_EQ(tcolor, 113);
}

TEST_F(info_test, key_help_pages)
{
    open_window(WIN_HELP);      // interior from (11, 5)
    for (int page = 1; page <= 4; page++)
        con.push_key("Enter");
    main_options();
    EXPECT_EQ(num_onscreen, 1) << "the fourth page's key closed the help";
    open_window(WIN_HELP);
    con.push_key("Enter");
    con.push_key("Enter");
    EXPECT_THROW(main_options(), headless_console::out_of_keys);
    // The third page as it waited for its key.
    EXPECT_EQ(con.text_at(13, 6, 6), "PageUp");
    EXPECT_EQ(con.attr_at(13, 6), 31);
    EXPECT_EQ(con.text_at(21, 6, 30), "Jump to previous channel bank.");
    EXPECT_EQ(con.attr_at(21, 6), 30);
    EXPECT_EQ(con.text_at(13, 13, 49), "Arrow keys, ENTER, TAB, SHIFT/TAB to move around.");
    EXPECT_EQ(con.attr_at(40, 13), 31);
    EXPECT_EQ(con.text_at(13, 7, 6), "PageDn");
    // The section editors' keys below, each whole inside the window and
    // above its prompt.
    struct {
        int row;
        const char* key;
        int column;
        const char* text;
    } editor_keys[] = {
        {12, "SPACE", 10, "Cycle a value, toggle a switch or clear a slot."},
        {13, "ENTER", 10, "Edit the Scan Pass List of a PMS range."},
        {14, "PageUp/PageDn", 16, "Page the bandplan or a Scan Pass List."},
        {15, "B1-05", 10, "Enter a PMR entry as BANK-CHANNEL."},
    };
    EXPECT_EQ(con.text_at(13, 5 + 11, 48), "In the editors of F3 to F6 and of the EDIT menu:");
    for (auto& k : editor_keys) {
        EXPECT_EQ(con.text_at(13, 5 + k.row, int(std::strlen(k.key))), k.key);
        EXPECT_EQ(con.attr_at(13, 5 + k.row), 31) << k.key;
        EXPECT_EQ(con.text_at(11 + k.column, 5 + k.row, int(std::strlen(k.text))), k.text);
        EXPECT_EQ(con.attr_at(11 + k.column, 5 + k.row), 30) << k.key;
    }
    EXPECT_EQ(con.text_at(29, 21, 23), "Press a key to continue");
}

TEST_F(info_test, key_help_page_two_columns)
{
    open_window(WIN_HELP);
    con.push_key("Enter");
    try {
        main_options();
    } catch (const headless_console::out_of_keys&) {
        // Stopped waiting on the second page, which was presented last.
    }
    EXPECT_EQ(con.text_at(13, 6, 5), "ALT-I");
    EXPECT_EQ(con.text_at(20, 6, 20), "Program Information.");
    EXPECT_EQ(con.text_at(13, 13, 16), "SHIFT/CTRL/ALT-I");
    EXPECT_EQ(con.text_at(31, 13, 22), "Import ASCII datafile.");
    EXPECT_EQ(con.attr_at(31, 13), 30);
}

// A key help line too long for the window runs on into the next row, whose
// interior then starts at its first column instead of the third, or it
// fills the row up to the border.
TEST_F(info_test, every_key_help_line_stays_inside_the_window)
{
    const int x0 = window_data[WIN_HELP * WDEF_SIZE + WD_X] + 1, y0 = window_data[WIN_HELP * WDEF_SIZE + WD_Y] + 1;
    const int width = window_data[WIN_HELP * WDEF_SIZE + WD_WIDTH] - 1;
    const int height = window_data[WIN_HELP * WDEF_SIZE + WD_HEIGHT] - 1;
    for (int page = 1; page <= 4; page++) {
        cleanup();
        open_window(WIN_MAIN25);
        open_window(WIN_HELP);
        for (int k = 1; k < page; k++)
            con.push_key("Enter");
        try {
            main_options();
        } catch (const headless_console::out_of_keys&) {
            // The page waits for its key, drawn.
        }
        int lines = 0;
        for (int y = 0; y < height; y++) {
            const std::string row = con.text_at(x0, y0 + y, width);
            if (row.find_first_not_of(' ') == std::string::npos)
                continue;
            lines++;
            EXPECT_EQ(row.substr(0, 2), "  ") << "page " << page << ": " << row;
            EXPECT_EQ(row.back(), ' ') << "page " << page << ": " << row;
        }
        EXPECT_GE(lines, 8) << "page " << page;
    }
}

TEST_F(info_test, notice_window_shows_the_line_and_waits)
{
    install_notice_window();
    const std::string before = snapshot();
    con.push_key("Enter");
    notice("Can't open save file.");
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(con.text_at(37, 7, 5), "ERROR");
    // 21 characters from interior column 30 - 10 - 1.
    EXPECT_EQ(con.text_at(11 + 19, 9, 21), "Can't open save file.");
    EXPECT_EQ(con.text_at(11 + 18, 12, 23), "Press a key to continue");

    // A text longer than a line goes on over the next rows, broken at blanks.
    con.push_key("Enter");
    notice("RIR10.INI: the [COM2] device path is longer than 255 characters; COM2 keeps /dev/ttyS1.");
    EXPECT_EQ(con.text_at(11, 9, 59), "   RIR10.INI: the [COM2] device path is longer than 255    ");
    EXPECT_EQ(con.text_at(11, 10, 59), "            characters; COM2 keeps /dev/ttyS1.             ");
}

TEST_F(info_test, cable_reminder)
{
    open_window(8);
    connect_text();
    EXPECT_EQ(text(13, 12, 50), "Make sure your interface cable is connected before");
    EXPECT_EQ(text(13, 13, 13), "you continue.");
}

}  // namespace
