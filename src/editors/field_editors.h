// The editors of the eight channel table columns. They are part of every
// turn of the main loop: after each key the editor of the cursor's column
// shows its help line and does its entry work, and for a key the loop has not
// handled it changes the current channel's record at once and
// redraws what changed.
#pragma once

#include <cstdint>

#include "editors/cell_edits.h"
#include "editors/term_state.h"
#include "winlib/key_press.h"

// Runs the editor of column t.x_index for the current channel with the key
// k; key_press::none() when the loop acted on the key itself.
void run_field_editor(term_state& t, key_press k);
