#include "winlib/wtext.h"

#include "tests/winlib/screen_fixture.h"
#include "winlib/wdefs.h"

namespace {

class wtext_test : public window_screen_test {
protected:
    void SetUp() override
    {
        window_screen_test::SetUp();
        open_window(WIN_MAIN25);
        open_window(WIN_ERROR);     // columns 10..70, rows 7..13: 59 x 5 interior
    }
};

TEST_F(wtext_test, text_wraps_at_the_right_edge)
{
    std::string s(59, 'a');
    s += 'b';
    w_puts_xy(0, 0, s.c_str());
    EXPECT_EQ(text(11, 8, 59), std::string(59, 'a'));
    EXPECT_EQ(chr(11, 9), 'b');
    EXPECT_EQ(frame[num_onscreen].curx, 1);
    EXPECT_EQ(frame[num_onscreen].cury, 1);
}

TEST_F(wtext_test, character_in_the_last_column_leaves_the_cursor_there)
{
    w_xy(58, 2);
    w_putchar('z');
    EXPECT_EQ(chr(69, 10), 'z');
    EXPECT_EQ(frame[num_onscreen].curx, 59);
    EXPECT_EQ(con.cursor_x, 69);
    EXPECT_EQ(con.cursor_y, 10);
}

TEST_F(wtext_test, text_stops_at_the_bottom_border_without_scrolling)
{
    w_puts_xy(0, 4, std::string(70, 'q').c_str());
    EXPECT_EQ(text(11, 12, 59), std::string(59, 'q'));
    for (int x = 11; x < 70; x++)
        ASSERT_EQ(chr(x, 13), 196) << x;
    EXPECT_EQ(chr(11, 8), ' ');
}

TEST_F(wtext_test, positions_outside_the_interior_are_refused)
{
    w_xy(3, 2);
    struct {
        int x, y;
    } refused[] = {{59, 0}, {0, -1}, {-1, 0}, {0, 5}};
    for (auto& r : refused) {
        EXPECT_EQ(w_xy(r.x, r.y), 0) << r.x << "," << r.y;
        EXPECT_EQ(frame[num_onscreen].curx, 3);
        EXPECT_EQ(frame[num_onscreen].cury, 2);
    }
    EXPECT_EQ(w_xy(58, 4), 1);
}

TEST_F(wtext_test, centred_text)
{
    struct {
        const char* str;
        int column;     // interior column of the first character
    } cases[] = {{"DJ-X10 not found.", 21}, {"", 29}};
    for (auto& c : cases) {
        w_puts_xy(0, 1, std::string(59, '#').c_str());
        w_xy(5, 1);
        w_c_puts(c.str);
        EXPECT_EQ(text(11, 9, c.column), std::string(size_t(c.column), ' ')) << c.str;
        EXPECT_EQ(text(11 + c.column, 9, int(strlen(c.str))), c.str);
        EXPECT_EQ(chr(11 + c.column + int(strlen(c.str)), 9), ' ') << c.str;
    }
    // Longer than the interior: from column 0, wrapping onto the next row.
    std::string longer(62, 'L');
    w_xy(0, 1);
    w_c_puts(longer.c_str());
    EXPECT_EQ(text(11, 9, 59), std::string(59, 'L'));
    EXPECT_EQ(text(11, 10, 3), "LLL");
}

TEST_F(wtext_test, colour_selection_reads_the_current_definition)
{
    EXPECT_EQ(setwcolor(1), 75);
    EXPECT_EQ(setwcolor(3), 76);
    close_window();
    EXPECT_EQ(setwcolor(1), 31);
    open_window(13);
    EXPECT_EQ(setwcolor(1), 14);
}

TEST_F(wtext_test, attributes_recoloured_without_touching_characters)
{
    w_puts_xy(0, 0, "HELLO WORLD");
    tcolor = 12;
    w_puts_attrib(6, 0, 5);
    EXPECT_EQ(text(11, 8, 11), "HELLO WORLD");
    EXPECT_EQ(attr(16, 8), 78);
    for (int x = 17; x < 22; x++)
        EXPECT_EQ(attr(x, 8), 12) << x;
    EXPECT_EQ(attr(22, 8), 78);
}

TEST_F(wtext_test, clear_to_end_of_line_keeps_the_position)
{
    w_puts_xy(0, 3, "ABCDEFGH");
    w_xy(3, 3);
    tcolor = 9;
    w_cleol();
    EXPECT_EQ(text(11, 11, 8), "ABC     ");
    EXPECT_EQ(attr(14, 11), 9);
    EXPECT_EQ(attr(69, 11), 9);
    EXPECT_EQ(chr(70, 11), 179);
    EXPECT_EQ(frame[num_onscreen].curx, 3);
}

TEST_F(wtext_test, scroll_moves_rows_up_and_blanks_the_last)
{
    for (int r = 0; r < 5; r++)
        w_puts_xy(0, r, std::string(1, char('0' + r)).c_str());
    w_scroll(1);
    for (int r = 0; r < 4; r++)
        EXPECT_EQ(chr(11, 8 + r), '1' + r) << r;
    EXPECT_EQ(chr(11, 12), ' ');
    EXPECT_EQ(frame[num_onscreen].cury, 3);
    EXPECT_EQ(frame[num_onscreen].curx, 0);
}

TEST_F(wtext_test, output_to_a_window_not_on_screen_is_dropped)
{
    frame[num_onscreen].active = 0;
    const std::string before = snapshot();
    EXPECT_EQ(w_puts_xy(0, 0, "X"), 0);
    EXPECT_EQ(w_putchar('X'), 0);
    EXPECT_EQ(w_c_puts("X"), 0);
    EXPECT_EQ(w_puts_attrib(0, 0, 3), 0);
    EXPECT_EQ(w_getch(), 0);
    char s[8] = "OLD";
    EXPECT_EQ(w_getns(s, 5), -1);   // returns rather than wait for ever
    EXPECT_STREQ(s, "OLD");
    EXPECT_EQ(snapshot(), before);
    frame[num_onscreen].active = 1;
}

TEST_F(wtext_test, menu_bar_row)
{
    close_window();
    tcolor = 30;
    status_top_attrib();
    status_top(1, "FILE   EDIT   RADIO", 62);
    EXPECT_EQ(text(1, 0, 19), "FILE   EDIT   RADIO");
    EXPECT_EQ(attr(1, 0), 62);
    EXPECT_EQ(attr(0, 0), 63);
    EXPECT_EQ(chr(0, 0), ' ');
    EXPECT_EQ(attr(79, 0), 63);
    EXPECT_EQ(tcolor, 30);
}

TEST_F(wtext_test, getch_turns_control_letters_into_letters)
{
    struct {
        const char* key;
        uint16_t word;
    } cases[] = {
        {"CTRL-a", 30 * 256 + 'a'}, {"CTRL-z", 44 * 256 + 'z'}, {"Backspace", 14 * 256 + 8},
        {"Tab", 15 * 256 + 9},      {"Enter", 28 * 256 + 13},   {"Esc", 1 * 256 + 27},
        {"F1", 59 * 256},
    };
    for (auto& c : cases) {
        con.push_key(c.key);
        EXPECT_EQ(w_getch(), c.word) << c.key;
    }
}

// w_getns in the ERROR window at (2, 1), echo colour 12.
class getns_test : public wtext_test {
protected:
    char s[16];
    int result = 0;

    void run(std::initializer_list<const char*> keys)
    {
        std::snprintf(s, sizeof s, "%s", "OLD");
        for (const char* k : keys)
            con.push_key(k);
        w_xy(2, 1);
        tcolor = 12;
        result = w_getns(s, 12);
    }
};

TEST_F(getns_test, editing_keys)
{
    struct {
        std::initializer_list<const char*> keys;
        int result;
        const char* s;
    } cases[] = {
        {{"Enter"}, 0, ""},
        {{"a", "b", "Enter"}, 2, "ab"},
        {{"a", "b", "Tab"}, 2, "ab"},
        {{"a", "b", "Esc"}, -1, "OLD"},
        {{"Backspace", "x", "Enter"}, 1, "x"},
        {{"a", "b", "Backspace", "c", "Enter"}, 2, "ac"},
        {{"CTRL-b", "Enter"}, 1, "b"},
        {{"1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "A", "B", "C", "Enter"}, 12,
         "1234567890AB"},
    };
    for (auto& c : cases) {
        w_cls();
        run(c.keys);
        EXPECT_EQ(result, c.result) << c.s;
        EXPECT_STREQ(s, c.s);
    }
}

TEST_F(getns_test, echo_and_backspace_on_screen)
{
    run({"r", "i", "r", "Backspace", "Enter"});
    EXPECT_EQ(text(13, 9, 3), "ri ");
    EXPECT_EQ(attr(13, 9), 12);
    EXPECT_EQ(attr(15, 9), 12);
    w_cls();
    run({"CTRL-b", "Enter"});
    EXPECT_EQ(chr(13, 9), 'b');
}

TEST_F(getns_test, keys_without_a_character_never_enter_the_text)
{
    // "ABC", Left, "X" is "ABCX" as shown, not "ABC" and a hidden zero.
    for (const char* key : {"Left", "Up", "F1", "Delete", "Home", "ALT-X", "CTRL-F10"}) {
        w_cls();
        run({"A", "B", "C", key, "X", "Enter"});
        EXPECT_EQ(result, 4) << key;
        EXPECT_STREQ(s, "ABCX") << key;
        EXPECT_EQ(text(13, 9, 5), "ABCX ") << key;
    }
}

TEST_F(getns_test, ascii_only_input_takes_no_letter_beyond_ascii)
{
    // "caf\x82" shows as "café" but would be no such name on disk.
    for (bool ascii_only : {false, true}) {
        w_cls();
        con.push_text("caf\x82\x7f.d");
        con.push_key("Enter");
        w_xy(2, 1);
        char name[16];
        EXPECT_EQ(w_getns(name, 12, 0, ascii_only), ascii_only ? 5 : 7);
        EXPECT_STREQ(name, ascii_only ? "caf.d" : "caf\x82\x7f.d");
    }
}

TEST_F(getns_test, a_long_text_scrolls_within_its_field)
{
    // 40 characters into a field of 5 cells at (2, 1): the field shows the
    // last five, the cell after it stays as it was; Backspace brings the
    // characters before back into view.
    const std::string typed = "0123456789abcdefghijklmnopqrstuvwxyzABCD";
    w_xy(2, 1);
    tcolor = 12;
    for (char c : typed)
        con.push_key(std::string(1, c).c_str());
    con.push_key("Backspace");
    con.push_key("Backspace");
    con.push_key("Enter");
    char name[256];
    EXPECT_EQ(w_getns(name, 255, 5), 38);
    EXPECT_EQ(std::string(name), typed.substr(0, 38));
    EXPECT_EQ(text(13, 9, 6), "xyzAB ");
    EXPECT_EQ(attr(18, 9), 78);

    // Without a field width: up to the last interior column but one.
    w_cls();
    w_xy(2, 1);
    tcolor = 12;
    for (char c : typed + typed)
        con.push_key(std::string(1, c).c_str());
    con.push_key("Enter");
    EXPECT_EQ(w_getns(name, 255), 80);
    EXPECT_EQ(text(13, 9, 56), (typed + typed).substr(80 - 56));
    EXPECT_EQ(chr(69, 9), ' ');
}

TEST_F(getns_test, enter_on_the_last_row_scrolls)
{
    w_puts_xy(0, 0, "top");
    w_puts_xy(0, 1, "second");
    std::snprintf(s, sizeof s, "%s", "");
    con.push_key("Enter");
    w_xy(0, 4);
    EXPECT_EQ(w_getns(s, 12), 0);
    EXPECT_EQ(text(11, 8, 6), "second");
    EXPECT_EQ(frame[num_onscreen].cury, 3);
}

}  // namespace
