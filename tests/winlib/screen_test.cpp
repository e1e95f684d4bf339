#include "winlib/screen.h"
#include "winlib/screen_setup.h"

#include <gtest/gtest.h>

#include <chrono>

#include "platform/headless_console.h"

namespace {

struct screen_test : ::testing::Test {
    headless_console con;
    void SetUp() override
    {
        set_console(&con);
        maxdispy = 24;
    }
    void TearDown() override { set_console(nullptr); }
};

TEST_F(screen_test, get_keyboard_codes_and_extended)
{
    struct {
        const char* key;
        int code;
        int ext;
    } cases[] = {
        {"H", 'H', 0},         {"Up", 72, 1},          {"+", -2, 1},
        {"-", -3, 1},          {"Tab", 9, 0},          {"ShiftTab", 15, 1},
        {"Enter", 13, 0},      {"Esc", 27, 0},         {"Backspace", 8, 0},
        {"Space", 32, 0},      {"F1", 59, 1},          {"F10", 68, 1},
        {"Home", 71, 1},       {"PageUp", 73, 1},      {"Left", 75, 1},
        {"Right", 77, 1},      {"End", 79, 1},         {"Down", 80, 1},
        {"PageDn", 81, 1},     {"Insert", 82, 1},      {"Delete", 83, 1},
        {"CTRL-PageDn", 118, 1}, {"CTRL-PageUp", 132, 1},
        {"CTRL-Home", 132, 1}, {"CTRL-End", 118, 1},
        {"ALT-Q", 16, 1},      {"ALT-P", 25, 1},       {"ALT-A", 30, 1},
        {"ALT-L", 38, 1},      {"ALT-Z", 44, 1},       {"ALT-M", 50, 1},
        {"ALT-1", 120, 1},     {"ALT-9", 128, 1},      {"ALT-0", 129, 1},
        {"SHIFT-CTRL-ALT-F", 33, 1},
    };
    for (const auto& c : cases) {
        con.push_key(c.key);
        extended = 7;
        EXPECT_EQ(get_keyboard(), c.code) << c.key;
        EXPECT_EQ(extended, c.ext) << c.key;
        // The same key as the value the key loops are given.
        con.push_key(c.key);
        const key_press k = next_key();
        EXPECT_EQ(k.keyboard_code(), c.code) << c.key;
        EXPECT_EQ(k.extended(), c.ext == 1) << c.key;
        EXPECT_EQ(k.typed(), c.ext == 0) << c.key;
    }
    // Keypad plus and minus arrive with their own scan codes.
    con.push_key('+', 78);
    con.push_key('-', 74);
    EXPECT_EQ(get_keyboard(), -2);
    EXPECT_EQ(get_keyboard(), -3);
}

TEST_F(screen_test, waitforkb_codes)
{
    struct {
        const char* key;
        int code;
    } cases[] = {
        {"ALT-Y", 'Y'}, {"ALT-Q", 'Q'}, {"ALT-P", 'P'}, {"ALT-A", 'A'}, {"ALT-L", 'L'},
        {"ALT-Z", 'Z'}, {"ALT-M", 'M'}, {"ALT-1", '1'}, {"ALT-0", '0'}, {"F1", -1},
        {"CTRL-A", -1}, {"CTRL-B", -1}, {"CTRL-D", 4},  {"y", 'y'},     {"Up", -1},
        {"Enter", 13},
    };
    for (const auto& c : cases) {
        con.push_key(c.key);
        EXPECT_EQ(waitforkb(), c.code) << c.key;
    }
    con.push_key(0xE1, 0);   // a CP437 letter above 127 comes back as a negative 8-bit code
    EXPECT_EQ(waitforkb(), int8_t(0xE1));
}

TEST_F(screen_test, shift_tests_follow_the_key_being_handled)
{
    struct {
        const char* key;
        int shift, ctrl, alt;
    } cases[] = {
        {"ALT-F", 0, 0, 1},
        {"SHIFT-CTRL-ALT-F", 1, 1, 1},
        {"f", 0, 0, 0},
        {"CTRL-PageUp", 0, 1, 0},
        {"F", 1, 0, 0},
    };
    for (const auto& c : cases) {
        con.push_key(c.key);
        con.push_key(c.key);
        const key_press k = next_key();
        EXPECT_EQ(k.shift_ctrl(), c.shift && c.ctrl) << c.key;
        EXPECT_EQ((k.mods & MOD_ALT) != 0, c.alt != 0) << c.key;
        get_keyboard();
        EXPECT_EQ(isshiftdown(), c.shift) << c.key;
        EXPECT_EQ(isctrldown(), c.ctrl) << c.key;
        EXPECT_EQ(isaltdown(), c.alt) << c.key;
    }
}

TEST_F(screen_test, reading_a_key_presents_the_shown_rows_and_cursor)
{
    set_video_mode();
    vid_mem[5 * ROW_BYTES + 3 * 2] = 0xC9;
    vid_mem[5 * ROW_BYTES + 3 * 2 + 1] = 31;
    goto_xy(3, 5);
    text_cursor_off();
    con.push_key("x");
    get_keyboard();
    EXPECT_EQ(con.rows_presented, 25);
    EXPECT_EQ(con.char_at(3, 5), 0xC9);
    EXPECT_EQ(con.attr_at(3, 5), 31);
    EXPECT_EQ(con.char_at(0, 0), ' ');
    EXPECT_EQ(con.attr_at(0, 0), 7);
    EXPECT_FALSE(con.cursor_visible);
    EXPECT_EQ(con.cursor_x, 3);
    EXPECT_EQ(con.cursor_y, 5);

    maxdispy = 49;
    con.push_key("x");
    get_keyboard();
    EXPECT_EQ(con.rows_presented, 50);
}

struct break_ran {};

void throw_break()
{
    throw break_ran{};
}

TEST_F(screen_test, ctrl_c_in_the_script_is_the_break_not_a_key)
{
    set_break_handler(throw_break);
    con.push_key("x");
    con.push_key("CTRL-C");
    EXPECT_EQ(get_keyboard(), 'x');
    EXPECT_THROW(get_keyboard(), break_ran);
    set_break_handler(nullptr);
}

TEST_F(screen_test, an_empty_script_ends_the_wait_instead_of_hanging)
{
    EXPECT_THROW(get_keyboard(), headless_console::out_of_keys);
    EXPECT_THROW(con.push_key("NoSuchKey"), std::invalid_argument);
}

TEST_F(screen_test, video_mode_tells_colour_mono_and_no_console)
{
    EXPECT_EQ(video_mode(), 3);
    con.has_colour = false;
    EXPECT_EQ(video_mode(), 7);
    set_console(nullptr);
    EXPECT_EQ(video_mode(), 0);
}

TEST_F(screen_test, sounds_ring_the_bell_and_keep_their_length)
{
    auto start = std::chrono::steady_clock::now();
    beep();
    shortbeep();
    auto took = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(con.bells, 2);
    EXPECT_GE(took, std::chrono::milliseconds(260));
}

}  // namespace
