/*
 * Runs the PMR list editor on scripted keys and compares the resulting slots with expected texts.
 * A script that ends without Esc leaves the editor open, so edit returns false and the window can
 * be read; with Esc it returns true and the stored list is read back through get_pmrdata. The
 * flags text shows whether the list was marked as changed.
 */
#include "editors/section_views.h"
#include "listops/pmr_list.h"
#include "tests/editors/section_editor_fixture.h"

namespace {

constexpr int W = WIN_PMRDATA;
constexpr const char* PMR = "010000000";
constexpr const char* NONE = "000000000";

// The list's header and its slots from position 1 on, as texts.
std::string list(int positions)
{
    std::string s = std::to_string(x10.pmrdata[0].bank[0]) + "/" + std::to_string(x10.pmrdata[0].bank[1]) + ":";
    for (int p = 1; p <= positions; p++) {
        char text[16];
        get_pmrdata(p, text);
        s += std::string(" ") + text;
    }
    return s;
}

class pmr_editor_test : public section_editor_test {
protected:
    // Three channels listed: A0-00, B1-07, C9-39.
    void prepare() override
    {
        // Slot 0 is the header and positions run from 1 to NUM_PMR, so the loop includes NUM_PMR.
        // The header is zeroed afterwards so that add_to_pmr starts from an empty list, not from
        // 0xFF counts.
        for (int slot = 0; slot <= NUM_PMR; slot++)
            x10.pmrdata[slot] = pmr_entry{{0xFF, 0xFF}};
        x10.pmrdata[0] = pmr_entry{{0, 0}};
        add_to_pmr(0);
        // Channels count 40 to a bank: 447 is 11 * 40 + 7, B1-07.
        add_to_pmr(447);
        add_to_pmr(1199);
    }
};

TEST_F(pmr_editor_test, positions_take_bank_channel_texts_and_the_list_is_packed_on_leaving)
{
    // Leaving closes gaps: in the last case C0-01 is typed one column to the right, Space empties
    // position 3, and C0-01 moves up into it.
    struct {
        const char* keys;
        const char* typed_shows;    // position 1's text before leaving, nullptr: not checked
        const char* after;          // the header and positions 1..5 after leaving
    } cases[] = {
        {"'B2-05", "B2-05", "3/3: B2-05 B1-07 C9-39 **-** **-**"},
        {"'b105", "B1-05", "3/3: B1-05 B1-07 C9-39 **-** **-**"},
        {"Space", "**-**", "2/2: B1-07 C9-39 **-** **-** **-**"},
        {"'**-**", nullptr, "2/2: B1-07 C9-39 **-** **-** **-**"},
        {"'Z9-00", nullptr, "2/2: B1-07 C9-39 **-** **-** **-**"},
        {"'A0-40", nullptr, "2/2: B1-07 C9-39 **-** **-** **-**"},
        {"'A0-0 Down", "**-**", "2/2: B1-07 C9-39 **-** **-** **-**"},
        {"Down Down Down 'A3-12", nullptr, "4/4: A0-00 B1-07 C9-39 A3-12 **-**"},
        {"Right 'C0-01", nullptr, "4/4: A0-00 B1-07 C9-39 C0-01 **-**"},
        {"Down Right 'c0-01 Left Down Space", nullptr, "3/3: A0-00 B1-07 C0-01 **-** **-**"},
    };
    for (auto& c : cases) {
        restart();
        x10.pmrdata[0] = pmr_entry{{3, 3}};
        // Position 1 can be read in the window only before leaving, so such a case runs twice, the
        // second time from a fresh image with Esc.
        if (c.typed_shows) {
            EXPECT_FALSE(edit(edit_pmr, c.keys));
            EXPECT_EQ(wtext(W, 4, 0, 5), c.typed_shows) << c.keys;
            restart();
            x10.pmrdata[0] = pmr_entry{{3, 3}};
        }
        EXPECT_TRUE(edit(edit_pmr, std::string(c.keys) + " Esc")) << c.keys;
        EXPECT_EQ(list(5), c.after) << c.keys;
        EXPECT_EQ(flags(), PMR) << c.keys;
    }
}

TEST_F(pmr_editor_test, opens_on_position_1_and_leaves_an_untouched_list_alone)
{
    EXPECT_FALSE(edit(edit_pmr, ""));
    EXPECT_EQ(window_stack(), "35 25");
    EXPECT_EQ(wattr(W, 4, 0), wcolor(W, WD_COLOR2));
    EXPECT_EQ(wbottom(W, 71), "Enter a BANK-CHANNEL combination: B3-17. A0-00 to C9-39. SPACE empties.");
    // An all-zero list names A0-00 a hundred times; looking at it packs nothing.
    std::memset(x10.pmrdata, 0, sizeof x10.pmrdata);
    expect_edit(edit_pmr, "Down Right PageDn End Esc 'y", nullptr, true, NONE);
    restart();
    EXPECT_FALSE(edit(edit_pmr, "F1"));
    EXPECT_EQ(wrow(WIN_HELP, 2), "  Type each as BANK-CHANNEL, bank first: B3-17 (or");
}

}  // namespace
