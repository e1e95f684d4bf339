/*
 * Drives the VFO editor with queued keys and compares the window's text and colours, the stored
 * VFO records and the change mark with what each key should cause. A case fills x10.vfo directly
 * or starts from what is there, runs edit_vfo, then reads both screen and record. The run gives
 * false when the keys are used up with the editor still open, and true when a key left it. After a
 * false run, cleanup and open_window(main_window_def()) must come before the next one, or the old
 * windows would stay stacked.
 */
#include "image/change_record.h"
#include "editors/vfo_editor.h"

#include "tests/editors/dialog_screen.h"

namespace {

constexpr int W = WIN_VFO;
// Character drawn right behind the typed text while an entry is open; it goes once the cell is
// left.
constexpr uint8_t MARK = 17;

class vfo_editor_test : public dialog_screen {
protected:
    // Frequencies count in units of 10 Hz: 14550000 is 145.5 MHz.
    static void set_vfo(int n, uint32_t f, uint8_t mode, uint8_t step, uint8_t flags)
    {
        insert_freq(x10.vfo[n].freq, f);
        x10.vfo[n].mode = mode;
        x10.vfo[n].step = step;
        x10.vfo[n].flags = flags;
    }
    static uint32_t vfo_freq(int n) { return get_long_freq(x10.vfo[n].freq); }
    // Runs the editor with typed text and keys, stopping when they are used up.
    bool edit(const char* typed, std::initializer_list<const char*> keys = {})
    {
        // The text is queued ahead of the keys, so the keys act on the entry just typed.
        con.push_text(typed);
        return run(edit_vfo, keys);
    }
    static bool highlighted(int x, int y) { return wattr(W, x, y) == wcolor(W, WD_COLOR2); }
};

TEST_F(vfo_editor_test, opens_with_title_both_rows_and_the_frequency_help)
{
    set_vfo(0, 14550000, 1, 9, FLAG_INUSE | FLAG_AUTOSTEP);
    set_vfo(1, 4330000, 3, 20, FLAG_INUSE | FLAG_ATT);
    EXPECT_FALSE(run(edit_vfo));
    EXPECT_EQ(wrow(W, 1), "  VFO   FREQUENCY  MODE  STEP      AS   AM   ATT");
    EXPECT_EQ(wattr(W, 2, 1), 112);
    EXPECT_EQ(wrow(W, 2), "   A     145.5000  AM    12.5 KHz  Yes  No   No");
    EXPECT_EQ(wrow(W, 3), "   B      43.3000  WFM   500 KHz   No   No   Yes");
    EXPECT_EQ(wattr(W, 3, 2), wcolor(W, WD_COLOR1));
    EXPECT_EQ(wattr(W, 19, 2), wcolor(W, WD_COLOR0));
    EXPECT_EQ(wbottom(W, 41), "Enter a frequency between .1 and 2000MHz.");
    // The frequency cell is nine columns wide, 8 to 16.
    for (int x = 8; x < 17; x++)
        EXPECT_TRUE(highlighted(x, 2)) << x;
}

TEST_F(vfo_editor_test, a_frequency_from_a_file_beyond_9999_mhz_keeps_its_row)
{
    // In 10 Hz units this is about 42949.67 MHz, too wide for the nine columns; ">9999.999" fills
    // them exactly, so MODE and the cells after it stay in place.
    set_vfo(0, 0xFFFFFFFF, 1, 9, FLAG_INUSE);
    EXPECT_FALSE(run(edit_vfo, {"Down", "Up"}));   // the cell drawn again on leaving it
    EXPECT_EQ(wrow(W, 2), "   A    >9999.999  AM    12.5 KHz  No   No   No");
}

TEST_F(vfo_editor_test, a_typed_frequency_is_stored_key_by_key_and_shown_formatted_once_left)
{
    struct {
        const char* typed;
        uint32_t stored;
    } steps[] = {{"1", 100000}, {"14", 1400000}, {"145", 14500000}, {"145.", 14500000}, {"145.5", 14550000}};
    // Each prefix gets its own run, because the record is updated on every key: "14" already
    // stores 14 MHz, and the bare point in "145." changes nothing.
    for (auto& s : steps) {
        cleanup();
        open_window(main_window_def());
        EXPECT_FALSE(edit(s.typed));
        EXPECT_EQ(vfo_freq(0), s.stored) << s.typed;
    }
    // One run: the cell keeps the typed text and the mark while typing.
    std::memset(&x10.vfo[0], 0, sizeof x10.vfo[0]);
    EXPECT_FALSE(edit("145.5"));
    EXPECT_EQ(vfo_freq(0), 14550000u);
    EXPECT_EQ(wtext(W, 8, 2, 6), std::string("145.5") + char(MARK));
    // The record was zeroed above, so FLAG_INUSE can only come from the typing.
    EXPECT_EQ(x10.vfo[0].flags & (FLAG_INUSE | FLAG_BIT1), FLAG_INUSE);
    EXPECT_EQ(area_changed(area_vfo), 1);
    cleanup();
    open_window(main_window_def());
    EXPECT_FALSE(edit("145.5", {"Right"}));
    EXPECT_EQ(wtext(W, 8, 2, 11), " 145.5000  ");
    EXPECT_TRUE(highlighted(19, 2));
}

TEST_F(vfo_editor_test, backspace_removes_the_last_character_and_converts_again)
{
    EXPECT_FALSE(edit("145.55", {"Backspace"}));
    EXPECT_EQ(vfo_freq(0), 14550000u);
    // The seventh column held the mark while "145.55" stood there; the blank shows it was wiped
    // when the text shrank.
    EXPECT_EQ(wtext(W, 8, 2, 7), std::string("145.5") + char(MARK) + ' ');
}

TEST_F(vfo_editor_test, an_out_of_range_entry_keeps_the_frequency_before_it)
{
    set_vfo(0, 14550000, 1, 9, 0);
    EXPECT_FALSE(edit("3000"));
    // "300" is in range and "3000" is not, so the fourth digit has to bring back the value from
    // before the entry, not the last one that converted.
    EXPECT_EQ(vfo_freq(0), 14550000u);     // not 300 MHz, its first digits
    EXPECT_EQ(x10.vfo[0].flags & FLAG_INUSE, FLAG_INUSE);
    cleanup();
    open_window(main_window_def());
    // A first key that is not part of a number starts an empty entry.
    set_vfo(0, 14550000, 1, 9, 0);
    EXPECT_FALSE(edit("D"));
    EXPECT_EQ(vfo_freq(0), 14550000u);
    EXPECT_EQ(area_changed(area_vfo), 1);
}

TEST_F(vfo_editor_test, rows_wrap_and_the_cursor_follows_every_movement_key)
{
    // With two rows, Up and Down from row A both land on row B. Left from the first cell goes to
    // the last cell of the same row, x 45.
    struct {
        std::initializer_list<const char*> keys;
        int x, y;
    } cases[] = {
        {{"Up"}, 8, 3},        {{"Down"}, 8, 3},          {{"Down", "Down"}, 8, 2},
        {{"PageUp"}, 8, 3},    {{"End"}, 8, 3},           {{"End", "Home"}, 8, 2},
        {{"Left"}, 45, 2},     {{"ShiftTab"}, 45, 2},     {{"Right", "Right"}, 25, 2},
        {{"Tab"}, 19, 2},      {{"Enter"}, 8, 3},         {{"Left", "Right"}, 8, 2},
    };
    for (auto& c : cases) {
        cleanup();
        open_window(main_window_def());
        EXPECT_FALSE(run(edit_vfo, c.keys));
        EXPECT_TRUE(highlighted(c.x, c.y)) << c.x << "," << c.y;
        // Only the cursor's cell is highlighted.
        int marked = 0;
        for (int y = 2; y <= 3; y++)
            for (int x = 8; x < 48; x++)
                marked += highlighted(x, y);
        // Cell widths by column: 9 for the frequency, 4 for the mode, 8 for the step and 3 for
        // each switch. A larger count means the cell left behind was not drawn back.
        EXPECT_EQ(marked, c.x == 8 ? 9 : (c.x == 19 ? 4 : (c.x == 25 ? 8 : 3))) << c.x << "," << c.y;
    }
}

TEST_F(vfo_editor_test, mode_and_step_cells)
{
    // Space moves on by one and wraps: mode 7 goes to 0, step 20 to 0, and so does step 21, beyond
    // the last one. A letter or digit picks a value directly, even from an invalid mode such as
    // 200; one that fits nothing (Z, or 7 for the step) leaves the value alone, valid or not.
    struct {
        uint8_t mode, step, flags;
        std::initializer_list<const char*> keys;
        uint8_t want_mode, want_step, want_flags;
    } cases[] = {
        // SPACE keeps the automatic bits, unlike the channel table.
        {1, 5, FLAG_AUTOMODE, {"Right", "Space"}, 2, 5, FLAG_AUTOMODE},
        {7, 5, 0, {"Right", "Space"}, 0, 5, 0},
        {1, 20, FLAG_AUTOSTEP, {"Right", "Right", "Space"}, 1, 0, FLAG_AUTOSTEP},
        {1, 21, 0, {"Right", "Right", "Space"}, 1, 0, 0},
        {1, 5, 0, {"Right", "u"}, 4, 5, 0},
        {1, 5, 0, {"Right", "A"}, 7, 5, 0},
        {1, 5, 0, {"Right", "Z"}, 1, 5, 0},
        {200, 5, 0, {"Right", "C"}, 6, 5, 0},
        {1, 5, 0, {"Right", "Right", "2"}, 1, 11, 0},
        {1, 21, 0, {"Right", "Right", "7"}, 1, 21, 0},
    };
    for (auto& c : cases) {
        cleanup();
        open_window(main_window_def());
        set_vfo(0, 14550000, c.mode, c.step, c.flags);
        EXPECT_FALSE(run(edit_vfo, c.keys));
        EXPECT_EQ(x10.vfo[0].mode, c.want_mode) << int(c.mode) << " " << int(c.step);
        EXPECT_EQ(x10.vfo[0].step, c.want_step) << int(c.mode) << " " << int(c.step);
        EXPECT_EQ(x10.vfo[0].flags, c.want_flags) << int(c.mode) << " " << int(c.step);
        EXPECT_EQ(wtext(W, 19, 2, 4), mode_text(c.want_mode));
        EXPECT_EQ(wtext(W, 25, 2, 8), step_text(c.want_step));
    }
}

TEST_F(vfo_editor_test, switch_cells_toggle_set_and_clear_and_letters_that_are_scan_codes_only_flag)
{
    // Space toggles, y sets and n clears, in either letter case. H and D have the codes 0x48 and
    // 0x44, which are also the PC scan codes of Up and F10; typed as letters they must neither
    // move the cursor nor leave the editor.
    struct {
        int right;           // Right presses from the frequency cell
        uint8_t flags;
        const char* key;
        uint8_t want;
    } cases[] = {
        {3, 0, "Space", FLAG_AUTOSTEP}, {3, FLAG_AUTOSTEP, "Space", 0},
        {4, 0, "y", FLAG_AUTOMODE},     {4, FLAG_AUTOMODE, "Y", FLAG_AUTOMODE},
        {5, FLAG_ATT, "n", 0},          {5, FLAG_ATT, "N", 0},
        {5, 0, "H", 0},                 {3, FLAG_AUTOSTEP, "D", FLAG_AUTOSTEP},
    };
    for (auto& c : cases) {
        cleanup();
        open_window(main_window_def());
        set_vfo(1, 14550000, 1, 5, c.flags);
        // Drops marks left by the setup or an earlier case, so that the check below sees only the
        // key under test.
        forget_changes();
        con.push_key("Down");
        for (int i = 0; i < c.right; i++)
            con.push_key("Right");
        con.push_key(c.key);
        EXPECT_FALSE(run(edit_vfo));
        EXPECT_EQ(x10.vfo[1].flags, c.want) << c.right << " " << c.key;
        EXPECT_EQ(area_changed(area_vfo), c.want != c.flags) << c.right << " " << c.key;   // only a changed bit marks
        const int x = c.right == 3 ? 35 : c.right == 4 ? 40 : 45;
        // Each case uses only the flag of its own column, so any nonzero value means Yes here.
        EXPECT_EQ(wtext(W, x, 3, 3), (c.want ? "Yes" : "No ")) << c.right << " " << c.key;
    }
}

TEST_F(vfo_editor_test, help_shows_the_column_text_and_the_next_digit_starts_a_new_entry)
{
    con.push_text("14");
    con.push_key("F1");
    EXPECT_FALSE(run(edit_vfo));
    // From the bottom: main screen, VFO editor, help.
    EXPECT_EQ(window_stack(), "35 14 16");
    EXPECT_EQ(wrow(WIN_HELP, 1), "  Enter a frequency between .1 and 2000 MHz.");
    EXPECT_EQ(wrow(WIN_HELP, 12), "  Use arrow keys, ENTER, TAB, SHIFT/TAB to move around.");
    EXPECT_EQ(wrow(WIN_HELP, 13), "  ESCAPE will save and return to the main screen.");
    cleanup();
    open_window(main_window_def());
    std::memset(&x10.vfo[0], 0, sizeof x10.vfo[0]);
    con.push_text("14");
    // The x only closes the help and is not taken as input. The 5 then begins afresh, giving 5 MHz
    // (500000) rather than 145 MHz.
    push({"F1", "x"});
    con.push_text("5");
    EXPECT_FALSE(run(edit_vfo));
    EXPECT_EQ(window_stack(), "35 14");
    EXPECT_EQ(vfo_freq(0), 500000u);
    EXPECT_EQ(wtext(W, 8, 2, 3), std::string("5") + char(MARK) + ' ');
}

TEST_F(vfo_editor_test, with_rir10t_a_cellular_frequency_becomes_0_1_mhz)
{
    // 830 MHz is replaced by 0.1 MHz (10000 units), while 850 MHz is stored as typed.
    rir10t = 1;
    EXPECT_FALSE(edit("830"));
    EXPECT_EQ(vfo_freq(0), 10000u);
    cleanup();
    open_window(main_window_def());
    EXPECT_FALSE(edit("850"));
    EXPECT_EQ(vfo_freq(0), 85000000u);
}

TEST_F(vfo_editor_test, esc_and_f10_leave_and_the_main_screen_shows_the_new_vfo)
{
    for (const char* leave : {"Esc", "F10"}) {
        // Clears the previous pass, otherwise Space would take the mode of VFO B from 1 to 2 the
        // second time.
        std::memset(&x10.vfo, 0, sizeof x10.vfo);
        con.push_text("145.5");
        EXPECT_TRUE(run(edit_vfo, {"Down", "Right", "Space", leave})) << leave;
        EXPECT_EQ(window_stack(), "35");
        EXPECT_EQ(vfo_freq(0), 14550000u);
        EXPECT_EQ(x10.vfo[1].mode, 1);
        EXPECT_EQ(mtext(40, maxdispy - 6, 28), "VFO A   145.5000  All   Auto");
        EXPECT_EQ(mtext(40, maxdispy - 5, 28), "VFO B     0.0000  AM    Auto");
    }
}

}  // namespace
