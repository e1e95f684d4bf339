// The typed entries of the grid editor's cells (frequencies, timers,
// channel names): what a text stores into the image, and why a text that
// cannot be stored is refused, for the editor's help line.
#pragma once

#include <cstdint>
#include <string>

#include "editors/grid_cell.h"

// Stores text into the cell's bytes where it is a value the cell can hold;
// otherwise the bytes are put back to before, what they held when the entry
// began, except a PMR slot, which an invalid entry empties, and a channel's
// frequency, which keeps its last value with the channel out of use.
void store_entry(const grid_cell& c, const char* text, const uint8_t* before);

// Why text cannot be stored in the cell, "" when it can. While the entry is
// still being typed (final false) only a text that no further key can mend
// is refused; once it ends (the cursor leaves) any text that stored nothing
// is. "2599 is no time: hours 00-23, minutes 00-59, or 2400 for Off."
std::string entry_refusal(const grid_cell& c, const char* text, bool final);
