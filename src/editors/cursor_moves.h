// The cell cursor's moves over the channel table, the grid moves over 1,200
// rows in banks of 40: banks change only with the page and jump keys; Up,
// Down and ENTER stay inside the bank (wrapping to its other end with
// rollover, ENTER always). Each move redraws what it must: the row left, or
// the whole table when the rows shown change.
#pragma once

#include "editors/term_state.h"
#include "winlib/key_press.h"

// A movement key (arrows, TAB, SHIFT/TAB, PageUp/PageDn, Home/End, the CTRL
// jumps); false for any other key, nothing done.
bool move_table_cursor(term_state& t, key_press k);

// ENTER: Down that always wraps.
void table_enter(term_state& t);

// The cursor to channel chan (0..1199), its column kept: its bank shown,
// scrolled only when the channel is not on a row of the window already.
void go_to_channel(term_state& t, int chan);
