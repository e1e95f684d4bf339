// The one loop that edits a table of cells, for the channel table and every
// grid editor alike. A key is either the table's own (a move of the cursor,
// which grid_moves makes, or a key such as F1, ENTER or ESC) or one for the
// cell under the cursor; afterwards the table shows its cursor. Each table
// says which keys its cells take, what its own keys do and how a cell is
// edited.
#pragma once

#include "winlib/key_press.h"

class cell_table {
public:
    virtual ~cell_table() = default;
    // k goes to the cell under the cursor rather than to the table.
    virtual bool for_cell(key_press k) = 0;
    // A key of the table's own; false when it ended the table.
    virtual bool table_key(key_press k) = 0;
    // The cell under the cursor takes k; key_press::none() after a key of
    // the table's own, for the cells that do their work after every key.
    virtual void cell_key(key_press k) = 0;
    // The cursor's cell highlighted and its help on the bottom line.
    virtual void show_cursor() = 0;
};

// One key through the loop; false when it ended the table.
bool run_cell_key(cell_table& table, key_press k);
