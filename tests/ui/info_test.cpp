/*
 * The tests of windows that wait queue their keys first, then call a window function that consumes
 * them, and compare characters and colours with fixed expectations. text(), attr() and chr() look
 * at the screen as the call left it, while con.text_at() and con.attr_at() still find the picture
 * from the last wait for a key, so windows already closed can be checked too. A snapshot() taken
 * beforehand shows whether a closed window put back what it covered.
 */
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
    // ALT is dropped from the result, but ALT-Y gives a capital 'Y' where a plain y stays small,
    // so a caller asking for Y must accept both codes. F1 and CTRL-a have no code of their own
    // here and come back as -1.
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
    // The prompt is drawn in 75, yet the current colour is 78 once io_prompt returns.
    EXPECT_EQ(tcolor, 78);
}

TEST_F(info_test, exit_question)
{
    // Of these keys just the forms of Y give -1; Enter counts as a no.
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
    // The question stands alone: a key prompt on row 12, as the error window has, would fail here.
    EXPECT_EQ(con.text_at(11, 12, 49), std::string(49, ' '));
}

TEST_F(info_test, program_information_shows_port_device_and_file_names)
{
    // portnum counts from 0, so 1 is shown as COM2 and its device comes from com_device[1].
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
        // HOME is shortened to ~ only where it ends at a slash: with an x appended it is another
        // folder, and the path stays whole.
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
        // The label takes 19 of the 47 columns, which leaves 28 for the path.
        // "~/.config/rir10/RIR10.INI" has 25 characters and is padded with blanks; a path over 28
        // is shown as three dots and its last 25 characters.
        if (line.size() <= 47)
            EXPECT_EQ(con.text_at(15, 12, 47), line + std::string(47 - line.size(), ' ')) << c.read;
        else
            EXPECT_EQ(con.text_at(15, 12, 47), "      Config File: ..." + c.shown.substr(c.shown.size() - 25)) << c.read;
    }
    // Emptied again so that a later test in the same process does not find this path; the test
    // above expects "none".
    config_read[0] = '\0';
}

TEST_F(info_test, title_and_version_windows)
{
    con.push_key("Enter");
    title();
    const std::string version = std::string("Version: ") + RIR10_VERSION;
    EXPECT_NE(con.text_at(13, 9, 49).find("rir10"), std::string::npos);
    std::string row5 = con.text_at(13, 13, 49);
    // The column is searched for, not fixed, because it may shift with the length of the version
    // text; the colour check below needs it.
    size_t at = row5.find(version);
    ASSERT_NE(at, std::string::npos);
    EXPECT_EQ(con.attr_at(13 + int(at), 13), 30);     // colour 2 of the credits window

    con.push_key("Enter");
    show_info();
    // These 52 characters fill columns 8 to 59, so the version itself starts at 60, where the
    // colour changes from 31 to 28.
    EXPECT_EQ(con.text_at(8, 6, 52), "Version number:                      (VERSION)      ");
    EXPECT_EQ(con.text_at(60, 6, int(strlen(RIR10_VERSION))), RIR10_VERSION);
    EXPECT_EQ(con.attr_at(60, 6), 28);
    EXPECT_EQ(con.attr_at(59, 6), 31);
}

TEST_F(info_test, bottom_help_line)
{
    open_window(7);
    help_bottom(1, loadhelp);
    // Only the cells under the text, from column 11 on, have colour 10; the blank before it and
    // the rest up to column 69 have 113. Column 70 lies outside this range and must keep its
    // character.
    for (int x = 10; x <= 69; x++)
        ASSERT_EQ(attr(x, 13), x >= 11 && x < 11 + int(strlen(loadhelp)) ? 10 : 113) << x;
    EXPECT_EQ(text(11, 13, int(strlen(loadhelp))), loadhelp);
    EXPECT_EQ(chr(10, 13), ' ');
    EXPECT_EQ(chr(70, 13), 217);
    EXPECT_EQ(tcolor, 113);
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
    // The first row holds 52 characters; "characters;" would make it 64, more than the 59
    // available. Each row is centred by itself: 30 - 26 - 1 = 3 blanks before the first, 30 - 17 -
    // 1 = 12 before the second.
    notice("RIR10.INI: the [COM2] device path is longer than 255 characters; COM2 keeps /dev/ttyS1.");
    EXPECT_EQ(con.text_at(11, 9, 59), "   RIR10.INI: the [COM2] device path is longer than 255    ");
    EXPECT_EQ(con.text_at(11, 10, 59), "            characters; COM2 keeps /dev/ttyS1.             ");
}

TEST_F(info_test, cable_reminder)
{
    open_window(8);
    // No key is queued: connect_text writes into the window already open and returns without
    // waiting.
    connect_text();
    EXPECT_EQ(text(13, 12, 50), "Make sure your interface cable is connected before");
    EXPECT_EQ(text(13, 13, 13), "you continue.");
}

}  // namespace
