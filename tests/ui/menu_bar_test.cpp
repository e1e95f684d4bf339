/*
 * Drives the pull-down menus with queued keys and checks what they return, what they draw and how
 * they mark their title in the bar on row 0. A menu given too few keys is stopped by an exception
 * while its window is still open, which lets the tests look at the open state; they must then
 * rebuild the screen before going on. A menu that returns has closed its window itself. Expected
 * places and colours are mostly read from window_data, so they follow the window definitions.
 */
#include "ui/menus.h"

#include <climits>
#include <functional>

#include "tests/winlib/screen_fixture.h"
#include "ui/select_list.h"
#include "winlib/wdefs.h"
#include "winlib/wtext.h"

namespace {

class menu_bar_test : public window_screen_test {
protected:
    void SetUp() override
    {
        window_screen_test::SetUp();
        open_window(WIN_MAIN25);
        status_top_attrib();
        // Written from column 1, the titles start at columns 1, 8 and 15. The highlight of an open
        // menu also takes the blank on either side, hence the title_x values 0, 7 and 14 further
        // down.
        status_top(1, "FILE   EDIT   RADIO", MENU_TITLE_COLOR);
    }

    // Runs a menu with the keys; INT_MIN when it was still waiting for a key.
    int run(const std::function<int()>& menu, std::initializer_list<const char*> keys)
    {
        for (const char* k : keys)
            con.push_key(k);
        // The exception passes through the menu before it can close its window, so after INT_MIN
        // the window is still on the stack and on the screen.
        try {
            return menu();
        } catch (const headless_console::out_of_keys&) {
            return INT_MIN;
        }
    }

    // Joins the colours of row 0 into one string, such as "62 62 63", so that a failed comparison
    // shows the whole stretch at once.
    static std::string bar_attrs(int x, int len)
    {
        std::string s;
        for (int i = 0; i < len; i++)
            s += std::to_string(attr(x + i, 0)) + (i + 1 < len ? " " : "");
        return s;
    }
    // Interior row y of the window definition on top, trailing blanks cut.
    static std::string item_row(int def, int y)
    {
        // window_data is one flat array with WDEF_SIZE entries per definition. The added 1 steps
        // over the frame, and the width less 1 is the number of interior columns.
        const int x0 = window_data[def * WDEF_SIZE + WD_X] + 1;
        const int y0 = window_data[def * WDEF_SIZE + WD_Y] + 1;
        std::string s = text(x0, y0 + y, window_data[def * WDEF_SIZE + WD_WIDTH] - 1);
        // For a row of blanks find_last_not_of gives npos; adding 1 wraps it to 0 and the result
        // is an empty string.
        return s.substr(0, s.find_last_not_of(' ') + 1);
    }
};

TEST_F(menu_bar_test, an_open_menu_has_its_title_highlighted_and_its_window_under_it)
{
    struct {
        const char* name;
        std::function<int()> menu;
        int def;
        // A title_x of -1 marks a sub-menu, which has no title in the bar and skips those checks.
        int title_x, title_len;
        const char* first;
        const char* last;
        int rows;
    } menus[] = {
        {"FILE", get_file_options, WIN_FILE_MENU, 0, 6, " LOAD", " EXIT", 10},
        {"EDIT", get_edit_options, WIN_EDIT_MENU, 7, 6, " VFO", " DUPLICATES", 11},
        {"RADIO", get_radio_options, WIN_RADIO_MENU, 14, 7, " READ FROM RADIO", " READ AGAIN WHAT FAILED", 6},
        {"READ", get_individual_radio_rd_options, WIN_READ_MENU, -1, 0, " READ ALL", " READ PMR", 9},
        {"WRITE", get_individual_radio_wr_options, WIN_WRITE_MENU, -1, 0, " WRITE ALL", " WRITE PMR", 9},
    };
    for (auto& m : menus) {
        EXPECT_EQ(run(m.menu, {}), INT_MIN) << m.name;
        // The top of the window stack must be the menu's own definition, as the rows below are
        // read at that definition's position.
        EXPECT_EQ(wstack[num_onscreen], m.def) << m.name;
        EXPECT_EQ(item_row(m.def, 0), m.first) << m.name;
        EXPECT_EQ(item_row(m.def, m.rows - 1), m.last) << m.name;
        // The window's interior holds exactly the entries shown.
        EXPECT_EQ(window_data[m.def * WDEF_SIZE + WD_HEIGHT] - 1, m.rows) << m.name;
        EXPECT_EQ(attr(window_data[m.def * WDEF_SIZE + WD_X] + 1, 2), window_data[m.def * WDEF_SIZE + WD_COLOR1])
            << m.name << ": the first entry is highlighted";
        if (m.title_x >= 0) {
            std::string open;
            for (int i = 0; i < m.title_len; i++)
                open += i ? " 112" : "112";
            EXPECT_EQ(bar_attrs(m.title_x, m.title_len), open) << m.name;
            EXPECT_EQ(text(m.title_x, 0, m.title_len), std::string(" ") + m.name + " ") << m.name;
        }
        // The stopped menu never closed its window, so everything is cleared and the screen of
        // SetUp is built again before the same menu is run to its end.
        cleanup();
        open_window(WIN_MAIN25);
        status_top_attrib();
        status_top(1, "FILE   EDIT   RADIO", MENU_TITLE_COLOR);

        // Closed again: the title is back in the bar's text colour.
        EXPECT_EQ(run(m.menu, {"Esc"}), RESP_ESC) << m.name;
        EXPECT_EQ(num_onscreen, 1) << m.name;
        if (m.title_x >= 0) {
            // Looks at the first letter, not at title_x itself: for FILE that would be column 0,
            // which lies before the text written to the bar.
            EXPECT_EQ(attr(m.title_x + 1, 0), MENU_TITLE_COLOR) << m.name;
        }
    }
    // The sub-menus leave the bar alone.
    EXPECT_EQ(run(get_individual_radio_rd_options, {}), INT_MIN);
    // Read while the sub-menu is still open. The bar text ends at column 19, so the seventh cell,
    // column 20, has the bar's 63 and not the 62 of the titles.
    EXPECT_EQ(bar_attrs(14, 7), "62 62 62 62 62 62 63");
}

TEST_F(menu_bar_test, results_of_keys_and_hot_letters)
{
    struct {
        const char* name;
        std::function<int()> menu;
        std::initializer_list<const char*> keys;
        // Entries count from 0, so EXIT, the last of ten, is 9. A hot letter can stand for more
        // than the entries shown: READ has nine, 0 to 8, yet l gives 9 and D gives 10. Six times
        // Down in the six entries of RADIO comes round to 0.
        int result;
    } cases[] = {
        {"FILE x", get_file_options, {"x"}, 9},
        {"FILE Up Enter", get_file_options, {"Up", "Enter"}, 9},
        {"FILE c", get_file_options, {"c"}, 7},
        {"FILE r", get_file_options, {"r"}, 5},
        {"FILE m", get_file_options, {"m"}, 8},
        {"FILE Right", get_file_options, {"Right"}, RESP_RIGHT},
        {"FILE Left", get_file_options, {"Left"}, RESP_LEFT},
        {"FILE PageDn", get_file_options, {"PageDn"}, RESP_NEXT},
        {"FILE -", get_file_options, {"-"}, RESP_PREV},
        {"EDIT a", get_edit_options, {"a"}, 9},
        {"EDIT i", get_edit_options, {"i"}, 8},
        {"EDIT F1 then Enter", get_edit_options, {"F1", "Enter"}, 0},
        {"RADIO v", get_radio_options, {"v"}, 2},
        {"RADIO f", get_radio_options, {"f"}, 3},
        {"RADIO Down x6 Enter", get_radio_options, {"Down", "Down", "Down", "Down", "Down", "Down", "Enter"}, 0},
        {"RADIO t", get_radio_options, {"t"}, 4},
        {"RADIO a", get_radio_options, {"a"}, 5},
        {"READ Enter", get_individual_radio_rd_options, {"Enter"}, 0},
        {"READ l", get_individual_radio_rd_options, {"l"}, 9},
        {"READ D", get_individual_radio_rd_options, {"D"}, 10},
        {"READ R", get_individual_radio_rd_options, {"R"}, 7},
        {"WRITE End Enter", get_individual_radio_wr_options, {"End", "Enter"}, 8},
        {"WRITE Up Enter", get_individual_radio_wr_options, {"Up", "Enter"}, 8},
        {"WRITE PageUp", get_individual_radio_wr_options, {"PageUp"}, RESP_PREV},
    };
    for (auto& c : cases) {
        EXPECT_EQ(run(c.menu, c.keys), c.result) << c.name;
        // Every way out, be it a choice, ESC or a move to a neighbouring menu, leaves just the
        // main window; the next case relies on that, as nothing is cleared between them.
        EXPECT_EQ(num_onscreen, 1) << c.name;
    }
}

TEST_F(menu_bar_test, sub_menu_hot_letters_stand_at_their_first_occurrence)
{
    EXPECT_EQ(run(get_individual_radio_wr_options, {}), INT_MIN);
    const int x0 = window_data[WIN_WRITE_MENU * WDEF_SIZE + WD_X] + 1;
    const int y0 = window_data[WIN_WRITE_MENU * WDEF_SIZE + WD_Y] + 1;
    const int accent = window_data[WIN_WRITE_MENU * WDEF_SIZE + WD_COLOR2];
    // The first entry is highlighted whole; below it the letters stand in
    // the accent colour where they first occur: C of CHANNELS, N of
    // BANDPLAN, the R of WRITE for PRIORITY, M of PMR.
    struct {
        // x counts from the blank that starts each entry: in " WRITE BANDPLAN" the B is at 7 and
        // the N at 9, while the R of WRITE is at 2.
        int row, x;
    } letters[] = {{1, 7}, {6, 9}, {7, 2}, {8, 8}};
    for (auto& l : letters)
        EXPECT_EQ(attr(x0 + l.x, y0 + l.row), accent) << l.row;
    // A letter that is not the hot one keeps the plain colour, so an entry drawn wholly in the
    // accent colour would fail.
    EXPECT_EQ(attr(x0 + 8, y0 + 3), window_data[WIN_WRITE_MENU * WDEF_SIZE + WD_COLOR0]);
}

}  // namespace
