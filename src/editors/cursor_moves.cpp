#include "editors/cursor_moves.h"

#include "base/settings.h"
#include "editors/channel_screen.h"
#include "editors/grid_moves.h"
#include "image/radio_image.h"
#include "platform/pc_keys.h"

namespace {

grid_view table_view()
{
    return {.rows = NUM_CHANNELS, .columns = NUM_COLUMNS, .page = ch_winsize, .bank = CHANNELS_PER_BANK};
}

grid_cursor cursor_of(const term_state& t)
{
    const int top = t.bookmark + ch_offset;
    return {.row = top + t.y_index, .column = t.x_index, .top = top};
}

bool along_the_row(key_press k)
{
    return k.is_char(KEY_TAB) || k.is(pc_scan::RIGHT) || k.is(pc_scan::LEFT) || k.is(pc_scan::TAB);
}

// The cursor goes to c. Leaving a channel fills its label with blanks to 8
// characters, so a label shortened with Backspace is whole again once the
// user moves on; a move along the row leaves the label as it is.
// The row left is drawn again, or every row when the rows shown change.
void go_to(term_state& t, const grid_cursor& c, bool to_other_row, bool whole_table)
{
    const bool every_row = whole_table || c.top != t.bookmark + ch_offset;
    if (to_other_row)
        pad_channel_label(current_channel(t));
    if (!every_row)
        redraw_row(t);
    t.bookmark = c.top - c.top % CHANNELS_PER_BANK;
    ch_offset = static_cast<int16_t>(c.top - t.bookmark);
    t.y_index = c.row - c.top;
    t.x_index = c.column;
    if (every_row)
        show_channel_bank(c.top);
}

}  // namespace

bool move_table_cursor(term_state& t, key_press k)
{
    grid_cursor c = cursor_of(t);
    const int from = c.row;
    if (!move_cursor(table_view(), c, k, rollover != 0))
        return false;
    // A wrap to the bank's other end and the page and jump keys draw every
    // row again.
    const bool step = k.is(pc_scan::UP) || k.is(pc_scan::DOWN);
    const bool whole_table = !along_the_row(k) && !(step && (c.row - from) * (c.row - from) <= 1);
    go_to(t, c, !along_the_row(k), whole_table);
    return true;
}

void table_enter(term_state& t)
{
    grid_cursor c = cursor_of(t);
    const int from = c.row;
    cursor_down(table_view(), c, true);
    go_to(t, c, true, c.row < from);
}

void go_to_channel(term_state& t, int chan)
{
    if (!valid_channel(chan))
        return;
    grid_cursor c = cursor_of(t);
    const int bank_start = chan - chan % CHANNELS_PER_BANK;
    // A channel on a row of the window keeps the scroll; else it goes to the
    // first row, or as near it as the bank's end lets it be.
    if (chan < c.top || chan >= c.top + ch_winsize || c.top - c.top % CHANNELS_PER_BANK != bank_start) {
        const int last_top = bank_start + CHANNELS_PER_BANK - ch_winsize;
        c.top = chan < last_top ? chan : last_top;
    }
    c.row = chan;
    go_to(t, c, true, false);
}
