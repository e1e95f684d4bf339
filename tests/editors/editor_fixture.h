// The channel screen on a headless console: defaults, an all-zero image, the
// main window open in 25-line mode, a fresh current directory, and the main
// loop driven key by key from a script. Cells are read back in the main
// window's coordinates (interior (0, 0) is screen cell (1, 1)).
#pragma once

#include <cstring>
#include <initializer_list>
#include <string>

#include "editors/channel_screen.h"
#include "editors/main_loop.h"
#include "image/codecs.h"
#include "image/radio_image.h"
#include "tests/editors/main_window_fixture.h"
#include "ui/notice_window.h"
#include "winlib/screen.h"
#include "winlib/wdefs.h"
#include "winlib/wtext.h"

class editor_test : public main_window_test {
protected:
    term_state t;
    bool quit = false;

    void SetUp() override
    {
        main_window_test::SetUp();
        install_notice_window();
    }

    // The loop's start: loads infspc when it exists, draws, cursor on A0:00.
    void start() { term_start(t); }

    // Types the keys (names as key_by_name knows them) and runs the loop
    // until the script is used up or the user has quit.
    void keys(std::initializer_list<const char*> names)
    {
        for (const char* n : names)
            con.push_key(n);
        run();
    }
    void text(const char* typed)
    {
        con.push_text(typed);
        run();
    }
    void run()
    {
        while (con.keys_left() > 0 && !quit)
            quit = term_turn(t) != 0;
    }

    int current() const { return current_channel(t); }

    // Window coordinates of the main window.
    static uint8_t chr(int x, int y) { return headless_screen_test::chr(x + 1, y + 1); }
    static uint8_t attr(int x, int y) { return headless_screen_test::attr(x + 1, y + 1); }
    static std::string wtext(int x, int y, int len) { return headless_screen_test::text(x + 1, y + 1, len); }
    // Table row r (0-based): the 70 characters of its window row r + 1.
    static std::string row(int r) { return wtext(0, r + 1, 70); }
    // The text of a column's cell on table row r.
    static std::string cell(int col, int r) { return wtext(index_x[col], r + 1, index_size[col]); }
    // The help line on the main window's bottom border, from screen column 1.
    static std::string help_line(int len) { return headless_screen_test::text(1, maxdispy, len); }

    // The attribute the cursor's cell has: colour 2 of the main window.
    static constexpr uint8_t HILITE = 12;
    static constexpr uint8_t WHITE_ROW = 31;

    static void set_channel(int n, uint32_t freq, uint8_t mode = 1, uint8_t step = 5,
                            uint8_t flags = FLAG_INUSE, const char* label = "")
    {
        channel_rec& c = x10.channel[n];
        insert_freq(c.freq, freq);
        c.mode = mode;
        c.step = step;
        c.flags = flags;
        std::memset(c.label, 0, LABEL_SIZE);
        std::memcpy(c.label, label, strnlen(label, LABEL_SIZE));
    }
    static std::string image() { return std::string(reinterpret_cast<const char*>(&x10), sizeof x10); }
    static uint32_t freq_of(int n) { return get_long_freq(x10.channel[n].freq); }
    static std::string label_of(int n) { return std::string(x10.channel[n].label, LABEL_SIZE); }

    // Bandplan entry i starting at low with mode and step; the rest unused.
    static void set_band(int i, uint32_t low, uint8_t mode, uint8_t step)
    {
        insert_freq(x10.bandplan[i].lowfreq, low);
        x10.bandplan[i].mode = mode;
        x10.bandplan[i].step = step;
    }
    static void bandplan_unused()
    {
        for (bandplan_rec& b : x10.bandplan)
            std::memset(b.lowfreq, 0xFF, 4);
    }
    // Every slot of the PMR list unused.
    static void pmr_unused()
    {
        for (int slot = 1; slot <= 100; slot++)
            x10.pmrdata[slot].bank[0] = x10.pmrdata[slot].bank[1] = 0xFF;
    }
    // Three channels out of frequency order, the other labels full of
    // blanks and no PMR slot in use: every list operation changes bytes and
    // a move of the cursor pads nothing.
    static void three_channels_unsorted()
    {
        set_channel(0, 44600625, 1, 5, FLAG_INUSE, "PMR1    ");
        set_channel(1, 14550000, 2, 5, FLAG_INUSE, "TWO-M   ");
        set_channel(2, 43312500, 1, 5, FLAG_INUSE, "SEVENTY ");
        for (int c = 3; c < NUM_CHANNELS; c++)
            std::memcpy(x10.channel[c].label, "        ", LABEL_SIZE);
        pmr_unused();
        x10.pmrdata[0].bank[0] = x10.pmrdata[0].bank[1] = 0;
    }
};
