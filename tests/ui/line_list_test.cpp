#include "ui/line_list.h"

#include <string>
#include <utility>
#include <vector>

#include "tests/ui/info_fixture.h"
#include "winlib/wdefs.h"

namespace {

// Thirty lines "line 00" .. "line 29"; line 01 is too long for one row of
// the window and takes two. The window shows seventeen rows.
std::vector<std::string> thirty_lines()
{
    std::vector<std::string> lines;
    for (int i = 0; i < 30; i++) {
        char name[16];
        std::snprintf(name, sizeof name, "line %02d", i);
        lines.push_back(name);
    }
    lines[1] += " with words enough to run past the right edge of the window and on to the next row";
    return lines;
}

class line_list_test : public info_screen_test {
protected:
    // Types keys into run and stops it where they run out: the screen then
    // shows the list as the keys left it.
    template <class F>
    void stopped_after(std::initializer_list<const char*> keys, F run)
    {
        for (const char* k : keys)
            con.push_key(k);
        EXPECT_THROW(run(), headless_console::out_of_keys);
    }

    // The first and the last line the list shows, by their numbers.
    static std::pair<int, int> lines_shown()
    {
        int first = -1, last = -1;
        for (int i = 0; i < 30; i++) {
            char name[16];
            std::snprintf(name, sizeof name, "line %02d", i);
            if (on_screen(name)) {
                if (first < 0)
                    first = i;
                last = i;
            }
        }
        return {first, last};
    }
};

TEST_F(line_list_test, the_keys_scroll_the_list_and_stop_at_its_ends)
{
    const struct {
        std::initializer_list<const char*> keys;
        int first, last;
    } cases[] = {
        {{}, 0, 15},
        {{"Down"}, 1, 16},
        {{"Up"}, 0, 15},
        {{"PageDn"}, 13, 29},
        {{"End"}, 13, 29},
        {{"End", "Down"}, 13, 29},
        {{"End", "Up"}, 12, 28},
        {{"End", "Home"}, 0, 15},
    };
    for (const auto& c : cases) {
        stopped_after(c.keys, [] { show_line_list(WIN_DIFFERENCES, "THE LIST", thirty_lines()); });
        EXPECT_TRUE(on_screen("THE LIST"));
        EXPECT_EQ(lines_shown(), std::make_pair(c.first, c.last)) << c.keys.size() << " keys";
        cleanup();
        open_window(WIN_MAIN25);
    }
    for (const char* leave : {"Esc", "Enter"}) {
        con.push_key("Down");
        con.push_key(leave);
        show_line_list(WIN_DIFFERENCES, "THE LIST", thirty_lines());
        EXPECT_EQ(con.keys_left(), 0u) << leave;
        EXPECT_FALSE(on_screen("THE LIST")) << leave;
    }
}

// The bar moves over rows; a line of two rows is picked from either.
TEST_F(line_list_test, enter_picks_the_line_under_the_bar)
{
    const struct {
        std::initializer_list<const char*> keys;
        int line;
    } cases[] = {
        {{"Enter"}, 0},
        {{"Down", "Enter"}, 1},
        {{"Down", "Down", "Enter"}, 1},
        {{"Down", "Down", "Down", "Enter"}, 2},
        {{"Up", "Enter"}, 0},
        {{"PageDn", "Enter"}, 16},
        {{"PageDn", "Up", "Enter"}, 15},
        {{"End", "Enter"}, 29},
        {{"End", "Down", "Enter"}, 29},
        {{"End", "Home", "Enter"}, 0},
        {{"Esc"}, -1},
        {{"x", "Down", "Enter"}, 1},
    };
    for (const auto& c : cases) {
        for (const char* k : c.keys)
            con.push_key(k);
        EXPECT_EQ(pick_from_line_list(WIN_DIFFERENCES, "PICK", thirty_lines()), c.line) << c.keys.size() << " keys";
        EXPECT_EQ(con.keys_left(), 0u);
    }
    // The list scrolls along with the bar, a row at a time.
    stopped_after({"PageDn"}, [] { pick_from_line_list(WIN_DIFFERENCES, "PICK", thirty_lines()); });
    EXPECT_EQ(lines_shown(), std::make_pair(1, 16));
    cleanup();
    open_window(WIN_MAIN25);
    stopped_after({"End", "PageUp", "Up"}, [] { pick_from_line_list(WIN_DIFFERENCES, "PICK", thirty_lines()); });
    EXPECT_EQ(lines_shown(), std::make_pair(11, 27));
}

// act gets the line under the bar and the key; when it changed the lines
// they are wrapped again and the bar stays on its line, the list scrolling
// to show it.
TEST_F(line_list_test, a_key_acts_on_the_line_under_the_bar)
{
    std::vector<std::string> lines = thirty_lines();
    std::vector<std::pair<int, int>> calls;
    const auto act = [&](int line, int key) {
        calls.push_back({line, key});
        if (key == 'n')
            return false;
        if (key == 'a') {
            for (std::string& l : lines)
                l += " and a tail long enough to take this line on to a second row of the window";
        } else {
            lines[size_t(line)] = "[taken] " + lines[size_t(line)];
        }
        return true;
    };
    stopped_after({"Down", "Down", "n", "Down", "t", "Down", "Down", "Down", "Down", "Down", "Down", "Down", "Down",
                   "Down", "Down", "Down", "a"},
                  [&] { act_on_line_list(WIN_DIFFERENCES, "ACT", lines, "T takes", act); });
    const std::vector<std::pair<int, int>> want = {{1, 'n'}, {2, 't'}, {13, 'a'}};
    EXPECT_EQ(calls, want);
    EXPECT_EQ(lines[2].substr(0, 15), "[taken] line 02");
    EXPECT_TRUE(on_screen("line 13 and a tail"));
    EXPECT_EQ(lines_shown(), std::make_pair(5, 13));   // the bar on the last row
    EXPECT_TRUE(on_screen("T takes"));
    cleanup();
    open_window(WIN_MAIN25);

    // A line changed in place is drawn again.
    lines = thirty_lines();
    stopped_after({"Down", "Down", "Down", "t"},
                  [&] { act_on_line_list(WIN_DIFFERENCES, "ACT", lines, "T takes", act); });
    EXPECT_TRUE(on_screen("[taken] line 02"));
    cleanup();
    open_window(WIN_MAIN25);

    // ENTER leaves as ESC does, and goes to no act.
    calls.clear();
    con.push_key("Enter");
    act_on_line_list(WIN_DIFFERENCES, "ACT", lines, "T takes", act);
    EXPECT_TRUE(calls.empty());
}

}  // namespace
