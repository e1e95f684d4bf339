// The keys of the channel screen that the main loop acts on itself: the
// extended keys (movement, function keys, ALT hot keys, Insert, Delete) and
// TAB, ENTER and ESC. Keys that nothing handles are ignored.
#pragma once

#include "editors/term_state.h"

// Scan codes of the ALT hot keys.
namespace alt_key {
inline constexpr int E = 18, R = 19, T = 20, U = 22, P = 25, I = 23;
inline constexpr int S = 31, F = 33, Z = 44, B = 48;
inline constexpr int A = 30, X = 45, C = 46, V = 47;
}  // namespace alt_key

#include "winlib/key_press.h"

// The action of the extended key k; SHIFT and CTRL held with an ALT-letter
// make it the SHIFT/CTRL/ALT-letter.
void run_extended_key(term_state& t, key_press k);

// The control keys the channel screen takes before a cell's editor sees
// them (CTRL-F, CTRL-G); returns 1 when k was one of them.
int run_control_key(term_state& t, key_press k);

// TAB, ENTER and ESC; returns 1 when k was one of them.
int run_loop_key(term_state& t, key_press k);

// ALT-Z: 25 lines become 50 and back. A terminal too small for 50 lines
// keeps the 25-line screen and is told so.
void switch_screen_lines(term_state& t);
