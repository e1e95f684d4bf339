/*
 * Drives edit_bandplan with scripted keys and checks the image, the window text and the
 * highlighted row. prepare() gives known values to one entry on the first page, one on the second
 * and the very last one, so that a case can tell which entry an edit reached. Each case begins
 * with restart(), so its keys count from the first entry whatever the case before it did.
 */
#include "editors/section_views.h"
#include "tests/editors/section_editor_fixture.h"

namespace {

constexpr int W = WIN_BANDPLAN;
constexpr const char* BANDPLAN = "000000100";

class bandplan_editor_test : public section_editor_test {
protected:
    void prepare() override
    {
        // Frequencies count in units of 10 Hz, so entry 0 gets 10 MHz, entry 20 gets 210 MHz (21 *
        // 1000000) and entry 99 gets 1000 MHz.
        for (int i : {0, 20, 99}) {
            insert_freq(x10.bandplan[i].lowfreq, uint32_t(i + 1) * 1000000);
            x10.bandplan[i].mode = 1;
            x10.bandplan[i].step = 8;
        }
    }
};

TEST_F(bandplan_editor_test, edits_land_in_the_entry_under_the_cursor_on_every_page)
{
    struct {
        const char* keys;
        void (*change)(radio_image&);
        int row;                // a window row and its text afterwards
        const char* text;
    } cases[] = {
        {"'108 Right", [](radio_image& x) { insert_freq(x.bandplan[0].lowfreq, 10800000); }, 1,
         "  000   108.0000  AM    10 KHz"},
        {"Right Space", [](radio_image& x) { x.bandplan[0].mode = 2; }, 1, "  000    10.0000  NFM   10 KHz"},
        {"Right 'l", [](radio_image& x) { x.bandplan[0].mode = 5; }, 1, "  000    10.0000  LSB   10 KHz"},
        {"PageDn Left '5", [](radio_image& x) { x.bandplan[20].step = 14; }, 1, "  020   210.0000  AM    50 KHz"},
        {"Up '1.5 Home", [](radio_image& x) { insert_freq(x.bandplan[99].lowfreq, 150000); }, 1,
         "  000    10.0000  AM    10 KHz"},
        {"End Right Right Space", [](radio_image& x) { x.bandplan[99].step = 9; }, 20,
         "  099  1000.0000  AM    12.5 KHz"},
    };
    for (auto& c : cases) {
        restart();
        expect_edit(edit_bandplan, c.keys, c.change, false, BANDPLAN);
        EXPECT_EQ(wrow(W, c.row), c.text) << c.keys;
    }
}

TEST_F(bandplan_editor_test, pages_of_twenty_run_through_all_hundred_entries)
{
    struct {
        const char* keys;
        int first;               // the entry on row 1
        int cursor_row;          // the highlighted row
    } cases[] = {
        {"", 0, 1},
        {"PageDn", 20, 1},
        {"Down Down PageDn", 20, 3},
        {"PageDn PageDn PageDn PageDn PageDn PageDn", 80, 1},
        {"PageUp", 0, 1},
        {"End", 80, 20},
        {"End PageUp", 60, 20},
        {"Up", 80, 20},
        {"End Down", 0, 1},
        {"Down Down Down Down Down Down Down Down Down Down Down Down Down Down Down Down Down Down Down Down", 20, 1},
        {"PageDn Up", 0, 20},
    };
    // Entry n stands on row n % 20 + 1, so End, which goes to entry 99, expects first entry 80 and
    // row 20. PageDn stops at the last page, while Up and Down wrap between entries 0 and 99.
    for (auto& c : cases) {
        restart();
        EXPECT_FALSE(edit(edit_bandplan, c.keys));
        char first[8];
        std::snprintf(first, sizeof first, "  %03d", c.first);
        EXPECT_EQ(wrow(W, 1).substr(0, 5), first) << c.keys;
        EXPECT_EQ(wattr(W, 7, c.cursor_row), wcolor(W, WD_COLOR2)) << c.keys;
        EXPECT_EQ(flags(), "000000000") << c.keys;
    }
}

}  // namespace
