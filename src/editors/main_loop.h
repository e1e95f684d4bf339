// The main loop of the channel list screen; returns when the user has
// confirmed quitting.
#pragma once

#include "editors/term_state.h"

void term();

// The loop in its two steps, for whoever drives it key by key: the start
// (data file, screen, cursor on A0:00) and one turn (one key read and
// handled, the new cell highlighted). term_turn returns 1 when the user has
// confirmed quitting, else 0.
void term_start(term_state& t);
int term_turn(term_state& t);
