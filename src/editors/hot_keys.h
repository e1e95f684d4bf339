// The keys of the channel screen that the main loop acts on itself: the
// movement keys, function keys, ALT hot keys, Insert and Delete, the CTRL
// keys of the find, and TAB, ENTER and ESC, each an entry of the table of keys (key_table.h) with its
// handler here. Keys that nothing handles are ignored.
#pragma once

#include "editors/term_state.h"

// Scan codes of the ALT hot keys.
namespace alt_key {
inline constexpr int E = 18, R = 19, T = 20, U = 22, P = 25, I = 23;
inline constexpr int S = 31, F = 33, Z = 44, B = 48;
inline constexpr int A = 30, X = 45, C = 46, V = 47;
}  // namespace alt_key

#include "winlib/key_press.h"

// Runs k when the table of keys gives it to the channel screen; false for a
// key the screen does not take (the column's editor gets it).
bool run_channel_key(term_state& t, key_press k);

// ALT-Z: 25 lines become 50 and back. A terminal too small for 50 lines
// keeps the 25-line screen and is told so.
void switch_screen_lines(term_state& t);
