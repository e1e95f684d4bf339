/*
 * Moves a grid's cursor by key and keeps top, the first shown row, in step with it. Rows may be
 * divided into banks, and then Up, Down, Home and End stay inside the cursor's bank; otherwise all
 * rows act as one bank. Row changes end in follow, which cursor_down calls itself.
 */
#include "editors/grid_moves.h"

#include "platform/pc_keys.h"

namespace {

bool banked(const grid_view& v)
{
    // A bank as large as the whole table counts as no banks.
    return v.bank > 0 && v.bank < v.rows;
}

int bank_rows(const grid_view& v)
{
    return banked(v) ? v.bank : v.rows;
}

int bank_start(const grid_view& v, int row)
{
    // With banks of 40, row 57 starts at 40 and ends at 79. The divisor must not be 0, so a view
    // needs at least one row.
    return row - row % bank_rows(v);
}

int bank_end(const grid_view& v, int row)
{
    return bank_start(v, row) + bank_rows(v) - 1;
}

// The shown rows follow the cursor: a row at a time inside a bank, a page at
// a time without banks.
void follow(const grid_view& v, grid_cursor& c)
{
    if (!banked(v)) {
        c.top = c.row - c.row % v.page;
        return;
    }
    // Scrolls no further than needed: with top 0 and a page of 15, row 15 gives top 1.
    if (c.row < c.top)
        c.top = c.row;
    else if (c.row >= c.top + v.page)
        c.top = c.row - v.page + 1;
}

void cursor_up(const grid_view& v, grid_cursor& c, bool wrap)
{
    if (c.row > bank_start(v, c.row))
        c.row--;
    else if (wrap)
        c.row = bank_end(v, c.row);
}

// PageUp and PageDn: with banks the same place in the bank before or after,
// the shown rows with it; without, a page.
void page(const grid_view& v, grid_cursor& c, int direction)
{
    if (banked(v)) {
        const int to = bank_start(v, c.row) + direction * v.bank;
        if (to < 0 || to >= v.rows)
            return;
        c.row += direction * v.bank;
        // Shifting top by the same amount keeps the cursor on its screen line.
        c.top += direction * v.bank;
        return;
    }
    // With a single page these keys wrap even when move_cursor was called with wrap false.
    if (v.rows <= v.page) {
        if (direction < 0)
            cursor_up(v, c, true);
        else
            cursor_down(v, c, true);
    } else if (direction < 0) {
        if (c.top > 0)
            c.row -= v.page;
    } else if (c.top + v.page < v.rows) {
        // The last page may be short: from row 18 of 25 with pages of 10, 28 is cut to 24.
        c.row = c.row + v.page < v.rows ? c.row + v.page : v.rows - 1;
    }
}

}  // namespace

void cursor_down(const grid_view& v, grid_cursor& c, bool wrap)
{
    if (c.row < bank_end(v, c.row))
        c.row++;
    else if (wrap)
        c.row = bank_start(v, c.row);
    follow(v, c);
}

bool move_cursor(const grid_view& v, grid_cursor& c, key_press k, bool wrap)
{
    if (k.is_char(KEY_TAB)) {
        c.column = wrap_next(c.column, v.columns);
        return true;
    }
    if (!k.scan)
        return false;
    switch (k.code) {
    case pc_scan::RIGHT:
        c.column = wrap_next(c.column, v.columns);
        return true;
    case pc_scan::LEFT:
    case pc_scan::TAB:   // SHIFT/TAB
        c.column = wrap_previous(c.column, v.columns);
        return true;
    case pc_scan::DOWN:
        cursor_down(v, c, wrap);
        return true;
    case pc_scan::UP:
        cursor_up(v, c, wrap);
        break;
    case pc_scan::PAGEUP:
        page(v, c, -1);
        break;
    case pc_scan::PAGEDN:
        page(v, c, 1);
        break;
    case pc_scan::HOME:
        c.row = bank_start(v, c.row);
        break;
    case pc_scan::END:
        c.row = bank_end(v, c.row);
        break;
    case pc_scan::CTRL_PAGEUP:
        if (!banked(v))
            return false;
        c.row = 0;
        break;
    case pc_scan::CTRL_PAGEDN:
        if (!banked(v))
            return false;
        c.row = v.rows - 1;
        break;
    default:
        return false;
    }
    follow(v, c);
    return true;
}
