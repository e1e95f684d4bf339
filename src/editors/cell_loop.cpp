/*
 * Offers a key to the table unless its cell wants it; when the table ends, nothing more is drawn.
 */
#include "editors/cell_loop.h"

bool run_cell_key(cell_table& table, key_press k)
{
    const bool cell = table.for_cell(k);
    if (!cell && !table.table_key(k))
        return false;
    table.cell_key(cell ? k : key_press::none());
    table.show_cursor();
    return true;
}
