// A headless screen for window-library tests: 25-line mode, video memory
// cleared, no window open, and a program end that throws instead of
// ending the test program.
#pragma once

#include <cstdint>

#include "tests/support/headless_screen.h"

class window_screen_test : public headless_screen_test {
protected:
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
};
