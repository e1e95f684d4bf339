// The channel screen's operations on many channels at once, over the sort
// range (ALT-T, ALT-B): ALT-A sets the cursor's column in every channel in
// use there, ALT-X clears the range, ALT-C copies it and ALT-V pastes the
// copy at the cursor; from the EDIT menu, SWAP BANKS and DUPLICATES. Each
// asks before it empties or overwrites channels in use, names its undo step
// and draws again what it changed.
#pragma once

#include "editors/term_state.h"

void set_column_in_range(const term_state& t);   // ALT-A
void clear_sort_range(const term_state& t);      // ALT-X
void copy_sort_range();                          // ALT-C
void paste_at_cursor(const term_state& t);       // ALT-V

// EDIT, SWAP BANKS: the cursor's bank with a bank typed ("B1").
void swap_bank_dialog(const term_state& t);

// EDIT, DUPLICATES: the channels in use that share a frequency; ENTER on a
// line moves the cursor to its channel.
void duplicates_dialog(term_state& t);

// Forgets the copied channels (tests).
void forget_copy();
