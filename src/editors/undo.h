// ALT-U: the editor's last changes to x10, taken back one at a time. Each
// turn of the main loop that changed the image is one step (a field edit
// typed key by key into one cell, an insert, a delete, a sort, an import, a
// PMR toggle, a whole editor session from a menu); consecutive turns that
// edit the same channel make one step. A LOAD or a READ replaces the image
// and ends the history.
#pragma once

#include <cstddef>

inline constexpr int UNDO_STEPS = 100;

// Around one turn of the main loop: before it reads its key, and after it.
// cell names the cursor's cell then (any number that differs from cell to
// cell); the edits of one channel typed without the cursor leaving its cell
// make one step. operation names a list operation the turn ran ("insert at
// A3:17"); for nullptr the step is named from what changed ("edit of
// channel A3:17", "edit of the VFOs, banner").
void undo_turn_begins(int cell);
void undo_turn_ends(const char* operation, int cell);

// Names the step this turn makes ("paste at B1:00"), for an operation run
// from a menu or a dialog; the operation given to undo_turn_ends wins.
void undo_name_step(const char* what);

// Inside a turn: what changed since the turn began, or since the last call,
// is one step of its own named what. A dialog that makes several steps in
// one turn (each take of the differences window) calls it after each.
void undo_step_ends(const char* what);

// Forgets every step: the image was replaced as a whole.
void undo_forget();

// Takes back the last step: x10 as it was before it, the entries it
// touched marked changed (image/change_record.h). Puts what it was into what; 0, or -1 when there is
// nothing to take back.
int undo_last(char* what, size_t size);

// Steps that can be taken back.
int undo_depth();
