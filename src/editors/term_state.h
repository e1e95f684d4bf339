// What the main loop of the channel screen keeps from one key to the next:
// the cell cursor, the scroll and bank position, the last menu result and the
// entry of the cursor's cell, which works in every turn.
#pragma once

#include "editors/cell_keys.h"

struct term_state {
    int bookmark = 0;          // first channel of the current bank: 0, 40 .. 1160
    int x_index = 0;           // cursor column 0..7
    int y_index = 0;           // cursor row 0..ch_winsize-1
    int max_x_index = 7;
    int max_y_index = 0;       // ch_winsize
    int oldx = 0, oldy = 0, oldbook = 0;   // the cursor before the key now handled
    int retval = 0;            // last menu or exit answer; -1 ends the loop

    // The frequency entry: the text typed in this visit of the cell.
    cell_entry entry;
};

// The current channel: bank start + scroll position + cursor row.
int current_channel(const term_state& t);

// Draws the table row under the cursor again from its channel.
void redraw_row(const term_state& t);

// Blanks from the first zero byte of a channel's label to its eighth byte.
void pad_channel_label(int chan);
