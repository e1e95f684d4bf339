// CTRL-F and CTRL-G on the channel screen: a query typed in the FIND window
// (a frequency, a range in MHz or a text), the cursor to the next channel
// that matches it, and the status line saying which match it is.
#pragma once

#include "editors/term_state.h"

inline constexpr int KEY_CTRL_F = 6, KEY_CTRL_G = 7;

// CTRL-F: asks for the query; a readable one becomes the last search and the
// cursor goes to its next match after the cursor's channel. ESC changes
// nothing.
void find_channel(term_state& t);

// CTRL-G: the next match of the last search.
void find_again(term_state& t);

// Forgets the last search (tests).
void forget_search();
