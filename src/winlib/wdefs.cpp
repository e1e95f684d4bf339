#include "winlib/wdefs.h"

#include "winlib/screen_setup.h"


// colour 0, colour 1, colour 2, border, header, x, y, width, height
int16_t window_data[NUM_WINDOW_DEFS * WDEF_SIZE + 1] = {
    78,  75,  73,  76,  75,  10, 7, 60, 6,     // 0  ERROR
    30,  31,  12,  17,  9,   0,  0, 79, 49,    // 1  main screen, 50 lines
    78,  75,  73,  76,  75,  10, 7, 50, 6,     // 2  PROGRAM EXIT
    31,  28,  30,  27,  30,  12, 7, 50, 9,     // 3  CREDITS
    78,  75,  73,  76,  75,  8,  7, 60, 12,    // 4  FULL RADIO FACTORY RESET
    113, 126, 12,  127, 120, 0,  2, 78, 22,    // 5  PMS DATA, 50 lines
    31,  30,  12,  19,  27,  58, 5, 18, 27,    // 6  PMS PASS
    113, 30,  12,  127, 120, 10, 7, 60, 6,     // 7  data file name
    78,  75,  73,  76,  75,  10, 7, 60, 9,     // 8  WARNING
    113, 30,  12,  127, 120, 14, 7, 42, 6,     // 9  STAND BY
    31,  28,  30,  27,  30,  5,  5, 70, 12,    // 10 version window
    112, 30,  113, 127, 112, 17, 7, 46, 7,     // 11 PROGRAM OPTIONS
    113, 126, 12,  127, 120, 10, 1, 50, 22,    // 12 BANDPLAN
    113, 14,  124, 127, 120, 0,  1, 12, 11,    // 13 FILE menu
    113, 126, 12,  127, 120, 10, 6, 60, 7,     // 14 VFO INFORMATION
    78,  75,  73,  76,  75,  3,  4, 74, 16,    // 15 CHECK: what an editor found odd
    30,  28,  26,  31,  31,  10, 4, 60, 18,    // 16 HELP
    113, 14,  124, 127, 120, 7,  1, 12, 12,    // 17 EDIT menu
    78,  75,  73,  75,  75,  6,  7, 66, 8,     // 18 READ THIS
    30,  78,  31,  27,  27,  51, 7, 8,  4,     // 19
    113, 14,  124, 127, 120, 14, 1, 25, 7,     // 20 RADIO menu
    113, 14,  124, 127, 120, 8,  1, 70, 9,     // 21 port chooser: slots and USB adapters
    112, 30,  113, 127, 112, 20, 7, 20, 4,     // 22 FREE MEMORY
    113, 31,  12,  127, 120, 20, 7, 32, 10,    // 23 OPENING BANNER
    113, 126, 12,  127, 120, 3,  4, 73, 6,     // 24 RADIO SET DATA
    113, 126, 12,  127, 120, 10, 1, 51, 22,    // 25 P.MR SCAN DATA
    113, 126, 12,  127, 120, 20, 7, 30, 7,     // 26 MR LINK
    30,  78,  31,  27,  27,  10, 7, 60, 5,     // 27 PRIORITY
    112, 30,  113, 127, 112, 10, 7, 56, 6,     // 28 RADIO WRITE
    112, 30,  113, 127, 112, 10, 7, 56, 6,     // 29 RADIO READ
    112, 30,  113, 127, 112, 10, 7, 56, 6,     // 30 results
    113, 126, 12,  127, 120, 20, 7, 30, 6,     // 31 PMS LINK
    113, 14,  124, 127, 120, 14, 1, 18, 10,    // 32 WRITE sub-menu
    113, 14,  124, 127, 120, 14, 1, 17, 10,    // 33 READ sub-menu
    113, 14,  12,  127, 120, 10, 2, 40, 21,    // 34 FILE SELECTION
    30,  31,  12,  17,  9,   0,  0, 79, 24,    // 35 main screen, 25 lines
    113, 126, 12,  127, 120, 0,  1, 78, 22,    // 36 PMS DATA, 25 lines
    31,  30,  12,  19,  27,  58, 4, 18, 17,    // 37 PMS PASS
    78,  75,  73,  76,  75,  2,  2, 75, 20,    // 38 bad rows of a channel list
    112, 30,  113, 127, 112, 1,  4, 77, 14,    // 39 TEST CONNECTION
    113, 126, 12,  127, 120, 1,  2, 77, 20,    // 40 DIFFERENCES
    113, 30,  12,  127, 120, 10, 7, 60, 6,     // 41 FIND
    113, 30,  12,  127, 120, 15, 7, 50, 6,     // 42 SWAP BANKS
    113, 126, 12,  127, 120, 1,  2, 77, 20,    // 43 DUPLICATES
    113, 30,  12,  127, 120, 8,  7, 64, 8,     // 44 MERGE
    -1,
};

char header_text[NUM_WINDOW_DEFS][HEADER_SIZE] = {
    "ERROR",
    "",
    "PROGRAM EXIT",
    "CREDITS",
    "FULL RADIO FACTORY RESET",
    "PMS DATA",
    "PMS PASS",
    "DJ-X10 DATAFILE NAME *.DAT",
    "WARNING",
    "STAND BY",
    "",
    "PROGRAM OPTIONS",
    "BANDPLAN   PGUP/PGDN TO DISPLAY MORE",
    "",
    "VFO INFORMATION",
    "CHECK",
    "HELP",
    "",
    "READ THIS",
    "",
    "",
    "",
    "FREE MEMORY",
    "OPENING BANNER",
    "RADIO SET DATA",
    "P.MR SCAN DATA",
    "MR LINK",
    "PRIORITY",
    "RADIO WRITE",
    "RADIO READ",
    "",
    "PMS LINK",
    "WRITE",
    "READ",
    "FILE SELECTION",
    "",
    "PMS DATA",
    "PMS PASS",
    "IMPORT.CSV NOT IMPORTED",
    "TEST CONNECTION",
    "DIFFERENCES",
    "FIND",
    "SWAP BANKS",
    "DUPLICATES",
    "MERGE",
};

int main_window_def()
{
    return maxdispy == 49 ? WIN_MAIN50 : WIN_MAIN25;
}
