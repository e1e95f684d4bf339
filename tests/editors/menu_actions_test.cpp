/*
 * Plays keys into the drop-down menus and checks what drop_down() returns, which windows are left
 * open and what they and the panels behind them show. A path either ends, with a result and only
 * the main window, number 35, on the stack, or runs out of keys inside a window, which then stays
 * open to be examined. The transfer dialogs are installed for each test, while the serial slot in
 * use names a device that does not exist.
 */
#include "image/change_record.h"
#include "editors/menu_actions.h"

#include <climits>
#include <cstdio>

#include "editors/transfer_dialogs.h"
#include "tests/editors/dialog_screen.h"
#include "ui/select_list.h"

namespace {

class menu_actions_test : public dialog_screen {
protected:
    void SetUp() override
    {
        dialog_screen::SetUp();
        install_transfer_dialogs();
        // No receiver behind the slot in use: nothing here may reach one.
        std::snprintf(com_device[portnum], DEVICE_SIZE, "%s", dir.file("no-such-tty").c_str());
    }
    void TearDown() override
    {
        // The dialogs were installed globally by SetUp, so they are taken out before the base
        // closes the screen.
        set_clone_ui(nullptr);
        dialog_screen::TearDown();
    }

    // Runs drop_down(menunum) with the keys; INT_MIN while it still waits.
    int drop(int menunum, std::initializer_list<const char*> keys)
    {
        // The assignment happens only if drop_down() returns; when the keys run out first, r keeps
        // INT_MIN.
        int r = INT_MIN;
        run([&] { r = drop_down(menunum); }, keys);
        return r;
    }
    static int bar_attr(int x) { return attr(x, 0); }
};

// Each path of the menus: the result when they ended, or INT_MIN with the
// windows open where the keys ran out.
TEST_F(menu_actions_test, every_menu_path_ends_where_it_should)
{
    // Menu numbers wrap: 0 stands for 3 (RADIO) and 4 for 1 (FILE). An entry that ran and came
    // back gives its index counted from 0, so READ is 0 and WRITE is 1, even when ESC left the
    // submenu; ESC in the drop-down itself gives RESP_ESC. The stack is listed from the bottom up.
    // In "35 8" the menu is already gone while its entry's window waits.
    struct {
        const char* name;
        int menunum;
        std::initializer_list<const char*> keys;
        int result;
        const char* stack;
        int row;                 // a row of the window on top, -1 for none
        const char* row_text;
    } cases[] = {
        {"ALT-R Right opens FILE", 3, {"Right"}, INT_MIN, "35 13", 0, " LOAD"},
        {"ALT-F Left opens RADIO", 1, {"Left"}, INT_MIN, "35 20", 0, " READ FROM RADIO"},
        {"RADIO Left opens EDIT", 3, {"Left"}, INT_MIN, "35 17", 0, " VFO"},
        {"EDIT Right Right opens FILE", 2, {"Right", "Right"}, INT_MIN, "35 13", -1, nullptr},
        {"menu 0 is RADIO", 0, {}, INT_MIN, "35 20", -1, nullptr},
        {"menu 4 is FILE", 4, {}, INT_MIN, "35 13", -1, nullptr},
        {"ALT-F X", 1, {"X"}, MENU_EXIT, "35", -1, nullptr},
        {"ALT-F Esc", 1, {"Esc"}, RESP_ESC, "35", -1, nullptr},
        {"ALT-E A (SWAP BANKS) without the cursor runs nothing", 2, {"A"}, 9, "35", -1, nullptr},
        {"PageDn ends the menus", 2, {"PageDn"}, RESP_NEXT, "35", -1, nullptr},
        {"PageUp ends the menus", 3, {"PageUp"}, RESP_PREV, "35", -1, nullptr},
        {"ALT-R Enter Enter reads all", 3, {"Enter", "Enter"}, INT_MIN, "35 8", 1,
         "  This will READ the contents of the DJ-X10 into the"},
        {"ALT-R R Esc", 3, {"R", "Esc"}, 0, "35", -1, nullptr},
        {"ALT-R W Right", 3, {"W", "Right"}, 1, "35", -1, nullptr},
        {"ALT-R R PageDn", 3, {"R", "PageDn"}, 0, "35", -1, nullptr},
        {"ALT-R R D runs nothing", 3, {"R", "D"}, 0, "35", -1, nullptr},
        {"WRITE ALL", 3, {"W", "A"}, INT_MIN, "35 8", 1,
         "  This will WRITE the contents of the computer into the"},
        {"READ CHANNELS", 3, {"R", "C"}, INT_MIN, "35 8", 1, "  This will READ the channels of the DJ-X10"},
        {"WRITE LINKTABLE by L", 3, {"W", "L"}, INT_MIN, "35 8", 1,
         "  This will WRITE the link table of the computer"},
        {"FACTORY RESET", 3, {"F"}, INT_MIN, "35 4", 3, "  THIS WILL PERFORM A FULL RESET ON YOUR DJ-X10."},
        {"VFO", 2, {"V"}, INT_MIN, "35 14", 0, ""},
        {"PMS", 2, {"P"}, INT_MIN, "35 36", 1, nullptr},
        {"BANNER", 2, {"B"}, INT_MIN, "35 23", 0, ""},
        {"SYSTEM", 2, {"S"}, INT_MIN, "35 24", -1, nullptr},
        {"BANDPLAN", 2, {"N"}, INT_MIN, "35 12", -1, nullptr},
        {"PMR", 2, {"M"}, INT_MIN, "35 25", -1, nullptr},
        {"PRIORITY", 2, {"R"}, INT_MIN, "35 27", 1, "  FREQUENCY  MODE  STEP      CHANNEL"},
        {"MR LINK", 2, {"L"}, INT_MIN, "35 26", 0, "    0 1 2 3 4 5 6 7 8 9"},
        {"PMS LINK", 2, {"I", "x"}, INT_MIN, "35 31", -1, nullptr},
        {"LOAD", 1, {"L"}, INT_MIN, "35 7", -1, nullptr},
        {"SAVE AS", 1, {"A"}, INT_MIN, "35 7", -1, nullptr},
        {"OPTIONS", 1, {"O"}, INT_MIN, "35 21", -1, nullptr},
        {"PROG INFO", 1, {"P"}, INT_MIN, "35 3", -1, nullptr},
    };
    // A case that ran out of keys leaves windows open, so each one starts again from a newly drawn
    // main window.
    for (auto& c : cases) {
        cleanup();
        open_window(main_window_def());
        setup_screen();
        EXPECT_EQ(drop(c.menunum, c.keys), c.result) << c.name;
        EXPECT_EQ(window_stack(), c.stack) << c.name;
        if (c.row >= 0 && c.row_text) {
            EXPECT_EQ(wrow(wstack[num_onscreen], c.row), c.row_text) << c.name;
        }
    }
}

TEST_F(menu_actions_test, a_menu_left_sideways_gives_its_title_back_and_the_next_opens_on_its_first_entry)
{
    // Right from RADIO wraps round to FILE. Columns 14 to 20 are the title left behind, 0 to 5 the
    // one now open. The Down pressed in RADIO must not carry over: row 0 of FILE is highlighted,
    // not row 1.
    EXPECT_EQ(drop(3, {"Down", "Right"}), INT_MIN);
    for (int x = 14; x <= 20; x++)
        EXPECT_EQ(bar_attr(x), 62) << x;
    for (int x = 0; x <= 5; x++)
        EXPECT_EQ(bar_attr(x), 112) << x;
    EXPECT_EQ(wattr(WIN_FILE_MENU, 0, 0), wcolor(WIN_FILE_MENU, WD_COLOR1));
    EXPECT_EQ(wattr(WIN_FILE_MENU, 0, 1), wcolor(WIN_FILE_MENU, WD_COLOR0));
}

TEST_F(menu_actions_test, edit_entries_run_their_editor_and_redraw_the_panel)
{
    // VFO: the editor, then the VFO panel of the main screen.
    con.push_key("V");
    con.push_text("145.5");
    EXPECT_EQ(drop(2, {"Esc"}), 0);
    EXPECT_EQ(get_long_freq(x10.vfo[0].freq), 14550000u);
    EXPECT_EQ(mtext(40, maxdispy - 6, 16), "VFO A   145.5000");

    // BANNER: the editor, then the banner panel.
    EXPECT_EQ(drop(2, {"B", "H", "I", "Esc"}), 2);
    EXPECT_EQ(std::string(x10.bannerdata, 12), "HI          ");
    EXPECT_EQ(mtext(2, maxdispy - 6, 12), "HI          ");

    // MR LINK: the grid, one key, then the editor until ESC.
    EXPECT_EQ(drop(2, {"L", "1", "2", "Esc"}), 7);
    // The 2 sets bit 2 of the first byte, 1 << 2 = 0x04; had the 1 counted as well, the byte would
    // be 0x06.
    EXPECT_EQ(x10.systembits.mrlink[0], 0x04);     // the first 1 was the key the grid waits for
    EXPECT_EQ(window_stack(), "35");

    // A view closes on any key; PMS refreshes the pass counter.
    x10.pms[0].lastpointer = 3;
    EXPECT_EQ(drop(2, {"P", "F10"}), 1);
    EXPECT_EQ(mtext(23, maxdispy - 2, 4), "0003");
    EXPECT_EQ(window_stack(), "35");
}

TEST_F(menu_actions_test, answering_no_to_the_read_confirmation_sends_nothing_and_changes_nothing)
{
    // A nonzero byte and a change mark are set beforehand, so that a cleared image or a reset mark
    // would show. The first Enter opens READ, the second picks its first entry, and N answers the
    // confirmation.
    x10.channel[0].freq[3] = 0x42;
    mark_area(area_chan);
    EXPECT_EQ(drop(3, {"Enter", "Enter", "N"}), 0);
    EXPECT_EQ(window_stack(), "35");
    EXPECT_EQ(x10.channel[0].freq[3], 0x42);
    EXPECT_EQ(area_changed(area_chan), 1);
}

}  // namespace
