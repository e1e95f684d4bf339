// The records of the open windows: each slot's borders, output position and
// save area, which slot is current, and the attribute drawing writes. The
// window stack fills and empties them and the text writers draw inside the
// current one; they stand alone so that the stack, which clears and titles
// its windows through the writers, and the writers share them without
// including each other.
#pragma once

#include <cstdint>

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
