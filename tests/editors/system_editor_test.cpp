/*
 * Drives the system editor with key scripts and checks which bits of x10.systembits each key
 * changes. Every case starts from restart(), which refills the image and lets prepare() put known
 * settings over it, so cases do not depend on each other. The table of values compares the whole
 * image, the change flags and the text on screen; the others look at single bytes, help lines and
 * the way out. A script without Esc or F10 leaves the editor waiting, so edit() returns false and
 * the window can still be read.
 */
#include "editors/section_views.h"
#include "tests/editors/section_editor_fixture.h"

namespace {

constexpr int W = WIN_SYSTEM;

// Gives each test settings whose unused bits are partly set, so that an editor storing a whole
// byte instead of its own bits is caught.
class system_editor_test : public section_editor_test {
protected:
    void prepare() override
    {
        system_rec& s = x10.systembits;
        s.ontimer[0] = 7;
        s.ontimer[1] = 30;
        // The off timer is disabled, but its minute byte still holds 0x12, which is 18. Typing
        // 0018 therefore changes the hour byte alone, as the one-byte cases below need.
        s.offtimer[0] = 0xFF;
        s.offtimer[1] = 0x12;
        s.slevel = 0xFD;          // level 5
        s.lcd = 3;
        s.memsel = 2;             // NFM
        s.optionlevel = 9;
        s.prio = 0xD4;            // bits 6, 7 kept; priority Stop, scan Timer, skip off, Beginner
        s.clock = 0x5C;           // bits 2, 3, 4, 6 kept; everything off, beep on, Japanese
        s.channelscope = 0xBA;    // bits 3, 7 kept; Interval, 4x
    }
};

TEST_F(system_editor_test, each_value_lands_in_its_bits_and_nothing_else_changes)
{
    // Each script changes one byte at most, even when it types a whole time: 0745 over 0730 stores
    // only the minutes, 1730 only the hour. The cursor wraps, so Up from the top row reaches the
    // bottom row and Left from the first column the last.
    struct {
        const char* keys;
        int offset;      // within systembits; -1: nothing changes
        uint8_t value;
        int x, y;        // the value's place in the window and its text afterwards
        const char* shown;
    } cases[] = {
        {"'1730", 0, 17, 10, 0, "1730"},
        {"'0745 Right", 1, 45, 10, 0, "0745"},
        {"'2400 Right", 0, 0xFF, 10, 0, "Off "},    // minutes kept
        {"'2360 Right", -1, 0, 10, 0, "0730"},      // no such time
        {"'999", -1, 0, 10, 0, "999"},               // not four digits yet
        {"'12 Backspace Backspace '0745 Right", 1, 45, 10, 0, "0745"},
        {"Down '0018 Up", 2, 0, 10, 1, "0018"},
        {"Right Space", 19, 0xDC, 31, 0, "On "},     // clock
        {"Down Right Space", 19, 0x5E, 31, 1, "Off"},    // key beep off
        {"Down Down Right Space", 19, 0x5D, 31, 2, "On "},   // battery saver
        {"Up Left Space", 19, 0x7C, 62, 3, "English "},
        {"Right Right Space", 18, 0xDC, 45, 0, "On "},     // scan skip
        {"Left Space", 18, 0xD5, 62, 0, "Expert  "},
        {"Down Down Space", 18, 0xE4, 10, 2, "Timer"},     // priority mode Stop -> Timer
        {"Up Space", 18, 0xD0, 10, 3, "Busy "},            // scan mode Timer -> Busy
        {"Up Right Space", 16, 3, 31, 3, "WFM "},          // mode select scan
        {"Up Right 'u", 16, 4, 31, 3, "USB "},
        {"Up Right 'a", 16, 7, 31, 3, "Auto"},
        {"Down Right Right Space", 4, 0xFE, 45, 1, "06"},   // S-meter 5 -> 6, bits 3..7 kept
        {"Down Down Right Right Space Space", 5, 5, 45, 2, "05"},
        {"Down Left Space", 20, 0xBC, 62, 1, "Continuous"},
        {"Down Down Left Space", 20, 0xCA, 62, 2, "Normal"},
        {"Up Right Right Space '5", -1, 0, 45, 3, "09"},   // the reserved option level
        {"Down Down Right 'y 'n", -1, 0, 31, 2, "Off"},    // the system switches take SPACE only
    };
    for (auto& c : cases) {
        restart();
        // Taken after restart(), so it already holds prepare's settings and differs from the
        // wanted image only in the byte of the case.
        const std::string before = image();
        EXPECT_FALSE(edit(edit_system, c.keys)) << c.keys;
        std::string want = before;
        if (c.offset >= 0)
            want[offset_of(&x10.systembits) + size_t(c.offset)] = char(c.value);
        EXPECT_TRUE(image() == want) << c.keys;
        // The fourth digit is the system area. Input that is refused or incomplete must leave it
        // at 0 too.
        EXPECT_EQ(flags(), c.offset >= 0 ? "000100000" : "000000000") << c.keys;
        EXPECT_EQ(wtext(W, c.x, c.y, int(std::strlen(c.shown))), c.shown) << c.keys;
    }
}

TEST_F(system_editor_test, cycles_wrap_and_fill_codes_outside_their_table)
{
    // A value at the end of its table or beyond it goes back to the first entry, and the bits
    // around it stay: 0xF7 has level 7, which becomes 0 and leaves 0xF0. Priority mode 3 in 0x36
    // likewise becomes 0 and leaves 0x06.
    struct {
        uint8_t* field;
        uint8_t start;
        const char* keys;
        uint8_t want;
    } cases[] = {
        {&x10.systembits.lcd, 15, "Down Down Right Right Space", 0},
        {&x10.systembits.lcd, 200, "Down Down Right Right Space", 0},
        {&x10.systembits.slevel, 0xF7, "Down Right Right Space", 0xF0},
        {&x10.systembits.channelscope, 0x84, "Down Left Space", 0x81},
        {&x10.systembits.channelscope, 0x80, "Down Left Space", 0x81},     // no scope bit yet
        {&x10.systembits.channelscope, 0x70, "Down Down Left Space", 0x00},  // magnification 7
        {&x10.systembits.prio, 0x36, "Down Down Space", 0x06},             // priority mode 3
    };
    for (auto& c : cases) {
        // Must come before the start value is stored, because it writes the whole image anew. The
        // field pointers stay good, as x10 is refilled in place.
        restart();
        *c.field = c.start;
        EXPECT_FALSE(edit(edit_system, c.keys)) << c.keys << " " << int(c.start);
        EXPECT_EQ(*c.field, c.want) << c.keys << " " << int(c.start);
    }
}

TEST_F(system_editor_test, opens_on_the_on_timer_with_its_help_and_shows_each_cells_help)
{
    EXPECT_FALSE(edit(edit_system, ""));
    EXPECT_EQ(window_stack(), "35 24");
    EXPECT_EQ(wrow(W, 0).substr(0, 14), " ON Timer 0730");
    // The cursor covers all four digits of the time, while the value in the next column keeps the
    // normal colour.
    for (int x = 10; x < 14; x++)
        EXPECT_EQ(wattr(W, x, 0), wcolor(W, WD_COLOR2)) << x;
    EXPECT_EQ(wattr(W, 31, 0), wcolor(W, WD_COLOR0));
    EXPECT_EQ(wbottom(W, 66), "Enter a time from 0000 to 2359 for turn on timer. 2400 to disable.");
    // Five times Right over four columns wraps round to the second one, and Down then reaches the
    // key beep. Tab moves on a column as Right does.
    struct {
        const char* keys;
        const char* help;
    } cases[] = {
        {"Up Right Right", "This is a reserved field."},
        {"Down Left", "Space to cycle through options."},
        {"Right Right Right Right Right Down", "Space to toggle key Beep On/Off."},
        {"Tab Down Down Down", "Space to cycle through Modes."},
    };
    for (auto& c : cases) {
        restart();
        EXPECT_FALSE(edit(edit_system, c.keys));
        // Reads one character more than the help has and expects a blank there, so the end of a
        // longer help shown before would be noticed.
        EXPECT_EQ(wbottom(W, int(std::strlen(c.help)) + 1), std::string(c.help) + " ") << c.keys;
    }
}

// Space has already put the clock bit into the image, 0x5C becoming 0xDC, and neither key takes it
// back. Both make the editor return, which closes its window and leaves only the main screen, 35.
TEST_F(system_editor_test, esc_and_f10_leave_with_the_change_kept)
{
    for (const char* leave : {"Esc", "F10"}) {
        restart();
        EXPECT_TRUE(edit(edit_system, std::string("Right Space ") + leave)) << leave;
        EXPECT_EQ(window_stack(), "35");
        EXPECT_EQ(x10.systembits.clock, 0xDC);
    }
}

}  // namespace
