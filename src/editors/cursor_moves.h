// The cell cursor's moves over the channel table. Banks change only with
// the page and jump keys; Up, Down and ENTER stay inside the bank (wrapping
// to its other end with rollover, ENTER always). Each move redraws what it
// must: the row left, or the whole table when the rows shown change.
#pragma once

#include "editors/term_state.h"

void column_right(term_state& t);     // Right, TAB: after 7 comes 0
void column_left(term_state& t);      // Left, SHIFT/TAB: before 0 comes 7

void row_down(term_state& t);         // Down
void row_up(term_state& t);           // Up
void row_enter(term_state& t);        // ENTER: Down that always wraps

void bank_previous(term_state& t);    // PageUp
void bank_next(term_state& t);        // PageDn
void bank_first_channel(term_state& t);   // Home
void bank_last_channel(term_state& t);    // End
void jump_first_channel(term_state& t);   // CTRL-PageUp: A0:00
void jump_last_channel(term_state& t);    // CTRL-PageDn: C9:39
