// The window stack: opening a numbered window saves the screen beneath it and
// its shadow, closing puts it back. At most five windows are open at once.
#pragma once

#include <cstdint>

#include "winlib/wdefs.h"      // the definition numbers open_window takes

inline constexpr int MAX_FRAME = 6;      // slot 0 is "no window" and stays empty

struct window_frame {
    int16_t startx;          // column of the left border
    int16_t endx;            // column of the right border
    int16_t starty;          // row of the top border
    int16_t endy;            // row of the bottom border
    int16_t curx;            // output column, 0 = first interior column
    int16_t cury;            // output row, 0 = first interior row
    uint8_t* p;              // save area: the screen beneath window and shadow
    const char* header;      // points into header_text
    int16_t active;          // 1 while the save area holds the screen beneath
};

extern window_frame frame[MAX_FRAME];
extern int16_t wstack[MAX_FRAME];        // definition number of each slot
extern uint8_t* goob[MAX_FRAME];         // the save area released on close
extern int16_t num_onscreen;             // current slot, 0 when none is open
extern int16_t tcolor;                   // attribute every drawing writes

// Opens definition window_name (0..37) as the current window, draws it and
// selects its colour 0. Any failure prints its fault and ends the program.
void open_window(int window_name);
// Closes the current window and restores the screen beneath it.
void close_window();
// Closes every open window, topmost first.
void cleanup();

// The steps of open_window.
int make_window(const char* header, int startx, int starty, int endx, int endy);
void windowdisp(int border_color, int header_color);
void save_video(int n);
void restore_video();
void draw_border(int border_color);
void draw_shadow();
void display_header(int header_color);

// Position (from 1) of the first c in s, 0 when c does not occur.
int is_in(const char* s, int c);
