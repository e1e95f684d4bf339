// The cells of the channel table. Each column's cell of a channel is a
// grid cell (editors/grid_cell.h) that the keys of every table edit
// (editors/cell_keys.h); what stays here is the table's own drawing. The
// cell under the cursor is part of every turn of the main loop: after each
// key it shows its help line and its marks, and a typed key the loop has not
// taken changes the current channel's record at once; the table then draws
// what changed.
#pragma once

#include "editors/grid_cell.h"
#include "editors/term_state.h"
#include "winlib/key_press.h"

// The cell of column `column` (COL_FREQ .. COL_LABEL) of channel chan, on
// table row `row` (0 to ch_winsize - 1).
grid_cell channel_cell(int chan, int column, int row);

// The cursor's cell takes the key k; key_press::none() when the loop acted
// on the key itself.
void run_channel_cell(term_state& t, key_press k);
