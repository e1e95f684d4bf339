// The window definition table: every box on the screen is one numbered
// definition of position, size, five colours and a header text.
#pragma once

#include <cstdint>

inline constexpr int NUM_WINDOW_DEFS = 45;     // definitions 0..44
inline constexpr int WDEF_SIZE = 9;            // integers per definition
inline constexpr int HEADER_SIZE = 70;         // header field, zero included

// Offsets of the nine integers of a definition.
inline constexpr int WD_COLOR0 = 0;            // normal text
inline constexpr int WD_COLOR1 = 1;            // highlight
inline constexpr int WD_COLOR2 = 2;            // accent
inline constexpr int WD_BORDER = 3;
inline constexpr int WD_HEADER = 4;
inline constexpr int WD_X = 5;                 // column of the left border
inline constexpr int WD_Y = 6;                 // row of the top border
inline constexpr int WD_WIDTH = 7;             // right border at x + width
inline constexpr int WD_HEIGHT = 8;            // bottom border at y + height

// Definition numbers that more than one caller names.
inline constexpr int WIN_ERROR = 0;
inline constexpr int WIN_MAIN50 = 1;
inline constexpr int WIN_EXIT = 2;
inline constexpr int WIN_CREDITS = 3;
inline constexpr int WIN_VERSION = 10;
inline constexpr int WIN_CHECK = 15;             // what a section editor found odd
inline constexpr int WIN_HELP = 16;
inline constexpr int WIN_PORT = 21;
inline constexpr int WIN_RESULT = 30;
inline constexpr int WIN_FILES = 34;
inline constexpr int WIN_MAIN25 = 35;
inline constexpr int WIN_CSV_PROBLEMS = 38;
inline constexpr int WIN_PROBE = 39;            // TEST CONNECTION
inline constexpr int WIN_DIFFERENCES = 40;      // VERIFY and COMPARE
inline constexpr int WIN_FIND = 41;             // the find prompt
inline constexpr int WIN_SWAP_BANKS = 42;
inline constexpr int WIN_DUPLICATES = 43;
inline constexpr int WIN_MERGE = 44;           // FILE, MERGE

// 45 definitions of nine integers, then the end marker -1. The monochrome
// substitution rewrites the five colours of each once at start-up.
extern int16_t window_data[NUM_WINDOW_DEFS * WDEF_SIZE + 1];
extern char header_text[NUM_WINDOW_DEFS][HEADER_SIZE];

// The main screen for the current row count: 1 in 50-line mode, 35 in 25.
int main_window_def();
