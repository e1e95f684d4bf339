/*
 * Drives the channel table's main loop with scripted keys on a headless console and checks the
 * cursor, scroll position, image and screen. Each test calls start(), then queues keys; the run
 * returns when the loop has used them up, but throws out_of_keys when a message or question still
 * waits for one. Tests use that throw to stop at a window and read it. The channel under the
 * cursor is the bank's first channel plus the scroll offset plus the row.
 */
#include "image/change_record.h"
#include "editors/main_loop.h"

#include "listops/pmr_list.h"
#include "tests/editors/editor_fixture.h"

namespace {

class main_loop_test : public editor_test {
protected:
    void SetUp() override
    {
        editor_test::SetUp();
        // The full-list test adds exactly 100 channels to reach the limit, so it counts on a PMR
        // list that starts without entries.
        pmr_unused();
    }

    // Keys as "End Up*3 Down": names separated by blanks, *n repeats.
    void press(const std::string& line)
    {
        size_t at = 0;
        // The whole line is queued before one run plays it, so a window opened by one key takes
        // the keys after it. Blanks must be single, as two together would queue an empty name.
        // std::stoi throws if no number follows the star.
        while (at < line.size()) {
            size_t end = line.find(' ', at);
            std::string tok = line.substr(at, end == std::string::npos ? std::string::npos : end - at);
            at = end == std::string::npos ? line.size() : end + 1;
            int times = 1;
            size_t star = tok.find('*');
            if (star != std::string::npos) {
                times = std::stoi(tok.substr(star + 1));
                tok.resize(star);
            }
            for (int i = 0; i < times; i++)
                con.push_key(tok.c_str());
        }
        run();
    }


    // The cursor's cell is the only highlighted cell of the table.
    void expect_single_highlight()
    {
        // Row r stands on window line r + 1. ASSERT_EQ leaves only this helper at the first wrong
        // cell; the calling test goes on.
        for (int r = 0; r < ch_winsize; r++)
            for (int col = 0; col < NUM_COLUMNS; col++) {
                bool here = r == t.y_index && col == t.x_index;
                ASSERT_EQ(attr(index_x[col], r + 1) == HILITE, here) << "row " << r << " col " << col;
            }
    }
};

TEST_F(main_loop_test, moves_keep_to_the_bank_and_page_keys_change_it)
{
    // A bank has 40 channels and the table 15 rows, so the last scroll offset is 25, with channel
    // 39 on row 14. Down*15 takes 14 steps to the last row and scrolls with the fifteenth; End
    // Up*15 likewise ends at offset 24. Bank C9 begins at 29 * 40 = 1160.
    struct {
        const char* name;
        int rollover;
        const char* keys;
        int bookmark, offset, y;
    } cases[] = {
        {"down within rows", 0, "Down*2", 0, 0, 2},
        {"down scrolls at the last row", 0, "Down*15", 0, 1, 14},
        {"down stays on the last channel", 0, "End Down", 0, 25, 14},
        {"down wraps with rollover", 1, "End Down", 0, 0, 0},
        {"enter always wraps", 0, "End Enter", 0, 0, 0},
        {"enter moves down", 0, "Enter", 0, 0, 1},
        {"up stays on the first channel", 0, "Up", 0, 0, 0},
        {"up wraps with rollover", 1, "Up", 0, 25, 14},
        {"up scrolls at the first row", 0, "End Up*15", 0, 24, 0},
        {"pagedn", 0, "PageDn*2", 80, 0, 0},
        {"pageup in A0 stays", 0, "PageUp", 0, 0, 0},
        {"pagedn in C9 stays", 0, "CTRL-PageDn PageDn", 1160, 25, 14},
        {"home", 0, "PageDn End Home", 40, 0, 0},
        {"end", 0, "PageDn End", 40, 25, 14},
        {"ctrl-pagedn", 0, "CTRL-PageDn", 1160, 25, 14},
        {"ctrl-end", 0, "CTRL-End", 1160, 25, 14},
        {"ctrl-pageup", 0, "CTRL-PageDn Up CTRL-PageUp", 0, 0, 0},
        {"ctrl-home", 0, "PageDn Down CTRL-Home", 0, 0, 0},
    };
    for (auto& c : cases) {
        std::memset(&x10.channel, 0, sizeof x10.channel);
        rollover = static_cast<int16_t>(c.rollover);
        start();
        press(c.keys);
        SCOPED_TRACE(c.name);
        EXPECT_EQ(t.bookmark, c.bookmark);
        EXPECT_EQ(ch_offset, c.offset);
        EXPECT_EQ(t.y_index, c.y);
        // The table shows the bank from the scroll position.
        char name[16];
        int first = c.bookmark + c.offset;
        std::snprintf(name, sizeof name, "%04d", first);
        EXPECT_EQ(wtext(6, 1, 4), name);
        expect_single_highlight();
    }
    rollover = 0;
}

TEST_F(main_loop_test, page_keys_keep_row_and_scroll_position)
{
    start();
    // Thirteen banks down is 520. From channel 39, 14 of the 24 Ups reach row 0 and the other 10
    // scroll from 25 to 15; two Downs then give 520 + 15 + 2. An offset between the two ends shows
    // that PageUp keeps it.
    press("PageDn*13 End Up*24 Down*2");
    ASSERT_EQ(current(), 520 + 17);   // B3:17 on row 2
    ASSERT_EQ(t.y_index, 2);
    keys({"PageUp"});
    EXPECT_EQ(current(), 480 + 17);   // B2:17, still row 2
    EXPECT_EQ(t.y_index, 2);
    EXPECT_EQ(wtext(0, 3, 10), "B2:17 0497");
}

TEST_F(main_loop_test, columns_wrap_both_ways)
{
    // Columns run from 0 to 7, so eight Rights come back to 0. The expected values count from
    // column 0, where start() has to put the cursor.
    struct {
        std::initializer_list<const char*> keys;
        int x;
    } cases[] = {
        {{"Right"}, 1}, {{"Left"}, 7}, {{"Tab"}, 1}, {{"ShiftTab"}, 7},
        {{"Right", "Right", "Right", "Right", "Right", "Right", "Right", "Right"}, 0},
        {{"Left", "Tab"}, 0},
    };
    for (auto& c : cases) {
        start();
        for (const char* k : c.keys)
            con.push_key(k);
        run();
        EXPECT_EQ(t.x_index, c.x);
        EXPECT_EQ(t.y_index, 0);
        expect_single_highlight();
    }
}

TEST_F(main_loop_test, fifty_lines_show_the_whole_bank)
{
    start();
    // The cursor leaves both channel 0 and column 0 before the switch, because ALT-Z goes back to
    // the bank's first channel but keeps the column.
    keys({"Right", "Down"});
    keys({"ALT-Z"});
    EXPECT_EQ(maxdispy, 49);
    EXPECT_EQ(ch_winsize, 40);
    EXPECT_EQ(current(), 0);
    EXPECT_EQ(t.x_index, 1);
    EXPECT_EQ(wtext(0, 40, 10), "A0:39 0039");
    EXPECT_EQ(wtext(22, 45, 22), "Interface Status: Idle");
    keys({"End", "Down"});
    EXPECT_EQ(t.y_index, 39);
    EXPECT_EQ(ch_offset, 0);
    keys({"ALT-Z"});
    EXPECT_EQ(maxdispy, 24);
    EXPECT_EQ(ch_winsize, 15);
    EXPECT_EQ(current(), 0);
    EXPECT_EQ(t.x_index, 1);
    EXPECT_EQ(wtext(0, 15, 10), "A0:14 0014");
    expect_single_highlight();
}

TEST_F(main_loop_test, a_terminal_too_small_for_fifty_lines_keeps_twenty_five)
{
    // 30 rows are enough for 25 lines but not for 50. The first ALT-Z has a key for its message
    // and the loop goes on unchanged; the second has none, so the message stays up to be read.
    con.rows_available = 30;
    start();
    keys({"Down"});
    con.push_key("ALT-Z");
    con.push_key("Esc");       // the message's key
    run();
    EXPECT_EQ(maxdispy, 24);
    EXPECT_EQ(current(), 1);
    EXPECT_THROW(press("ALT-Z"), headless_console::out_of_keys);
    bool told = false;
    for (int y = 0; y < 25 && !told; y++)
        told = wtext(0, y, 78).find("This terminal cannot show 50 lines.") != std::string::npos;
    EXPECT_TRUE(told);
}

TEST_F(main_loop_test, keys_without_an_action_change_nothing)
{
    set_channel(3, 14550000);
    start();
    keys({"Down"});
    settle_area(area_chan);            // leaving A0:00 padded its label
    // Taken after the settling, so that the padded label is not mistaken for a key's work.
    const std::string screen = snapshot();
    const std::string img = image();
    for (const char* k : {"Esc", "+", "-", "F11", "ALT-Q"}) {
        keys({k});
        EXPECT_EQ(snapshot(), screen) << k;
        EXPECT_EQ(image(), img) << k;
        EXPECT_EQ(current(), 1) << k;
    }
    EXPECT_EQ(area_changed(area_chan), 0);
}

TEST_F(main_loop_test, sort_limits_take_the_current_channel_and_a_reversed_range_is_kept)
{
    // Units of 10 Hz: 14550000 is 145.5 MHz. Channels 1 and 3 share it, so labels b and d show
    // whether equals keep their order. Channel 0 has the highest frequency and would move if the
    // sort ignored its top limit.
    const uint32_t freqs[] = {43300000, 14550000, 10000, 14550000, 2000000};
    for (int i = 0; i < 5; i++)
        set_channel(i, freqs[i], 1, 5, FLAG_INUSE, std::string(1, char('a' + i)).c_str());
    start();
    keys({"Down", "ALT-T", "Down", "Down", "Down", "ALT-B"});
    EXPECT_EQ(sort_top, 1);
    EXPECT_EQ(sort_bottom, 4);
    EXPECT_EQ(wtext(55, maxdispy - 2, 9), "0001 - 00");
    EXPECT_EQ(wtext(62, maxdispy - 2, 4), "0004");
    keys({"ALT-S"});
    // Channels 1 to 4 by frequency; channel 0 stays; equal ones keep order.
    const struct {
        uint32_t freq;
        char label;
    } sorted[] = {{43300000, 'a'}, {10000, 'c'}, {2000000, 'e'}, {14550000, 'b'}, {14550000, 'd'}};
    for (int i = 0; i < 5; i++) {
        EXPECT_EQ(freq_of(i), sorted[i].freq) << i;
        EXPECT_EQ(label_of(i)[0], sorted[i].label) << i;
    }
    EXPECT_EQ(area_changed(area_chan), 1);
    EXPECT_EQ(cell(0, 2), "  20.0000");

    // A top limit above the bottom one is kept; the sort then moves nothing.
    keys({"ALT-T", "Up", "Up", "ALT-B"});
    EXPECT_EQ(sort_top, 4);
    EXPECT_EQ(sort_bottom, 2);
    const std::string img = image();
    keys({"ALT-S"});
    EXPECT_EQ(image(), img);
    EXPECT_EQ(wtext(55, maxdispy - 2, 11), "0004 - 0002");
}

TEST_F(main_loop_test, pmr_toggle_colours_the_row_and_marks_the_list_changed)
{
    set_channel(2, 14550000);
    start();
    keys({"Down", "Down", "ALT-P"});
    EXPECT_EQ(is_in_pmr(2), 100);
    EXPECT_EQ(area_changed(area_pmr), 1);
    keys({"Down"});
    EXPECT_EQ(attr(20, 3), 26);
    keys({"Up", "ALT-P"});
    EXPECT_EQ(is_in_pmr(2), 0);
    keys({"Down"});
    EXPECT_EQ(attr(20, 3), WHITE_ROW);
}

TEST_F(main_loop_test, a_full_pmr_list_stays_whole_and_the_user_is_told)
{
    // These 100 channels fill the list and channel 0, under the cursor, is not among them, so
    // ALT-P asks for a 101st.
    for (int chan = 100; chan < 200; chan++)
        add_to_pmr(chan);
    const std::string list(reinterpret_cast<const char*>(x10.pmrdata), sizeof x10.pmrdata);
    start();
    EXPECT_THROW(press("ALT-P"), headless_console::out_of_keys);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(x10.pmrdata), sizeof x10.pmrdata), list);
    bool told = false;
    for (int y = 0; y < 25 && !told; y++)
        told = wtext(0, y, 78).find("The PMR list is full: 100 channels.") != std::string::npos;
    EXPECT_TRUE(told);
}

TEST_F(main_loop_test, insert_and_delete_move_the_channels_and_redraw)
{
    set_channel(0, 14550000, 1, 5, FLAG_INUSE, "ZERO");
    set_channel(1, 43300000, 1, 5, FLAG_INUSE, "ONE");
    start();
    // With the cursor on channel 0, Insert moves ZERO to 1 and ONE to 2. The first Delete takes
    // out the inserted channel, the second ZERO, so ONE arrives at 0 and the panel's number drops
    // from 0002 to 0001.
    keys({"Insert"});
    EXPECT_EQ(label_of(0), "********");
    EXPECT_EQ(label_of(1).substr(0, 4), "ZERO");
    EXPECT_EQ(wtext(62, 2, 4), "ZERO");
    EXPECT_EQ(wtext(62, 3, 3), "ONE");
    EXPECT_EQ(wtext(1, maxdispy - 2, 4), "0002");
    keys({"Delete", "Delete"});
    EXPECT_EQ(label_of(0).substr(0, 3), "ONE");
    EXPECT_EQ(wtext(62, 1, 3), "ONE");
    EXPECT_EQ(wtext(1, maxdispy - 2, 4), "0001");
    EXPECT_EQ(area_changed(area_chan), 1);
}

// Insert with C9:39 in use asks first: N keeps every channel where it was,
// Y pushes C9:39 off the end. Without C9:39 in use it does not ask.
TEST_F(main_loop_test, insert_with_c9_39_in_use_asks_first)
{
    set_channel(0, 14550000, 1, 5, FLAG_INUSE, "ZERO");
    set_channel(NUM_CHANNELS - 1, 14480000, 1, 5, FLAG_INUSE, "CALL");
    start();
    const std::string before = snapshot();
    const radio_image was = x10;
    keys({"Insert", "n"});
    EXPECT_EQ(std::memcmp(&was, &x10, sizeof x10), 0);
    EXPECT_EQ(snapshot(), before);
    keys({"Insert", "y"});
    EXPECT_EQ(label_of(0), "********");
    EXPECT_EQ(label_of(1).substr(0, 4), "ZERO");
    // The last place now holds what was in C9:38, which is not in use, so the next Insert needs no
    // answer.
    EXPECT_EQ(x10.channel[NUM_CHANNELS - 1].flags & FLAG_INUSE, 0);
    keys({"Insert"});   // C9:39 is free now
    EXPECT_EQ(label_of(2).substr(0, 4), "ZERO");

    set_channel(NUM_CHANNELS - 1, 14480000, 1, 5, FLAG_INUSE, "CALL");
    EXPECT_THROW(keys({"Insert"}), headless_console::out_of_keys);
    std::string asked;
    for (int y = 9; y < 13; y++) {   // the warning window's text rows
        std::string row = headless_screen_test::text(13, y, 55);
        // On a row of blanks find_last_not_of gives npos, and npos + 1 is 0, so the whole row is
        // erased and adds nothing to the joined text.
        row.erase(row.find_last_not_of(' ') + 1);
        asked += (asked.empty() || row.empty() ? "" : " ") + row;
    }
    EXPECT_EQ(asked, "C9:39 (144.8000 CALL) falls off the end. Insert anyway? (Y/N)");
}

TEST_F(main_loop_test, help_pages_follow_the_field_help_and_the_screen_comes_back)
{
    start();
    keys({"Left"});
    const std::string before = snapshot();
    // F1, or ALT-K where the terminal keeps F1.
    for (const std::string help : {"F1", "ALT-K"}) {
        // The field help's key, then one key for each of the four pages.
        press(help + " Space Space Space Space Space");
        EXPECT_EQ(snapshot(), before) << help;
        EXPECT_EQ(num_onscreen, 1) << help;
    }

    // Without the last two keys, page 3 is what waits.
    EXPECT_THROW(press("ALT-K Space Space Space"), headless_console::out_of_keys);
    bool page3 = false;
    for (int y = 0; y < 25; y++)
        page3 = page3 || wtext(0, y, 78).find("Jump to previous channel bank.") != std::string::npos;
    EXPECT_TRUE(page3);
}

TEST_F(main_loop_test, label_help_comes_first_on_the_label_column)
{
    start();
    // Left wraps from column 0 to column 7, the labels. F1 is the last key, so the screen is read
    // while the first help window waits.
    keys({"Left"});
    con.push_key("F1");
    EXPECT_THROW(run(), headless_console::out_of_keys);
    EXPECT_TRUE(on_screen("To edit a label, you MUST BACKSPACE over the current"));
    EXPECT_TRUE(on_screen("Use arrow keys, ENTER, TAB, SHIFT/TAB to move around."));
}

}  // namespace
