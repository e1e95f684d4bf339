// A headless screen for window-library tests: 25-line mode, video memory
// cleared, no window open, and a program end that throws instead of
// ending the test program.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "app/settings/settings.h"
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

class window_screen_test : public ::testing::Test {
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

    void TearDown() override
    {
        cleanup();
        set_program_exit(nullptr);
        set_console(nullptr);
    }

    static uint8_t chr(int x, int y) { return vid_mem[y * ROW_BYTES + x * 2]; }
    static uint8_t attr(int x, int y) { return vid_mem[y * ROW_BYTES + x * 2 + 1]; }

    static std::string text(int x, int y, int len)
    {
        std::string s;
        for (int i = 0; i < len; i++)
            s += char(chr(x + i, y));
        return s;
    }

    // Every cell different, so that a restore that puts back the wrong cell
    // shows.
    static void fill_pattern()
    {
        for (int y = 0; y < SCREEN_ROWS; y++)
            for (int x = 0; x < SCREEN_COLS; x++) {
                vid_mem[y * ROW_BYTES + x * 2] = uint8_t('!' + (x * 7 + y) % 90);
                vid_mem[y * ROW_BYTES + x * 2 + 1] = uint8_t((x * 13 + y * 29) % 256);
            }
    }

    static std::string snapshot() { return std::string(reinterpret_cast<char*>(vid_mem), VIDEO_BYTES); }
};
