/*
 * Checks what the section views draw from known bytes in the image x10, by reading text and
 * colours back from the screen. The tests set fields of x10, then run an editor with few or no
 * keys or call a display function directly, and compare rows and cells of the window. A run that
 * gets no Esc returns false and leaves the editor's window open, which is why its contents can
 * still be read afterwards. Sorting of the pass banks is checked on the image alone.
 */
#include "editors/section_editors.h"
#include "editors/section_views.h"

#include "listops/pmr_list.h"
#include "tests/editors/dialog_screen.h"

namespace {

using section_views_test = dialog_screen;

// A text expected from column x of row y on. Blanks at its end count, so "Busy " also checks that
// the cell is padded and keeps no rest of a longer value.
struct cell_text {
    int x, y;
    const char* text;
};

// Reads just as many characters as each text has, so nothing to the right of its last character is
// checked.
void expect_cells(int window, std::initializer_list<cell_text> cells, const char* what)
{
    for (const cell_text& c : cells)
        EXPECT_EQ(dialog_screen::wtext(window, c.x, c.y, int(std::strlen(c.text))), c.text)
            << what << " at " << c.x << "," << c.y;
}

TEST_F(section_views_test, system_view_of_an_all_zero_image)
{
    EXPECT_FALSE(run(edit_system));
    EXPECT_EQ(window_stack(), "35 24");
    EXPECT_EQ(wrow(WIN_SYSTEM, 0).substr(0, 9), " ON Timer");
    EXPECT_EQ(wattr(WIN_SYSTEM, 1, 0), wcolor(WIN_SYSTEM, WD_COLOR1));
    EXPECT_EQ(wattr(WIN_SYSTEM, 31, 0), wcolor(WIN_SYSTEM, WD_COLOR0));
    // Zero does not mean off for every switch: the beep bit is set for off, so an empty byte shows
    // the beep On but the clock and battery saver Off.
    expect_cells(WIN_SYSTEM,
                 {{10, 0, "0000"}, {10, 1, "0000"}, {10, 2, "Busy "}, {10, 3, "Busy "},
                  {31, 0, "Off"}, {31, 1, "On "}, {31, 2, "Off"}, {31, 3, "All "},
                  {45, 0, "Off"}, {45, 1, "00"}, {45, 2, "00"}, {45, 3, "00"},
                  {62, 0, "Beginner"}, {62, 2, "1/2x  "}, {62, 3, "Japanese"}},
                 "all zero");
    // A channel scope of 0 has no set bit: an unknown code, shown as such.
    expect_cells(WIN_SYSTEM, {{62, 1, "??????????"}}, "all zero");
}

TEST_F(section_views_test, system_view_decodes_every_value)
{
    system_rec& s = x10.systembits;
    // An hour byte of 0xFF shows as Off. Otherwise hour and minute are plain binary numbers: 23
    // and 5 below give 2305.
    s.ontimer[0] = 0xFF;
    s.offtimer[0] = 23;
    s.offtimer[1] = 5;
    s.slevel = 0xFB;             // only bits 0 to 2: 3
    s.lcd = 12;
    s.memsel = 2;
    s.optionlevel = 7;
    s.prio = 0x10 | 0x04 | 0x08 | 0x01;   // priority Stop, scan Timer, skip on, expert
    s.clock = 0x80 | 0x02 | 0x01 | 0x20;  // clock on, beep off, battery on, English
    // The low three bits hold the scope as a single set bit, and bits 4 to 6 hold the
    // magnification as a number: 0x24 has scope 4 and magnification 2.
    s.channelscope = 0x24;                // continuous, 2x
    open_window(WIN_SYSTEM);
    display_system();
    expect_cells(WIN_SYSTEM,
                 {{10, 0, "Off"}, {10, 1, "2305"}, {10, 2, "Stop "}, {10, 3, "Timer"},
                  {31, 0, "On "}, {31, 1, "Off"}, {31, 2, "On "}, {31, 3, "NFM "},
                  {45, 0, "On "}, {45, 1, "03"}, {45, 2, "12"}, {45, 3, "07"},
                  {62, 0, "Expert  "}, {62, 1, "Continuous"}, {62, 2, "2x    "}, {62, 3, "English "}},
                 "set");
}

TEST_F(section_views_test, pms_view_shows_all_twenty_ranges_in_either_line_mode)
{
    pms_rec& p0 = x10.pms[0];
    // Frequencies are stored in units of 10 Hz, so 14400000 is shown as 144.0000 MHz.
    insert_freq(p0.lowfreq, 14400000);
    insert_freq(p0.highfreq, 14600000);
    p0.mode = 2;
    p0.step = 9;
    p0.flags = FLAG_AUTOSTEP | FLAG_ATT;
    std::memcpy(p0.label, "2M BAND", 7);
    pms_rec& p19 = x10.pms[19];
    insert_freq(p19.lowfreq, 10000);
    insert_freq(p19.highfreq, 1000000000);   // 10,000 MHz: only from a file
    std::memcpy(p19.label, "ABCDEFGH", 8);

    // The line mode decides both windows on the stack: main screen 1 under WIN_PMS50 with fifty
    // lines, 35 under WIN_PMS25 otherwise.
    for (int fifty : {0, 1}) {
        reopen_in_line_mode(fifty);
        EXPECT_FALSE(run(edit_pms));
        const int w = fifty ? WIN_PMS50 : WIN_PMS25;
        EXPECT_EQ(window_stack(), std::string(fifty ? "1 " : "35 ") + std::to_string(w));
        EXPECT_EQ(wrow(w, 0), "");
        EXPECT_EQ(wrow(w, 1),
                  " P0   144.0000   146.0000  NFM   12.5 KHz  Yes No  Yes   2M BAND     ScanPass");
        EXPECT_EQ(wattr(w, 1, 1), wcolor(w, WD_COLOR1));
        EXPECT_EQ(wattr(w, 16, 1), wcolor(w, WD_COLOR0));
        // Row 0 is blank, so range n stands on row n + 1. The second ten ranges take a small p:
        // range 10 is p0 on row 11, range 19 is p9 on row 20.
        EXPECT_EQ(wrow(w, 11).substr(0, 3), " p0");
        EXPECT_EQ(wrow(w, 20),
                  " p9     0.1000  >9999.999  All   Auto      No  No  No    ABCDEFGH    ScanPass");
    }
}

TEST_F(section_views_test, pms_editor_closes_on_esc_and_refreshes_the_pass_counter)
{
    // The counter adds up lastpointer over the ranges, one from each half here: 7 + 5 gives 0012.
    x10.pms[3].lastpointer = 7;
    x10.pms[12].lastpointer = 5;
    EXPECT_TRUE(run(edit_pms, {"Esc"}));
    EXPECT_EQ(window_stack(), "35");
    EXPECT_EQ(mtext(23, maxdispy - 2, 4), "0012");
}

TEST_F(section_views_test, bandplan_view_shows_the_first_twenty_entries)
{
    insert_freq(x10.bandplan[0].lowfreq, 10000);
    x10.bandplan[0].mode = 1;
    x10.bandplan[0].step = 8;
    insert_freq(x10.bandplan[19].lowfreq, 14400000);
    x10.bandplan[19].mode = 2;
    x10.bandplan[19].step = 9;
    EXPECT_FALSE(run(edit_bandplan));
    EXPECT_EQ(window_stack(), "35 12");
    EXPECT_EQ(wrow(WIN_BANDPLAN, 1), "  000     0.1000  AM    10 KHz");
    EXPECT_EQ(wrow(WIN_BANDPLAN, 20), "  019   144.0000  NFM   12.5 KHz");
    EXPECT_EQ(wattr(WIN_BANDPLAN, 2, 1), wcolor(WIN_BANDPLAN, WD_COLOR1));
    EXPECT_EQ(wattr(WIN_BANDPLAN, 18, 1), wcolor(WIN_BANDPLAN, WD_COLOR0));
    // A later page lands on the same rows.
    display_bandplan(40);
    // The argument is the first entry of the page, so entry 40 takes row 1, where 000 stood
    // before.
    EXPECT_EQ(wrow(WIN_BANDPLAN, 1).substr(0, 5), "  040");
}

TEST_F(section_views_test, pmr_view_runs_down_the_columns)
{
    // An all-zero list names A0-00 everywhere.
    EXPECT_FALSE(run(edit_pmr));
    EXPECT_EQ(window_stack(), "35 25");
    EXPECT_EQ(wtext(WIN_PMRDATA, 4, 0, 5), "A0-00");
    EXPECT_EQ(wtext(WIN_PMRDATA, 44, 19, 5), "A0-00");
    EXPECT_EQ(wattr(WIN_PMRDATA, 14, 0), wcolor(WIN_PMRDATA, WD_COLOR0));
    // The first run left its window open, so the main screen must stand alone again before the
    // editor is run a second time.
    cleanup();
    open_window(main_window_def());

    for (int i = 0; i <= NUM_PMR; i++)
        x10.pmrdata[i] = pmr_entry{{0xFF, 0xFF}};
    x10.pmrdata[0] = pmr_entry{{0, 0}};
    // A bank letter spans 400 channels, ten banks of 40. 447 is 400 + 1 * 40 + 7, hence B1-07, and
    // 1199 is 800 + 9 * 40 + 39, hence C9-39.
    add_to_pmr(0);        // A0-00
    add_to_pmr(447);      // B1-07
    add_to_pmr(1199);     // C9-39
    EXPECT_FALSE(run(edit_pmr));
    // An entry of two 0xFF bytes shows as **-**. The order runs down 20 rows before it moves to
    // the next column, so the three channels stand below each other at x 4.
    expect_cells(WIN_PMRDATA, {{4, 0, "A0-00"}, {4, 1, "B1-07"}, {4, 2, "C9-39"}, {4, 3, "**-**"},
                               {14, 0, "**-**"}, {44, 19, "**-**"}},
                 "three");
}

TEST_F(section_views_test, sort_pmspass_compacts_a_bank)
{
    auto set = [](int slot, uint32_t f) { insert_freq(x10.pmspass[slot].freq, f); };
    auto get = [](int slot) { return get_long_freq(x10.pmspass[slot].freq); };
    // Bank 2: 5, 0, 3 and zeros.
    set(100, 5);
    set(102, 3);
    set(150, 77);             // bank 3 is not touched
    // A bank has 50 slots, so bank 2 is slots 100 to 149. The result is the number of slots in
    // use; they move to the front in rising order and the zeros go behind them.
    EXPECT_EQ(sort_pmspass(2), 2);
    EXPECT_EQ(get(100), 3u);
    EXPECT_EQ(get(101), 5u);
    for (int s = 102; s < 150; s++)
        EXPECT_EQ(get(s), 0u) << s;
    EXPECT_EQ(get(150), 77u);

    // A full bank counts all fifty, sorted as unsigned values.
    for (int s = 0; s < 50; s++)
        set(s, s == 0 ? 0xF0000000u : uint32_t(100 - s));
    // Slots 1 to 49 held 99 down to 51, so 51 comes first. 0xF0000000 must end up last; compared
    // as a signed number it would be negative and come first.
    EXPECT_EQ(sort_pmspass(0), 50);
    EXPECT_EQ(get(0), 51u);
    EXPECT_EQ(get(48), 99u);
    EXPECT_EQ(get(49), 0xF0000000u);

    // Bank 19 is the last one and empty. 20 is past the end and must give 0 as well.
    EXPECT_EQ(sort_pmspass(19), 0);
    EXPECT_EQ(sort_pmspass(20), 0);
}

TEST_F(section_views_test, pass_bank_title_and_slots)
{
    std::memcpy(x10.pms[13].label, "AIR", 3);
    insert_freq(x10.pmspass[13 * 50 + 49].freq, 11850000);
    open_window(37);
    // Takes a slot number, not a bank number: slot 650 belongs to bank 13, which is titled p3.
    display_pmspass_bank_label(13 * 50);
    EXPECT_EQ(wrow(37, 0), " p3:        AIR");
    EXPECT_EQ(wattr(37, 1, 0), 26);
    // Starts at slot 695, the bank's 45. The rows number the slots within the bank, so slot 699
    // appears as 49 on row 5.
    scroll_pmspass_bank(13 * 50 + 45, 2, 4, 4);
    EXPECT_EQ(wrow(37, 1), " 45:     0.0000");
    EXPECT_EQ(wrow(37, 5), " 49:   118.5000");
    EXPECT_EQ(wattr(37, 1, 5), wcolor(37, WD_COLOR0));
}

}  // namespace
