/*
 * Tests the editor of the single priority record: its frequency, mode, step and channel. Scripted
 * keys are run against a known record, then the bytes are compared with an expected image and,
 * where a row is given, the text in the window as well. Refused entries must leave both the record
 * and the change flags alone.
 */
#include "tests/editors/section_editor_fixture.h"

namespace {

constexpr int W = WIN_PRIORITY;
constexpr const char* PRIO = "001000000";
constexpr const char* NONE = "000000000";

class priority_editor_test : public section_editor_test {
protected:
    void prepare() override
    {
        insert_freq(x10.prio.freq, 14550000);
        x10.prio.mode = 2;
        x10.prio.step = 0xA9;          // high four bits kept, step 9
        // The bank code has the letter in its high four bits, A being 0, and the digit in its low
        // four: 0x12 is B2. The place is a plain number, so C3:17 is 0x23 and 17, not 0x17.
        x10.prio.priobank = 0x12;
        x10.prio.priochan = 0x07;
    }
};

TEST_F(priority_editor_test, opens_headed_priority_with_the_record_and_the_cursor_on_the_frequency)
{
    EXPECT_FALSE(edit(edit_priority, ""));
    EXPECT_EQ(window_stack(), "35 27");
    EXPECT_EQ(std::string(header_text[W]), "PRIORITY");
    EXPECT_EQ(wrow(W, 1), "  FREQUENCY  MODE  STEP      CHANNEL");
    EXPECT_EQ(wrow(W, 2), "   145.5000  NFM   12.5 KHz   B2:07");
    for (int x = 2; x < 11; x++)
        EXPECT_EQ(wattr(W, x, 2), wcolor(W, WD_COLOR2)) << x;
    EXPECT_EQ(wbottom(W, 41), "Enter a frequency between .1 and 2000MHz.");
}

TEST_F(priority_editor_test, edits_land_in_the_record_and_keep_the_steps_high_bits)
{
    // Left from the frequency wraps to the channel, the last field. An entry counts only when it
    // is complete and in range: B2 without a place, place 40 and letter D change nothing.
    struct {
        const char* keys;
        void (*change)(radio_image&);
        const char* row;       // window row 2 afterwards
    } cases[] = {
        {"'433.5 Right", [](radio_image& x) { insert_freq(x.prio.freq, 43350000); },
         "   433.5000  NFM   12.5 KHz   B2:07"},
        {"'3000", nullptr, nullptr},     // refused whole, not taken as its first digits
        {"Right Space", [](radio_image& x) { x.prio.mode = 3; }, "   145.5000  WFM   12.5 KHz   B2:07"},
        {"Right 'c", [](radio_image& x) { x.prio.mode = 6; }, nullptr},
        {"Right Right Space", [](radio_image& x) { x.prio.step = 0xAA; }, "   145.5000  NFM   15 KHz     B2:07"},
        {"Right Right '2", [](radio_image& x) { x.prio.step = 0xAB; }, nullptr},
        // The channel is held as the PMR list holds one: bank code, place.
        {"Left 'c3:17 Right", [](radio_image& x) { x.prio.priobank = 0x23, x.prio.priochan = 17; },
         "   145.5000  NFM   12.5 KHz   C3:17"},
        {"Left 'A0-39", [](radio_image& x) { x.prio.priobank = 0x00, x.prio.priochan = 39; }, nullptr},
        {"Left 'b917", [](radio_image& x) { x.prio.priobank = 0x19, x.prio.priochan = 17; }, nullptr},
        {"Left 'B2 Right", nullptr, "   145.5000  NFM   12.5 KHz   B2:07"},    // no place is no entry
        {"Left 'A0:40", nullptr, nullptr},
        {"Left 'D1:05", nullptr, nullptr},
    };
    for (auto& c : cases) {
        restart();
        expect_edit(edit_priority, c.keys, c.change, false, c.change ? PRIO : NONE);
        if (c.row) {
            EXPECT_EQ(wrow(W, 2), c.row) << c.keys;
        }
    }
}

TEST_F(priority_editor_test, bytes_that_name_no_channel_show_as_they_are)
{
    // Neither half of 0x3F is valid, since letters end at C (2) and digits at 9, so both bytes are
    // shown in hex.
    x10.prio.priobank = 0x3F;
    x10.prio.priochan = 0x07;
    EXPECT_FALSE(edit(edit_priority, ""));
    EXPECT_EQ(wrow(W, 2), "   145.5000  NFM   12.5 KHz   3F 07");
}

TEST_F(priority_editor_test, the_step_cycles_through_the_codes_its_four_bits_hold)
{
    // Adding one to the whole byte would give 0x60; the step must wrap within its low four bits
    // and keep the 5 above them.
    x10.prio.step = 0x5F;        // 100 KHz, the last code of four bits
    EXPECT_FALSE(edit(edit_priority, "Right Right Space"));
    EXPECT_EQ(x10.prio.step, 0x50);
    restart();
    // A digit key also wraps: from code 14 the next step starting with 5 that four bits can hold
    // is code 1.
    x10.prio.step = 0x0E;
    EXPECT_FALSE(edit(edit_priority, "Right Right '5"));    // 50 KHz -> 50 Hz, 500 KHz is out of reach
    EXPECT_EQ(x10.prio.step, 0x01);
}

}  // namespace
