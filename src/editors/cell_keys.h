// What a typed key does to the bytes of a cell, for every table alike (the
// channel table and the grid editor's windows): the entries typed a
// character at a time (frequencies, times, channel names), the codes SPACE
// and a first character run through (modes, steps, choices), the switches
// and the labels. The change lands in x10 at once; the table that owns the
// cell draws it from what the key did.
#pragma once

#include <cstdint>

#include "editors/grid_cell.h"

// The text typed into an entry cell since its entry began, and the cell's
// bytes as they were then.
struct cell_entry {
    static constexpr int MAX = 10;
    char text[MAX + 1] = {};
    uint8_t before[4] = {};
    bool fresh = true;           // the next typed key begins a new entry
};

// What a typed key did, for the table to draw.
struct cell_change {
    bool taken = false;          // the key meant something to the cell
    bool changed = false;        // the cell's bytes changed (a channel's: its record)
    bool entry_begun = false;    // the key began an entry: the entry area is blank
    bool entry_shown = false;    // the entry's text changed
    bool emptied = false;        // SPACE emptied the cell (a channel's: cleared it)
    bool from_bandplan = false;  // a channel took its step or mode from the bandplan
};

// The longest text of an entry cell, 0 for cells that take keys one at a
// time; and the bytes of a cell's field.
int entry_length(cell_kind k);
int field_size(cell_kind k);

// The typed character ch on cell c; e is the cell's entry while the cursor
// stays on it.
cell_change type_into_cell(const grid_cell& c, cell_entry& e, int ch);
