#include "ui/select_list.h"

#include <vector>

#include "tests/winlib/screen_fixture.h"
#include "winlib/wdefs.h"
#include "winlib/wtext.h"

namespace {

const char file_items[7][ITEM_SIZE] = {" LOAD      ", " SAVE      ", " SAVE AS   ", " OPTIONS   ",
                                        " DUMP TEXT ", " PROG INFO ", " EXIT      "};
const char edit_items[9][ITEM_SIZE] = {" VFO       ", " PMS       ", " BANNER    ",
                                        " SYSTEM    ", " BANDPLAN  ", " PRIORITY  ",
                                        " PMR       ", " MR LINK   ", " PMS LINK  "};

class select_list_test : public window_screen_test {
protected:
    void SetUp() override
    {
        window_screen_test::SetUp();
        open_window(WIN_MAIN25);
    }

    int file_menu(std::initializer_list<const char*> keys, int bookmark = 0)
    {
        for (const char* k : keys)
            con.push_key(k);
        open_window(13);      // interior from (1, 2), 7 rows
        return get_resp(0, 0, file_items, 7, 1, bookmark, 1, "FILE", "", "LSAODPX");
    }

    // Attribute of the cell of item i at text position k in the FILE menu.
    static uint8_t item_attr(int i, int k) { return attr(1 + k, 2 + i); }
};

TEST_F(select_list_test, keys_and_results)
{
    struct {
        std::initializer_list<const char*> keys;
        int result;
    } cases[] = {
        {{"Enter"}, 0},
        {{"Down", "Down", "Enter"}, 2},
        {{"Up", "Enter"}, 6},                  // from the first item round to the last
        {{"End", "Down", "Enter"}, 0},         // and back
        {{"End", "Home", "Enter"}, 0},
        {{"x"}, 6},
        {{"X"}, 6},
        {{"Down", "a"}, 2},                    // a hot letter does not need the highlight
        {{"Esc"}, RESP_ESC},
        {{"+"}, RESP_NEXT},
        {{"PageDn"}, RESP_NEXT},
        {{"-"}, RESP_PREV},
        {{"PageUp"}, RESP_PREV},
        {{"Right"}, RESP_RIGHT},
        {{"Left"}, RESP_LEFT},
        {{"F1", "q", "ALT-L", "Tab", "Down", "Enter"}, 1},   // ignored keys
    };
    for (auto& c : cases) {
        int result = file_menu(c.keys);
        EXPECT_EQ(result, c.result) << "keys starting " << *c.keys.begin();
        EXPECT_EQ(con.keys_left(), 0u);
        close_window();
    }
}

TEST_F(select_list_test, hot_letter_beyond_the_items_selects_its_position)
{
    con.push_key("a");
    open_window(17);
    EXPECT_EQ(get_resp(0, 0, edit_items, 9, 1, 0, 1, "EDIT", "", "VPBSNRMLIA"), 9);
    close_window();

    const char ports[4][ITEM_SIZE] = {" COM1: ", " COM2: ", " COM3: ", " COM4: "};
    con.push_key("3");
    open_window(WIN_PORT);
    EXPECT_EQ(get_resp(0, 0, ports, 4, 1, 0, 1, "PORT", "", "1234"), 2);
}

TEST_F(select_list_test, drawing_colours_hot_letters_and_highlight)
{
    file_menu({"Up", "Esc"});
    // The highlight is on EXIT, hot letter included, in colour 1.
    for (int k = 0; k < 11; k++)
        EXPECT_EQ(item_attr(6, k), 14) << k;
    // LOAD is back to colour 0 with its L in colour 2.
    EXPECT_EQ(text(1, 2, 11), " LOAD      ");
    EXPECT_EQ(item_attr(0, 0), 113);
    EXPECT_EQ(item_attr(0, 1), 124);
    EXPECT_EQ(item_attr(0, 2), 113);
    // SAVE AS shows its A at the first A of the text.
    EXPECT_EQ(item_attr(2, 2), 124);
    EXPECT_EQ(item_attr(2, 1), 113);
}

TEST_F(select_list_test, end_then_home_leaves_the_others_plain)
{
    file_menu({"End", "Home", "Esc"});
    const char* letters = "LSAODPX";
    for (int i = 1; i < 7; i++) {
        int hot = int(strchr(file_items[i], letters[i]) - file_items[i]);
        for (int k = 0; k < 11; k++)
            EXPECT_EQ(item_attr(i, k), k == hot ? 124 : 113) << i << "," << k;
    }
    EXPECT_EQ(item_attr(0, 5), 14);
}

TEST_F(select_list_test, the_list_opens_on_the_bookmark)
{
    EXPECT_EQ(file_menu({"Enter"}, 4), 4);
}

// A list longer than the window: columns of 4 rows, 10 columns apart.
TEST_F(select_list_test, several_columns)
{
    const char items[10][ITEM_SIZE] = {"a0", "a1", "a2", "a3", "b4", "b5", "b6", "b7", "c8", "c9"};
    struct {
        std::initializer_list<const char*> keys;
        int result;
    } cases[] = {
        {{"Right", "Enter"}, 4},
        {{"Down", "Right", "Right", "Enter"}, 9},
        {{"Down", "Down", "Right", "Right", "Enter"}, 9},      // short column: its last item
        {{"Left", "Enter"}, 8},                                // round to the last column
        {{"Right", "Right", "Right", "Enter"}, 0},             // and back to the first
        {{"Down", "Down", "Down", "Down", "Enter"}, 4},         // Down runs on across columns
        {{"Up", "Enter"}, 9},
        {{"End", "Enter"}, 9},
    };
    for (auto& c : cases) {
        for (const char* k : c.keys)
            con.push_key(k);
        num_onscreen++;
        wstack[num_onscreen] = 13;
        make_window("", 5, 5, 40, 10);          // 4 interior rows
        windowdisp(127, 120);
        EXPECT_EQ(get_resp(0, 0, items, 10, 1, 0, 10, "", "", "0123456789"), c.result)
            << "keys starting " << *c.keys.begin();
        close_window();
    }
    // Layout: item 5 in the second column, second row.
    num_onscreen++;
    wstack[num_onscreen] = 13;
    make_window("", 5, 5, 40, 10);
    windowdisp(127, 120);
    con.push_key("Esc");
    get_resp(0, 0, items, 10, 1, 0, 10, "", "", "0123456789");
    EXPECT_EQ(text(16, 7, 2), "b5");
    EXPECT_EQ(text(26, 6, 2), "c8");
}

}  // namespace
