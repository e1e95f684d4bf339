// The cursor's moves over a table of cells, for every table the editors
// show: the channel table and the grids of the section editors. Columns
// wrap around; rows move inside a bank, and the page keys go from bank to
// bank. A grid without banks is one bank of all its rows, which the page
// keys page through and whose shown page follows the cursor page by page;
// in a table of banks the shown rows follow the cursor row by row.
#pragma once

#include "winlib/key_press.h"

struct grid_view {
    int rows = 1, columns = 1;
    int page = 1;              // rows shown at once
    int bank = 0;              // rows of a bank; 0: no banks
};

struct grid_cursor {
    int row = 0, column = 0;
    int top = 0;               // the first row shown
};

// The next and the previous of count places, wrapping around.
inline int wrap_next(int i, int count)
{
    return i + 1 >= count ? 0 : i + 1;
}
inline int wrap_previous(int i, int count)
{
    return i <= 0 ? count - 1 : i - 1;
}

// The movement keys: Right and TAB, Left and SHIFT/TAB along the row; Up
// and Down inside the bank, from one end to the other when wrap; Home and
// End to the bank's first and last row; PageUp and PageDn the bank before
// and after (without banks: a page, or with one page a row, as Up and Down);
// CTRL-PageUp and CTRL-PageDn to the first and last row of a table of banks.
// False for every other key, the cursor as it was.
bool move_cursor(const grid_view& v, grid_cursor& c, key_press k, bool wrap);

// Down, as ENTER moves.
void cursor_down(const grid_view& v, grid_cursor& c, bool wrap);
