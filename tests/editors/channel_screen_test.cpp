
/*
 * Draws the main window from a prepared image and reads back characters and colours cell by cell.
 * setup_screen() paints the frame, the panels and the menu bar, while the channel rows, the banner
 * and the highlighting have functions of their own, which the tests call directly. Drawing takes
 * its data from x10 and from globals such as infspc and maxdispy, so the tests set those first and
 * then draw. Panel positions are counted up from maxdispy, which lets one set of expectations
 * serve both line counts.
 */
#include "editors/channel_screen.h"
#include "listops/pmr_list.h"
#include "tests/editors/editor_fixture.h"

namespace {

using channel_screen_test = editor_test;

// Screen cells, absolute (the fixture's own readers are the main window's).
uint8_t sattr(int x, int y) { return headless_screen_test::attr(x, y); }
std::string stext(int x, int y, int len) { return headless_screen_test::text(x, y, len); }

TEST_F(channel_screen_test, frame_and_panels_sit_where_each_line_count_puts_them)
{
    for (int fifty : {0, 1}) {
        // The old windows are closed before the line count changes, and the main window is opened
        // after the video mode is set, so that it is built for the new height.
        cleanup();
        set_channel_screen_lines(fifty);
        set_video_mode();
        open_window(main_window_def());
        setup_screen();
        SCOPED_TRACE(fifty ? "50 lines" : "25 lines");
        const int m = maxdispy;

        EXPECT_EQ(wtext(0, 0, 67), "BK:CH CHAN  FREQUENCY  MODE  STEP     SKIP   AS    AM    ATT  LABEL");
        EXPECT_EQ(attr(0, 0), 26);
        for (int x = 0; x <= 77; x++)
            ASSERT_EQ(chr(x, m - 8), 205) << x;
        EXPECT_EQ(attr(0, m - 8), 30);
        for (int r = m - 6; r <= m - 4; r++) {
            EXPECT_EQ(chr(1, r), '[');
            EXPECT_EQ(chr(14, r), ']');
        }
        EXPECT_EQ(wtext(24, m - 6, 12), "   RIR10.DAT");
        // The name is right-aligned in 12 cells, so the nine characters of RIR10.DAT begin three
        // columns in.
        EXPECT_EQ(attr(24 + 3, m - 6), 31);
        EXPECT_EQ(wtext(40, m - 6, 5), "VFO A");
        EXPECT_EQ(wtext(40, m - 5, 5), "VFO B");
        EXPECT_EQ(wtext(22, m - 4, 22), "Interface Status: Idle");
        EXPECT_EQ(attr(22, m - 4), 30);
        EXPECT_EQ(attr(40, m - 4), 31);
        EXPECT_EQ(wtext(1, m - 2, 18), "0000 Channels Used");
        EXPECT_EQ(attr(1, m - 2), 31);
        EXPECT_EQ(attr(6, m - 2), 30);
        EXPECT_EQ(wtext(23, m - 2, 29), "0000 PMS Scan Pass Slots Used");
        EXPECT_EQ(wtext(55, m - 2, 22), "0000 - 0039 Sort limit");
        EXPECT_EQ(attr(55, m - 2), 31);
        EXPECT_EQ(attr(60, m - 2), 30);
        EXPECT_EQ(attr(62, m - 2), 31);
        EXPECT_EQ(attr(67, m - 2), 30);

        // The menu bar on the top border row.
        EXPECT_EQ(stext(1, 0, 19), "FILE   EDIT   RADIO");
        EXPECT_EQ(stext(60, 0, 10), "Using COM2");
        EXPECT_EQ(stext(72, 0, 7), "F1=HELP");
        EXPECT_EQ(sattr(1, 0), 62);
        EXPECT_EQ(sattr(0, 0), 63);
        EXPECT_EQ(sattr(79, 0), 63);
        EXPECT_EQ(tcolor, 30);
    }
}

TEST_F(channel_screen_test, rows_show_name_data_and_the_colour_of_their_state)
{
    // Membership in the PMR list outranks the in-use state: 400 and 401 both get colour 26, though
    // one is in use and the other is not. Outside the list, used channels get 31 and unused ones
    // 29. An unused channel hides its frequency but still shows its other cells.
    set_channel(0, 14550000, 1, 5, FLAG_INUSE | FLAG_SKIP | FLAG_ATT, "ABC");
    set_channel(1, 43300000, 2, 9, 0, "UNUSED");
    set_channel(1199, 200000000, 7, 21, FLAG_INUSE | FLAG_AUTOSTEP | FLAG_AUTOMODE, "12345678");
    set_channel(400, 10000, 3, 0, FLAG_INUSE, "");
    set_channel(401, 10000, 3, 0, 0, "");
    set_channel(2, 0xFFFFFFFF, 1, 5, FLAG_INUSE, "FROMFILE");   // only a file holds it
    sort_pmr();                       // the all-zero list names A0-00 everywhere: empty it
    for (int s = 1; s <= 100; s++)
        x10.pmrdata[s].bank[0] = x10.pmrdata[s].bank[1] = 0xFF;
    sort_pmr();
    add_to_pmr(400);
    add_to_pmr(401);

    struct {
        int chan;
        const char* cells[9];     // name, then the eight columns
        uint8_t colour;
    } cases[] = {
        {0, {"A0:00 0000", " 145.5000", "AM  ", "5 KHz   ", "Yes", "No ", "No ", "Yes", "ABC     "}, 31},
        {1, {"A0:01 0001", "         ", "NFM ", "12.5 KHz", "No ", "No ", "No ", "No ", "UNUSED  "}, 29},
        {1199, {"C9:39 1199", "2000.0000", "Auto", "Auto    ", "No ", "Yes", "Yes", "No ", "12345678"}, 31},
        {400, {"B0:00 0400", "   0.1000", "WFM ", "Auto    ", "No ", "No ", "No ", "No ", "        "}, 26},
        {401, {"B0:01 0401", "         ", "WFM ", "Auto    ", "No ", "No ", "No ", "No ", "        "}, 26},
        {2, {"A0:02 0002", ">9999.999", "AM  ", "5 KHz   ", "No ", "No ", "No ", "No ", "FROMFILE"}, 31},
    };
    // Every case is drawn on the same row, so a cell that failed to overwrite the longer text of
    // the case before would show up.
    for (auto& c : cases) {
        display_channel(c.chan, 3);
        EXPECT_EQ(wtext(0, 4, 10), c.cells[0]) << c.chan;
        for (int col = 0; col < NUM_COLUMNS; col++)
            EXPECT_EQ(cell(col, 3), c.cells[col + 1]) << c.chan << " column " << col;
        EXPECT_EQ(attr(0, 4), 30) << c.chan;        // the name in colour 0
        EXPECT_EQ(attr(10, 4), c.colour) << c.chan;
        EXPECT_EQ(attr(69, 4), c.colour) << c.chan;
    }
    // Between the cells only blanks: the row is exactly 70 characters.
    display_channel(1, 3);
    // Channel 1 is not in use, so its blank frequency cell joins the gaps around it and the 13
    // columns after the name are empty.
    EXPECT_EQ(row(3).substr(10, 13), std::string(13, ' '));
    EXPECT_EQ(chr(70, 4), ' ');
    display_channel(2, 3);
    // Channel 2 has the overlong frequency and a full label, which ends in column 69; nothing may
    // spill into column 70, where the label editor puts its mark.
    EXPECT_EQ(chr(70, 4), ' ');
}

TEST_F(channel_screen_test, bank_view_shows_consecutive_channels_from_the_first_given)
{
    // A bank has 40 channels and a letter ten banks, so 425 is B0:25, and 15 rows on the window
    // end at 439. For scrolling, 1160 + 3 gives 1163, which is C9:03.
    show_channel_bank(400 + 25);
    EXPECT_EQ(wtext(0, 1, 10), "B0:25 0425");
    EXPECT_EQ(wtext(0, 15, 10), "B0:39 0439");
    scroll_channel_bank(3, 1160, 4);
    EXPECT_EQ(wtext(0, 1, 10), "C9:03 1163");
}

TEST_F(channel_screen_test, data_file_name_is_upper_cased_on_screen_only_and_never_overruns)
{
    struct {
        const char* name;
        const char* shown;
    } cases[] = {
        {"rir10.dat", "   RIR10.DAT"},
        {"Mixed13Chars1", "MIXED13CHARS1"},
        {"/home/user/radio/my_scanner.dat", "..._SCANNER.DAT"},
    };
    // Names up to 12 characters are right-aligned and one of 13 still fits. The long path is cut
    // to three dots and its last 12 characters, 15 cells in all, which leaves column 39 free
    // before the VFO panel.
    for (auto& c : cases) {
        std::snprintf(infspc, sizeof infspc, "%s", c.name);
        setup_screen();
        std::string shown = wtext(24, maxdispy - 6, 15);
        // Trailing blanks are cut so that names of different lengths compare directly. If all
        // cells were blank, npos + 1 wraps to 0 and the string becomes empty.
        shown.erase(shown.find_last_not_of(' ') + 1);
        EXPECT_EQ(shown, c.shown) << c.name;
        EXPECT_STREQ(infspc, c.name);
        EXPECT_EQ(wtext(40, maxdispy - 6, 5), "VFO A") << c.name;
        EXPECT_EQ(chr(39, maxdispy - 6), ' ') << c.name;
    }
}

TEST_F(channel_screen_test, vfo_banner_and_scan_pass_panels_follow_the_image)
{
    insert_freq(x10.vfo[0].freq, 14550000);
    x10.vfo[0].mode = 2;
    x10.vfo[0].step = 9;
    insert_freq(x10.vfo[1].freq, 1000000000);   // 10,000 MHz: from a file only
    x10.vfo[1].mode = 200;           // no text: stays visible as question marks
    x10.vfo[1].step = 0;
    // The panel shows the sum of the scan pass pointers, here 12 + 49 = 61.
    x10.pms[0].lastpointer = 12;
    x10.pms[19].lastpointer = 49;
    std::memcpy(x10.bannerdata, "FIRST LINE..SECOND LINE.THIRD LINE..", 36);
    setup_screen();
    show_banner();
    EXPECT_EQ(wtext(47, maxdispy - 6, 25), " 145.5000  NFM   12.5 KHz");
    EXPECT_EQ(wtext(47, maxdispy - 5, 26), ">9999.999  ????  Auto     ");
    EXPECT_EQ(wtext(23, maxdispy - 2, 4), "0061");
    EXPECT_EQ(wtext(2, maxdispy - 6, 12), "FIRST LINE..");
    EXPECT_EQ(wtext(2, maxdispy - 4, 12), "THIRD LINE..");
    EXPECT_EQ(attr(2, maxdispy - 6), 31);

    // A shorter banner leaves nothing of the longer one behind.
    std::memset(x10.bannerdata, 0, 36);
    // Byte 12 is the start of the second line, and the zero bytes around the text must be drawn as
    // blanks within the brackets.
    std::memcpy(x10.bannerdata + 12, "HI", 2);
    show_banner();
    EXPECT_EQ(wtext(2, maxdispy - 6, 12), "            ");
    EXPECT_EQ(wtext(2, maxdispy - 5, 12), "HI          ");
    EXPECT_EQ(chr(14, maxdispy - 5), ']');
}

TEST_F(channel_screen_test, cell_attributes_change_and_characters_stay)
{
    set_channel(5, 14550000);
    // With the list empty, channel 5 gets the plain in-use colour 31, which the checks beside the
    // cell rely on.
    for (int slot = 1; slot <= 100; slot++)
        x10.pmrdata[slot].bank[0] = x10.pmrdata[slot].bank[1] = 0xFF;
    display_channel(5, 0);
    const std::string before = row(0);
    struct {
        void (*fn)(int, int, int);
        uint8_t cell_attr;
        int16_t tcolor_after;
    } cases[] = {
        {hilite_cell, 12, 31},
        {unhilite_cell, 31, 12},
    };
    // The order of the cases matters: the second undoes the highlight the first one left. The cell
    // covers columns 12 to 20, so 11 and 21 show that neither edge is overrun.
    for (auto& c : cases) {
        c.fn(12, 1, 9);
        for (int x = 12; x < 21; x++)
            EXPECT_EQ(attr(x, 1), c.cell_attr) << x;
        EXPECT_EQ(attr(11, 1), 31);
        EXPECT_EQ(attr(21, 1), 31);
        EXPECT_EQ(tcolor, c.tcolor_after);
        EXPECT_EQ(row(0), before);
    }
    // 77 is a value none of the calls above leaves in tcolor, so it shows that normalize_cell
    // colours the cell without touching tcolor, unlike the other two.
    tcolor = 77;
    normalize_cell(12, 1, 9);
    EXPECT_EQ(attr(12, 1), 30);
    EXPECT_EQ(tcolor, 77);
}

}  // namespace
