// The window library on a headless console for one test: 25-line mode,
// video memory cleared, no window open, and a program end that throws
// program_ended instead of ending the test program. Screen cells are read
// back from video memory by screen column x and row y.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "winlib/screen_setup.h"
#include "platform/headless_console.h"
#include "winlib/errors.h"
#include "winlib/screen.h"
#include "winlib/windows.h"

struct program_ended {
    int code;
};

inline void throw_program_end(int code)
{
    throw program_ended{code};
}

class headless_screen_test : public ::testing::Test {
protected:
    headless_console con;

    void SetUp() override
    {
        set_console(&con);
        set_screen_geometry(0);
        set_video_mode();
        num_onscreen = 0;
        tcolor = 7;
        set_program_exit(throw_program_end);
    }

    // Closes what the test left open; the next test finds 25-line mode.
    void TearDown() override
    {
        cleanup();
        set_screen_geometry(0);
        set_program_exit(nullptr);
        set_console(nullptr);
    }

public:
    static uint8_t chr(int x, int y) { return vid_mem[y * ROW_BYTES + x * 2]; }
    static uint8_t attr(int x, int y) { return vid_mem[y * ROW_BYTES + x * 2 + 1]; }

    static std::string text(int x, int y, int len)
    {
        std::string s;
        for (int i = 0; i < len; i++)
            s += char(chr(x + i, y));
        return s;
    }

    // Is s on one of the screen's rows, 0 to maxdispy?
    static bool on_screen(const std::string& s)
    {
        for (int y = 0; y <= maxdispy; y++)
            if (text(0, y, SCREEN_COLS).find(s) != std::string::npos)
                return true;
        return false;
    }

    static std::string snapshot() { return std::string(reinterpret_cast<char*>(vid_mem), VIDEO_BYTES); }
};
