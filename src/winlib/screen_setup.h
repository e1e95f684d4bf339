// How the screen is set up for this run: its size in text cells (80
// columns, 25 or 50 lines) and its look (the command-line words LCD and
// MONO).
#pragma once

#include <cstdint>

extern int16_t maxdispx, maxdispy;        // last screen column and row
extern int16_t lcdscreen, monoscreen;     // 1: monochrome colours (LCD on a colour screen, MONO)

// Screen size for 25 (fifty = 0) or 50 lines: maxdispx and maxdispy.
void set_screen_geometry(int fifty);
