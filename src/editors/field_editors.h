// The editors of the eight channel table columns. They are part of every
// turn of the main loop: after each key the editor of the cursor's column
// shows its help line and does its entry work, and for a key the loop has not
// handled (extended 0) it changes the current channel's record at once and
// redraws what changed. Every change sets delta_chan.
#pragma once

#include <cstdint>

#include "editors/term_state.h"

// Runs the editor of column t.x_index with the key t.ch and the flag
// extended for the current channel.
void run_field_editor(term_state& t);

// A typed frequency entry as a value (make_freq; the caller checks the
// range). With rir10t set, the bands the DJ-X10T cannot hold give 0.1 MHz.
uint32_t entry_freq(const char* text);

// Write the text of a mode or step code into the current window at (x, y)
// (4 blanks first) and return the code unchanged.
int increment_mode(int x, int y, int mode);
int increment_step(int x, int y, int step);

// The codes the mode and step editors pick for a typed character: the first
// code after current (in a circle, current tested last) whose text begins
// with the upper-cased character; -1 when none does.
int find_mode_by_char(int current, int ch);
int find_step_by_char(int current, int ch);
