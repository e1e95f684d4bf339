// The small steps every cell's keys are made of: the frequency entry's
// text, the mode and step choice by SPACE or first character, and the
// Yes/No switches. cell_keys builds a typed key on any cell from them.
#pragma once

#include <cstdint>

#include "image/code_tables.h"

// The step codes SPACE and the first digit run through: 0..20.
inline constexpr int STEP_CYCLE = STEP_AUTO_CLEARED;

// A typed frequency entry as a value (make_freq; the caller checks the
// range). With rir10t set, the bands the DJ-X10T cannot hold give 0.1 MHz.
uint32_t entry_freq(const char* text);

// Appends ch to the entry text when it has fewer than max characters; false
// when the text was full. text holds at least max + 1 bytes.
bool entry_append(char* text, int max, int ch);
// Removes the last character; false when the text was empty.
bool entry_backspace(char* text);

// A typed key on a mode or step code: SPACE takes the next code (after the
// last, and from a code beyond the cycle, comes 0; the step cycle ends at 20,
// so the cleared code 21 is never reached), then the first character picks as
// above. True when the key was SPACE or picked a code (maybe the same one);
// a key that matches nothing keeps the code and gives false.
// count: the step codes in the cycle, 0..count-1 (at most 21).
bool mode_key(uint8_t& mode, int ch);
bool step_key(uint8_t& step, int ch, int count = STEP_CYCLE);

// A Yes/No switch: SPACE toggles bit in flags, 'Y'/'y' sets it, 'N'/'n'
// clears it. False for every other key (flags unchanged).
bool switch_key(uint8_t& flags, uint8_t bit, int ch);

// Write the text of a mode or step code into the current window at (x, y)
// (4 blanks first) and return the code unchanged.
int increment_mode(int x, int y, int mode);
int increment_step(int x, int y, int step);
