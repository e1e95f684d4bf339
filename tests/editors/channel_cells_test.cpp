/*
 * Feeds keys to the cells of the channel table and compares the stored channel bytes with what the
 * screen shows. restart() gives a case an empty image and a settled change flag, with the cursor
 * on channel 0 in the wanted column. Tests that write a channel straight into x10 and then read
 * its cells redraw with show_channel_bank() where the old drawing would mislead them. The settings
 * rir10t and autobandplan are globals, so the tests that switch them on clear them again at the
 * end.
 */
#include "image/change_record.h"
#include "editors/channel_cells.h"

#include "tests/editors/editor_fixture.h"

namespace {

class channel_cells_test : public editor_test {
protected:
    // A fresh start on A0:00 with an empty image, the cursor in column col.
    void restart(int col = 0)
    {
        // An all-zero PMR list would name channel 0 in its slots, so they are set to 0xFF, which
        // marks them empty. This has to come before start(), so that the first drawing already
        // sees the empty list.
        std::memset(&x10, 0, sizeof x10);
        for (int slot = 1; slot <= 100; slot++)
            x10.pmrdata[slot].bank[0] = x10.pmrdata[slot].bank[1] = 0xFF;
        forget_changes();
        start();
        for (int i = 0; i < col; i++)
            keys({"Right"});
        // Settling comes last, after the cursor moves, so that area_changed() later reports what
        // the tested keys did and not what the preparation did.
        settle_area(area_chan);
    }
};

TEST_F(channel_cells_test, frequency_follows_the_typed_text_and_checks_its_range)
{
    struct {
        const char* typed;
        uint32_t freq;       // stored value
        bool in_use;
        const char* shown;   // the cell afterwards
    } cases[] = {
        {"145.5", 14550000, true, " 145.5000"},
        {".1", 10000, true, "   0.1000"},
        {"0.1", 10000, true, "   0.1000"},
        {"2000", 200000000, true, "2000.0000"},
        // Invalid: not in use, blank, the bytes keep the last valid value.
        {"2000.00001", 200000000, false, "         "},
        {".", 0, false, "         "},
        {"3000", 30000000, false, "         "},
        // Only the first ten characters count: 145.123456.
        {"145.1234567", 14512345, true, " 145.1234"},
        // Other characters change nothing.
        {"14x5", 14500000, true, " 145.0000"},
    };
    // Values are stored in units of 10 Hz and extra digits are cut off: 145.123456 gives 14512345.
    // Since storing happens at each key, 3000 passes through 300 MHz, and the last digit takes it
    // over the limit of 2000; the bytes stay at 30000000 while the in-use bit goes.
    for (auto& c : cases) {
        restart();
        text(c.typed);
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(freq_of(0), c.freq);
        EXPECT_EQ((x10.channel[0].flags & FLAG_INUSE) != 0, c.in_use);
        // Only a key that changed the channel's bytes marks it.
        EXPECT_EQ(area_changed(area_chan), c.freq != 0 || c.in_use);
        EXPECT_EQ(cell(0, 0), c.shown);
        EXPECT_EQ(attr(index_x[0], 1), HILITE);
        // The count of used channels below the table has to follow the in-use bit with the typing,
        // without a redraw by the test.
        EXPECT_EQ(wtext(1, maxdispy - 2, 4), c.in_use ? "0001" : "0000");
    }
    EXPECT_EQ(help_line(59), "Enter a frequency between .1 and 2000MHz or SPACE to clear.");
}

TEST_F(channel_cells_test, frequency_is_stored_with_every_key)
{
    restart();
    x10.channel[0].flags = FLAG_BIT1 | FLAG_SKIP;
    const struct {
        char key;
        uint32_t freq;
    } steps[] = {{'1', 100000}, {'4', 1400000}, {'5', 14500000}, {'.', 14500000}, {'5', 14550000}};
    // The text so far is read as a whole number of MHz until the point: 1, 14 and 145 MHz. The
    // point alone changes nothing, and the 5 after it adds 0.5 MHz.
    for (auto& s : steps) {
        const char k[2] = {s.key, 0};
        text(k);
        EXPECT_EQ(freq_of(0), s.freq) << s.key;
    }
    // Bit 0 set, bit 1 cleared, the rest kept.
    EXPECT_EQ(x10.channel[0].flags, FLAG_INUSE | FLAG_SKIP);
}

TEST_F(channel_cells_test, leaving_the_cell_starts_a_new_entry)
{
    restart();
    text("14");
    // Moving away and back ends the entry, so the 5 is read as 5 MHz and not as 145 MHz. Down and
    // Up must do the same as a move between columns.
    keys({"Right", "Left"});
    text("5");
    EXPECT_EQ(freq_of(0), 500000u);
    keys({"Down", "Up"});
    text("7");
    EXPECT_EQ(freq_of(0), 700000u);
}

TEST_F(channel_cells_test, the_x10t_variant_refuses_its_blocked_bands)
{
    struct {
        const char* typed;
        uint32_t freq;
    } cases[] = {
        {"824", 10000}, {"848.99", 10000}, {"849", 84900000}, {"868.9999", 86899990},
        {"869", 10000}, {"895", 89500000}, {"145", 14500000},
    };
    // The lower edge of a blocked band is refused and its upper edge accepted: 824 is replaced by
    // 0.1 MHz (10000), 849 is stored. Unlike a frequency out of range, a refused one leaves the
    // channel in use.
    for (auto& c : cases) {
        restart();
        // Set after restart() and before the typing, because the range check runs with each key.
        rir10t = 1;
        text(c.typed);
        EXPECT_EQ(freq_of(0), c.freq) << c.typed;
        EXPECT_TRUE(x10.channel[0].flags & FLAG_INUSE) << c.typed;
    }
    rir10t = 0;
}

TEST_F(channel_cells_test, autobandplan_gives_a_new_frequency_its_band_mode_and_step)
{
    struct {
        const char* typed;
        uint8_t mode, step;
    } cases[] = {
        {"145", 3, 12},   // band 0 from 100 MHz
        {"400", 2, 9},    // band 1 from exactly 400 MHz
        {"50", 6, 4},     // below every band: the channel keeps its own
    };
    // The band is looked up while typing. For 145, the values 1 and 14 MHz lie below both bands
    // and change nothing; 145 MHz then takes mode 3 and step 12 from band 0. Likewise 4 and 40
    // find no band, and 400 matches the start of band 1 exactly.
    for (auto& c : cases) {
        restart();
        bandplan_unused();
        set_band(0, 10000000, 3, 12);
        set_band(1, 40000000, 2, 9);
        x10.channel[0].mode = 6;
        x10.channel[0].step = 4;
        autobandplan = 1;
        text(c.typed);
        EXPECT_EQ(x10.channel[0].mode, c.mode) << c.typed;
        EXPECT_EQ(x10.channel[0].step, c.step) << c.typed;
    }
    autobandplan = 0;
}

TEST_F(channel_cells_test, space_clears_the_channel_and_moves_down_inside_the_window)
{
    restart();
    set_channel(0, 14550000, 1, 5, FLAG_INUSE | FLAG_BIT1 | FLAG_SKIP | FLAG_ATT, "ABC");
    set_channel(14, 14550000, 1, 5, FLAG_INUSE, "LAST");
    show_channel_bank(0);
    text(" ");
    const channel_rec& c = x10.channel[0];
    // A cleared channel is not all zeros: it holds 0.1 MHz, mode 7 and step 21, which both show as
    // Auto, and a label of eight asterisks. Bits 0 and 1 of the flags go, while skip and
    // attenuation stay.
    EXPECT_EQ(freq_of(0), 10000u);
    EXPECT_EQ(c.mode, 7);
    EXPECT_EQ(c.step, 21);
    EXPECT_EQ(c.flags, FLAG_SKIP | FLAG_ATT);
    EXPECT_EQ(label_of(0), "********");
    EXPECT_EQ(t.y_index, 1);
    EXPECT_EQ(cell(0, 0), "         ");
    EXPECT_EQ(attr(index_x[0], 2), HILITE);

    // The next row starts an entry of its own.
    text("145");
    EXPECT_EQ(freq_of(1), 14500000u);

    // On the last row the cursor goes to the first; the rows stay.
    keys({"End"});
    EXPECT_EQ(current(), 39);
    keys({"Home"});
    // Fifteen rows are visible, so 14 Downs from the top reach the last of them without scrolling.
    // SPACE there must wrap to row 0 with ch_offset still 0, where a plain step down would need to
    // scroll.
    for (int i = 0; i < 14; i++)
        keys({"Down"});
    ASSERT_EQ(current(), 14);
    text(" ");
    EXPECT_EQ(label_of(14), "********");
    EXPECT_EQ(t.y_index, 0);
    EXPECT_EQ(ch_offset, 0);
    EXPECT_EQ(wtext(0, 1, 10), "A0:00 0000");
    EXPECT_EQ(current(), 0);
}

TEST_F(channel_cells_test, mode_picks_by_first_letter_and_space_cycles)
{
    struct {
        uint8_t mode;
        const char* key;
        uint8_t expected;
    } cases[] = {
        {1, "A", 7}, {7, "a", 0}, {0, "A", 1}, {2, "N", 2}, {1, "Z", 1},
        {7, "Space", 0}, {6, "Space", 7}, {3, "u", 4}, {1, "C", 6}, {9, "A", 0},
    };
    // A letter looks for the next mode beginning with it, after the current one and wrapping at
    // the end: A goes from 1 to 7, from 7 to 0 and from 0 to 1. With a single match, as for N at
    // 2, or with none, as for Z, the mode stays. The out-of-range mode 9 also gets a valid result,
    // 0.
    for (auto& c : cases) {
        restart(1);
        x10.channel[0].mode = c.mode;
        x10.channel[0].flags = FLAG_AUTOMODE;
        keys({c.key});
        SCOPED_TRACE(std::to_string(c.mode) + " " + c.key);
        EXPECT_EQ(x10.channel[0].mode, c.expected);
        EXPECT_EQ(cell(1, 0), mode_text(c.expected));
        // SPACE switches automatic mode off, a letter does not.
        bool space = std::string(c.key) == "Space";
        EXPECT_EQ((x10.channel[0].flags & FLAG_AUTOMODE) != 0, !space);
    }
    EXPECT_EQ(help_line(49), "Space to cycle modes or first letter to set mode.");
}

TEST_F(channel_cells_test, step_picks_by_first_digit_and_space_cycles)
{
    struct {
        uint8_t step;
        const char* key;
        uint8_t expected;
    } cases[] = {
        {21, "Space", 0}, {21, "7", 21}, {20, "Space", 0}, {19, "Space", 20},
        {5, "1", 8}, {8, "1", 9}, {17, "1", 2}, {0, "5", 1}, {1, "5", 5},
        {13, "3", 13}, {3, "A", 0}, {21, "a", 0}, {4, "6", 6}, {0, "2", 4},
    };
    // The keys choose among steps 0 to 20. SPACE goes from 20 to 0, and A at step 3 picks 0 and
    // not 21, although 21 also shows as Auto. Digits search onward as letters do for modes: 1 goes
    // from 5 to 8, from 8 to 9, and from 17 round to 2.
    for (auto& c : cases) {
        restart(2);
        x10.channel[0].step = c.step;
        x10.channel[0].flags = FLAG_AUTOSTEP;
        keys({c.key});
        SCOPED_TRACE(std::to_string(c.step) + " " + c.key);
        EXPECT_EQ(x10.channel[0].step, c.expected);
        EXPECT_EQ(cell(2, 0), step_text(c.expected));
        bool space = std::string(c.key) == "Space";
        EXPECT_EQ((x10.channel[0].flags & FLAG_AUTOSTEP) != 0, !space);
    }
}

TEST_F(channel_cells_test, switches_toggle_set_and_clear_their_bit)
{
    struct {
        int col;
        uint8_t bit;
        const char* help;
    } columns[] = {
        {COL_SKIP, FLAG_SKIP, "Space to toggle Skip On/Off."},
        {COL_AS, FLAG_AUTOSTEP, "Space to toggle AutoStep feature."},
        {COL_AM, FLAG_AUTOMODE, "Space to toggle AutoMode feature."},
        {COL_ATT, FLAG_ATT, "Space to toggle Attenuation On/Off."},
    };
    struct {
        const char* key;
        bool before, after, changed;
    } presses[] = {
        {"Space", false, true, true}, {"Space", true, false, true}, {"y", false, true, true},
        {"Y", true, true, false},     {"n", true, false, true},     {"N", false, false, false},
        {"x", true, true, false},
    };
    // SPACE flips the bit, Y sets it and N clears it in either case, and other letters are
    // ignored. A press that leaves the bit as it was must not raise the change flag.
    for (auto& col : columns) {
        for (auto& p : presses) {
            restart(col.col);
            // With no band in use, SPACE on the AS and AM columns has no mode or step to copy, so
            // the press acts on the bit alone.
            bandplan_unused();
            x10.channel[0].flags = static_cast<uint8_t>(FLAG_INUSE | (p.before ? col.bit : 0));
            show_channel_bank(0);
            keys({p.key});
            SCOPED_TRACE(std::to_string(col.col) + " " + p.key);
            EXPECT_EQ((x10.channel[0].flags & col.bit) != 0, p.after);
            // The in-use bit is set beforehand so that a press that overwrote the whole flags byte
            // would show up here.
            EXPECT_EQ(x10.channel[0].flags & ~col.bit, FLAG_INUSE);
            EXPECT_EQ(area_changed(area_chan), p.changed ? 1 : 0);
            EXPECT_EQ(cell(col.col, 0), p.after ? "Yes" : "No ");
            EXPECT_EQ(attr(index_x[col.col], 1), HILITE);
        }
        EXPECT_EQ(help_line(static_cast<int>(std::strlen(col.help))), col.help);
    }
}

TEST_F(channel_cells_test, auto_switches_fill_from_the_bandplan_on_space_only)
{
    struct {
        int col;
        const char* key;
        uint32_t freq;
        uint8_t mode, step;
    } cases[] = {
        // A band starting exactly at the channel's frequency is found.
        {COL_AS, "Space", 14552500, 1, 12},
        {COL_AM, "Space", 14552500, 3, 5},
        {COL_AS, "Space", 14560000, 1, 12},
        {COL_AS, "y", 14552500, 1, 5},
        {COL_AM, "Y", 14552500, 1, 5},
        // Below every band: the switch alone.
        {COL_AS, "Space", 5000000, 1, 5},
        {COL_AM, "Space", 5000000, 1, 5},
    };
    // AS copies the band's step and AM its mode, one without the other: from mode 1 and step 5, AS
    // gives 1 and 12, AM gives 3 and 5. Y turns the switch on but copies nothing.
    for (auto& c : cases) {
        restart(c.col);
        bandplan_unused();
        set_band(0, 14552500, 3, 12);
        set_channel(0, c.freq, 1, 5);
        show_channel_bank(0);
        keys({c.key});
        SCOPED_TRACE(std::to_string(c.col) + " " + c.key + " " + std::to_string(c.freq));
        EXPECT_EQ(x10.channel[0].mode, c.mode);
        EXPECT_EQ(x10.channel[0].step, c.step);
        EXPECT_EQ(cell(COL_MODE, 0), mode_text(c.mode));
        EXPECT_EQ(cell(COL_STEP, 0), step_text(c.step));
    }
}

TEST_F(channel_cells_test, label_is_typed_after_its_text_and_backspaced)
{
    struct {
        const char* label;     // before
        const char* typed;     // keys, '\b' for Backspace
        const char* after;     // the 8 bytes, '.' for a zero byte
    } cases[] = {
        {"********", "X", "X......."},
        {"********", "\b", "*******."},
        {"", "\b", "........"},
        {"AB", "Cd", "ABCd...."},
        {"ABCDEFGH", "Z", "ABCDEFGH"},
        {"ABCDEFGH", "\b\bxy", "ABCDEFxy"},
        {"A", " ", "A ......"},
    };
    // Eight asterisks are the label of a cleared channel, so the first typed character replaces
    // them all, but Backspace takes off just one. A full label ignores further characters, and an
    // empty one ignores Backspace.
    for (auto& c : cases) {
        restart(COL_LABEL);
        set_channel(0, 14550000, 1, 5, FLAG_INUSE, c.label);
        show_channel_bank(0);
        const std::string before = label_of(0);
        for (const char* k = c.typed; *k; k++)
            if (*k == '\b') {
                keys({"Backspace"});
            } else {
                text(std::string(1, *k).c_str());
            }
        std::string after = label_of(0);
        for (char& ch : after)
            if (ch == '\0')
                ch = '.';
        SCOPED_TRACE(std::string(c.label) + " + " + c.typed);
        EXPECT_EQ(after, c.after);
        EXPECT_EQ(area_changed(area_chan), label_of(0) != before);
        // The cell shows the text and the mark stands right after it.
        int len = static_cast<int>(strnlen(x10.channel[0].label, LABEL_SIZE));
        std::string shown(x10.channel[0].label, len);
        std::string expected = shown;
        // Text, mark and blanks add up to eight cells: AB typed on to ABCd gives four letters, the
        // mark and three blanks. With a full label the mark moves outside the cell, to column 62 +
        // 8 = 70, which is otherwise blank.
        if (len < 8)
            expected += '\x11' + std::string(7 - len, ' ');
        EXPECT_EQ(cell(COL_LABEL, 0), expected);
        EXPECT_EQ(chr(62 + len, 1), LABEL_MARK);
        if (len < 8) {
            EXPECT_EQ(chr(70, 1), ' ');
        }
    }
    EXPECT_EQ(help_line(32), "Backspace to edit channel label.");
}

TEST_F(channel_cells_test, label_mark_goes_when_the_cursor_leaves_and_the_label_is_padded)
{
    restart(COL_LABEL);
    set_channel(0, 14550000, 1, 5, FLAG_INUSE, "ABCDEFGH");
    set_channel(1, 14550000, 1, 5, FLAG_INUSE, "AB");
    show_channel_bank(0);
    keys({"Down"});          // the mark follows to row 1
    EXPECT_EQ(chr(70, 1), ' ');
    EXPECT_EQ(chr(64, 2), LABEL_MARK);
    // Clears the flag after the first move, so that the change seen below can come only from
    // padding the label of channel 1.
    settle_area(area_chan);
    keys({"Up"});            // leaving channel 1 pads its label
    EXPECT_EQ(label_of(1), "AB      ");
    EXPECT_EQ(area_changed(area_chan), 1);
    EXPECT_EQ(wtext(62, 2, 9), "AB       ");
    EXPECT_EQ(chr(70, 1), LABEL_MARK);

    // Wrapping to the frequency column and moving left to ATT take it away.
    keys({"Right"});
    EXPECT_EQ(chr(70, 1), ' ');
    keys({"Left"});
    EXPECT_EQ(chr(70, 1), LABEL_MARK);
    // From the label, Left goes to ATT in the same row, so the mark has to go although the row
    // does not change.
    keys({"Left"});
    EXPECT_EQ(chr(70, 1), ' ');
    EXPECT_EQ(t.x_index, COL_ATT);
}

}  // namespace
