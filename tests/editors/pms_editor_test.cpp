/*
 * Drives the PMS range editor, and the scan pass list that Enter opens from it, with scripted
 * keys. Range edits are compared with an image changed by hand, so a stray byte fails as well as a
 * missing one; pass list edits are read back slot by slot. Typed values reach the image at once,
 * while sorting, counting and the questions about odd values come with Esc. A script without a
 * closing Esc therefore shows the state before those steps.
 */
#include "editors/section_views.h"
#include "tests/editors/section_editor_fixture.h"

namespace {

constexpr int W = WIN_PMS25;
constexpr int P = WIN_PASS25;
constexpr const char* PMS = "000001000";
constexpr const char* NONE = "000000000";

class pms_editor_test : public section_editor_test {
protected:
    void prepare() override
    {
        pms_rec& p0 = x10.pms[0];
        // Frequencies are held in units of 10 Hz: 14400000 is 144 MHz.
        insert_freq(p0.lowfreq, 14400000);
        insert_freq(p0.highfreq, 14600000);
        p0.mode = 2;
        p0.step = 9;
        p0.flags = 0x7F;        // AS and AM on, ATT off, bits 0..4 kept
        std::memcpy(p0.label, "2M\0\0\0\0\0\0", 8);
        std::memcpy(x10.pms[1].label, "********", 8);
        // Starting from 0 lets the later checks tell a count written on leaving a pass list from
        // one that was there before.
        for (pms_rec& p : x10.pms)
            p.lastpointer = 0;
        // Pass banks 0 and 1 unused; bank 2: 145, unused, 120, then unused.
        for (int s = 0; s < 3 * PASS_PER_BANK; s++)
            insert_freq(x10.pmspass[s].freq, 0);
        insert_freq(x10.pmspass[100].freq, 14500000);
        insert_freq(x10.pmspass[102].freq, 12000000);
    }
    // The pass lists lie end to end in one array, 50 slots to a bank, so slot 0 of bank 2 is entry
    // 100.
    static uint32_t pass(int bank, int slot) { return get_long_freq(x10.pmspass[bank * PASS_PER_BANK + slot].freq); }
};

TEST_F(pms_editor_test, range_edits_land_in_their_bytes)
{
    // A null change means the image must stay as it was and no section be flagged. From flags
    // 0x7F, changing the mode by hand clears bit 6 (0x3F), changing the step clears bit 5 (0x5F),
    // and ATT on sets bit 7 (0xFF). Left from the first column wraps to the ScanPass text, so two
    // Lefts reach the label and three reach ATT.
    struct {
        const char* keys;
        void (*change)(radio_image&);
    } cases[] = {
        {"'118", [](radio_image& x) { insert_freq(x.pms[0].lowfreq, 11800000); }},
        {"Right '137 Left", [](radio_image& x) { insert_freq(x.pms[0].highfreq, 13700000); }},
        {"Right '0.0", nullptr},           // never in range, nothing stored
        {"Right Right Space",             // like the channel table: SPACE turns the automatic mode off
         [](radio_image& x) { x.pms[0].mode = 3; x.pms[0].flags = 0x3F; }},
        {"Right Right 'w", [](radio_image& x) { x.pms[0].mode = 3; }},
        {"Right Right Right Space", [](radio_image& x) { x.pms[0].step = 10; x.pms[0].flags = 0x5F; }},
        {"Right Right Right Right Space", [](radio_image& x) { x.pms[0].flags = 0x5F; }},
        {"Tab Tab Tab Tab Tab 'n", [](radio_image& x) { x.pms[0].flags = 0x3F; }},
        {"Left Left Left 'y", [](radio_image& x) { x.pms[0].flags = 0xFF; }},
        {"Left Left 'X", [](radio_image& x) { x.pms[0].label[2] = 'X'; }},
        {"Left Left Backspace Backspace 'AIR Down",
         [](radio_image& x) { std::memcpy(x.pms[0].label, "AIR     ", 8); }},
        {"Down Left Left 'Q", [](radio_image& x) { std::memcpy(x.pms[1].label, "Q\0\0\0\0\0\0\0", 8); }},
        {"Down Left Left", nullptr},       // passing over a label leaves it alone
        {"Up '7", [](radio_image& x) { insert_freq(x.pms[19].lowfreq, 700000); }},
        {"Left Space 'x", nullptr},        // the ScanPass text
    };
    for (auto& c : cases) {
        restart();
        expect_edit(edit_pms, c.keys, c.change, false, c.change ? PMS : NONE);
    }
}

TEST_F(pms_editor_test, the_view_row_follows_and_the_help_names_the_scan_edge)
{
    EXPECT_FALSE(edit(edit_pms, ""));
    EXPECT_EQ(wbottom(W, 63), "Enter a frequency between .1 and 2000MHz for the LOW Scan Edge.");
    restart();
    EXPECT_FALSE(edit(edit_pms, "'118.5 Right"));
    EXPECT_EQ(wrow(W, 1), " P0   118.5000   146.0000  NFM   12.5 KHz  Yes Yes No    2M          ScanPass");
    EXPECT_EQ(wbottom(W, 64), "Enter a frequency between .1 and 2000MHz for the HIGH Scan Edge.");
    restart();
    // While a label is being typed, a char(17) mark follows its text and the bytes behind it stay
    // zero. Moving off the field removes the mark and pads an edited label with blanks, which is
    // why the AIR case above ends in Down and expects five blanks.
    EXPECT_FALSE(edit(edit_pms, "Left Left 'Z"));
    EXPECT_EQ(wtext(W, 57, 1, 4), std::string("2MZ") + char(17));
    restart();
    EXPECT_FALSE(edit(edit_pms, "Left Left 'Z Right"));
    EXPECT_EQ(wbottom(W, 57), "Press ENTER to edit the PMS Scan Pass List for this bank.");
    EXPECT_EQ(wtext(W, 57, 1, 9), "2MZ      ");
    restart();
    EXPECT_FALSE(edit(edit_pms, "Left F1"));
    EXPECT_EQ(window_stack(), "35 36 16");     // the ScanPass text tells what ENTER opens
    EXPECT_EQ(wrow(WIN_HELP, 1), "  Each PMS range has a scan pass list: up to 50");
    for (const char* help : {"F1", "ALT-K"}) {
        restart();
        EXPECT_FALSE(edit(edit_pms, help));
        EXPECT_EQ(window_stack(), "35 36 16") << help;
        EXPECT_EQ(wrow(WIN_HELP, 2), "  as the LOWER EDGE freqency of the PMS Scan.") << help;
    }
}

TEST_F(pms_editor_test, enter_opens_the_pass_list_which_is_sorted_and_counted_on_leaving)
{
    EXPECT_FALSE(edit(edit_pms, "Down Down Enter"));
    EXPECT_EQ(window_stack(), "35 36 37");
    EXPECT_EQ(wrow(P, 0).substr(0, 4), " P2:");
    EXPECT_EQ(wrow(P, 1), "  0:   145.0000");
    EXPECT_EQ(wrow(P, 3), "  2:   120.0000");
    EXPECT_EQ(wbottom(P, 9), "PGUP/PGDN");
    // F1 tells what SPACE does to a slot and what closing does to the list.
    restart();
    EXPECT_FALSE(edit(edit_pms, "Enter F1"));
    EXPECT_EQ(window_stack(), "35 36 37 16");
    EXPECT_EQ(wrow(WIN_HELP, 1), "  Enter a frequency between .1 and 2000 MHz.");
    EXPECT_EQ(wrow(WIN_HELP, 5), "  SPACE clears the slot. PGUP/PGDN show the previous");
    EXPECT_EQ(wrow(WIN_HELP, 8), "  When the list is closed, it is sorted and its blanks");
    // A slot typed, one cleared with SPACE, one on the next page.
    const char* typing = "Down Down Enter '433 Down Down Space PageDn";
    restart();
    EXPECT_FALSE(edit(edit_pms, typing));
    EXPECT_EQ(wrow(P, 1), " 15:     0.0000");
    EXPECT_EQ(wrow(P, 3), " 17:     0.0000");
    restart();
    // PageDn keeps the cursor's row: from slot 2 it goes 15 slots on to slot 17, where 50 MHz
    // lands. The list is still open, so 433 MHz is in slot 0 and the gaps remain.
    EXPECT_FALSE(edit(edit_pms, std::string(typing) + " '50"));
    EXPECT_EQ(pass(2, 0), 43300000u);
    EXPECT_EQ(pass(2, 2), 0u);
    EXPECT_EQ(pass(2, 17), 5000000u);
    restart();
    // Closing sorts upwards and moves the blanks to the end: 433 in slot 0 and 50 in slot 17
    // become 50, 433, and lastpointer holds the count, 2.
    EXPECT_FALSE(edit(edit_pms, std::string(typing) + " '50 Esc 'y"));    // 433 MHz lies outside P2
    EXPECT_EQ(window_stack(), "35 36");
    EXPECT_EQ(pass(2, 0), 5000000u);
    EXPECT_EQ(pass(2, 1), 43300000u);
    for (int s = 2; s < PASS_PER_BANK; s++)
        EXPECT_EQ(pass(2, s), 0u) << s;
    EXPECT_EQ(x10.pms[2].lastpointer, 2);
    EXPECT_EQ(flags(), PMS);
    restart();
    EXPECT_TRUE(edit(edit_pms, std::string(typing) + " '50 Esc 'y Esc 'y"));
    EXPECT_EQ(mtext(23, maxdispy - 2, 4), "0002");
}

TEST_F(pms_editor_test, an_unedited_pass_list_is_left_as_it_was)
{
    // Bank 2 has a blank between 145 and 120 and a lastpointer of 0, so sorting or counting on a
    // mere look would show up as a change.
    expect_edit(edit_pms, "Down Down Enter Down PageDn Esc 'y Esc 'y", nullptr, true, NONE);
}

TEST_F(pms_editor_test, pass_list_pages_end_at_slot_49_in_either_line_mode)
{
    for (int fifty : {0, 1}) {
        reopen_in_line_mode(fifty);
        const int w = fifty ? WIN_PASS50 : WIN_PASS25;
        const int page = fifty ? 25 : 15;
        // The image is set up anew for each line mode; otherwise the 1 MHz slot and the count left
        // by the first round could satisfy the checks of the second.
        fill_image();
        prepare();
        EXPECT_FALSE(edit(edit_pms, "Enter End"));
        EXPECT_EQ(window_stack(), std::string(fifty ? "1 5 " : "35 36 ") + std::to_string(w));
        // Pages start at multiples of the page size. With 15 lines the last page starts at slot
        // 45, slot 49 is on row 5 and row 6 must be blank; with 25 it starts at 25 and slot 49
        // fills the last row, so there is no blank row to check.
        const int top = 49 - 49 % page;
        EXPECT_EQ(wrow(w, 1).substr(0, 4), ' ' + std::to_string(top) + ":");
        EXPECT_EQ(wrow(w, 49 - top + 1).substr(0, 4), " 49:");
        if (49 - top + 1 < page) {
            EXPECT_EQ(wrow(w, 49 - top + 2), "");
        }
        EXPECT_EQ(wattr(w, 6, 49 - top + 1), wcolor(w, WD_COLOR2));
        cleanup();
        open_window(main_window_def());
        // The 1 MHz is typed into slot 49 and found in slot 0, because closing the list packs it
        // to the front.
        EXPECT_TRUE(edit(edit_pms, "Enter End PageUp Home Up '1 Esc 'y Esc 'y"));    // Up from slot 0 is slot 49
        EXPECT_EQ(get_long_freq(x10.pmspass[0].freq), 100000u);
        EXPECT_EQ(x10.pms[0].lastpointer, 1);
    }
}

}  // namespace

namespace {

// Ranges that are all in order and empty pass lists, but for the one slot
// the test types outside its range.
class pms_kept_test : public pms_editor_test {
protected:
    void prepare() override
    {
        // The base image comes first, since it puts 145 and 120 MHz into bank 2; the loops below
        // then set each range to 100 - 200 MHz and empty every slot.
        pms_editor_test::prepare();
        for (pms_rec& p : x10.pms) {
            insert_freq(p.lowfreq, 10000000);
            insert_freq(p.highfreq, 20000000);
        }
        for (int s = 0; s < NUM_PMS * PASS_PER_BANK; s++)
            insert_freq(x10.pmspass[s].freq, 0);
    }
};

// A pass slot kept outside its range on leaving the pass list is not asked
// about again on leaving the PMS editor; a range's own problem still is,
// alone.
TEST_F(pms_kept_test, a_pass_slot_kept_in_its_list_is_not_asked_about_again)
{
    EXPECT_FALSE(edit(edit_pms, "Down Down Enter '433 Esc"));
    EXPECT_EQ(wrow(WIN_CHECK, 2).substr(0, 39), " P2 pass slot 00: 433.0000, outside the");
    restart();
    // The y keeps 433 MHz although P2 ends at 200 MHz. The second Esc must then close the editor
    // without a question, leaving the main window alone on the stack.
    EXPECT_TRUE(edit(edit_pms, "Down Down Enter '433 Esc 'y Esc"));
    EXPECT_EQ(window_stack(), "35");
    EXPECT_EQ(pass(2, 0), 43300000u);
    // The low edge typed above the high edge afterwards is asked about.
    restart();
    // After the pass list closes, the cursor is still on the low edge of P2, so 300 goes there,
    // above the high edge of 200.
    EXPECT_FALSE(edit(edit_pms, "Down Down Enter '433 Esc 'y '300 Esc"));
    EXPECT_EQ(wrow(WIN_CHECK, 0), " This value looks wrong:");
    EXPECT_EQ(wrow(WIN_CHECK, 2).substr(0, 15), " P2 low edge: 3");
}

}  // namespace
