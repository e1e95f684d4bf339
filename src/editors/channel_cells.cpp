#include "editors/channel_cells.h"

#include <cstring>

#include "editors/cell_edits.h"
#include "editors/cell_keys.h"
#include "editors/channel_screen.h"
#include "image/codecs.h"
#include "image/radio_image.h"
#include "ui/help.h"
#include "ui/info.h"
#include "winlib/screen.h"
#include "winlib/windows.h"
#include "winlib/wtext.h"

namespace {

struct channel_column {
    cell_kind kind;
    uint8_t bit;           // mode, step: the automatic switch SPACE turns off; a switch's bit
    const char* help;
};

const channel_column columns[NUM_COLUMNS] = {
    {cell_kind::frequency, 0, chanfreqhelp},
    {cell_kind::mode, FLAG_AUTOMODE, modehelp},
    {cell_kind::step, FLAG_AUTOSTEP, stephelp},
    {cell_kind::toggle, FLAG_SKIP, skiphelp},
    {cell_kind::toggle, FLAG_AUTOSTEP, autostephelp},
    {cell_kind::toggle, FLAG_AUTOMODE, automodehelp},
    {cell_kind::toggle, FLAG_ATT, atthelp},
    {cell_kind::label, 0, labelhelp},
};

int cell_row(const term_state& t)
{
    return t.y_index + 1;
}

// Cell rewrites are drawn in the row's colour, as the row itself.
void select_row_color(const term_state& t)
{
    tcolor = static_cast<int16_t>(channel_row_color(current_channel(t)));
}

// The label mark of table row `row`, when it stands at its rightmost place;
// marks further left lie inside the label cell and go with every redraw of
// the row.
void blank_label_mark(int row)
{
    if (row < 0 || row >= ch_winsize)
        return;
    setwcolor(0);
    w_putchar_xy(LABEL_MARK_MAX_X, row + 1, ' ');
}

int label_length(const char* label)
{
    return static_cast<int>(strnlen(label, LABEL_SIZE));
}

// The label cell of table row `row` with channel chan's label, blank-filled.
void draw_label_cell(int chan, int row)
{
    char shown[LABEL_SIZE + 1] = {};
    strncpypad(shown, x10.channel[chan].label, LABEL_SIZE);
    tcolor = static_cast<int16_t>(channel_row_color(chan));
    w_puts_xy(index_x[COL_LABEL], row + 1, shown);
}

// The mark right after the label's text, and no second one left over at
// the rightmost place.
void draw_label_mark(const term_state& t)
{
    int len = label_length(x10.channel[current_channel(t)].label);
    if (len < LABEL_SIZE)
        blank_label_mark(t.y_index);
    setwcolor(0);
    w_putchar_xy(index_x[COL_LABEL] + len, cell_row(t), LABEL_MARK);
}

// SPACE in the frequency column: the cursor goes one row down inside the
// window, from the last row back to the first; the view stays.
void move_down_in_window(term_state& t)
{
    pad_channel_label(current_channel(t));
    t.y_index++;
    if (t.y_index >= ch_winsize)
        t.y_index = 0;
}

// What the cursor's cell does on every key, before a typed one reaches it:
// the frequency entry ends on the columns after it, and the label mark
// follows the cursor.
void visit(term_state& t)
{
    switch (t.x_index) {
    case COL_FREQ:
        if (t.oldx == COL_LABEL)
            blank_label_mark(t.oldy);
        break;
    case COL_MODE:
    case COL_STEP:
    case COL_SKIP:
    case COL_AS:
        t.entry.fresh = true;
        break;
    case COL_ATT:
        if (t.oldx == COL_LABEL) {
            t.entry.fresh = true;
            blank_label_mark(t.oldy);
        }
        break;
    case COL_LABEL:
        if ((t.y_index != t.oldy || t.bookmark != t.oldbook) && t.oldy < ch_winsize) {
            const int left = t.bookmark + ch_offset + t.oldy;
            if (left < NUM_CHANNELS)
                draw_label_cell(left, t.oldy);
            blank_label_mark(t.oldy);
        }
        draw_label_mark(t);
        break;
    default:
        break;
    }
}

// The table after a typed key changed the cell c of the current channel.
void draw_change(term_state& t, const grid_cell& c, const cell_change& r, int ch)
{
    const channel_rec& rec = x10.channel[current_channel(t)];
    switch (c.kind) {
    case cell_kind::frequency:
        show_chan_used();
        redraw_row(t);
        if (r.emptied)
            move_down_in_window(t);
        break;
    case cell_kind::mode:
        redraw_row(t);
        break;
    case cell_kind::step:
        if (ch == KEY_SPACE)
            redraw_row(t);
        select_row_color(t);
        increment_step(c.x, c.y, rec.step);
        break;
    case cell_kind::toggle:
        if (!r.taken)
            break;
        if (r.from_bandplan)
            redraw_row(t);
        select_row_color(t);
        w_puts_xy(c.x, c.y, flag_text(rec.flags, c.bit));
        break;
    case cell_kind::label:
        if (!r.changed)
            break;
        draw_label_cell(current_channel(t), t.y_index);
        draw_label_mark(t);
        break;
    default:
        break;
    }
}

}  // namespace

grid_cell channel_cell(int chan, int column, int row)
{
    channel_rec& rec = x10.channel[chan];
    const channel_column& col = columns[column];
    grid_cell c{.x = index_x[column], .y = row + 1, .width = index_size[column], .kind = col.kind, .help = col.help,
                .channel = &rec};
    switch (col.kind) {
    case cell_kind::frequency:
        c.field = rec.freq;
        break;
    case cell_kind::mode:
        c.field = &rec.mode;
        c.flags = &rec.flags;
        break;
    case cell_kind::step:
        c.field = &rec.step;
        c.flags = &rec.flags;
        break;
    case cell_kind::toggle:
        c.field = &rec.flags;
        c.yes_no = true;
        break;
    default:
        c.field = reinterpret_cast<uint8_t*>(rec.label);
        break;
    }
    c.bit = col.bit;
    return c;
}

void run_channel_cell(term_state& t, key_press k)
{
    const grid_cell c = channel_cell(current_channel(t), t.x_index, t.y_index);
    help_bottom(1, c.help);
    visit(t);
    const cell_change r = k.typed() ? type_into_cell(c, t.entry, k.code) : cell_change{};
    // While a frequency is typed, the counters follow every key.
    if (c.kind == cell_kind::frequency && !r.taken) {
        if (!t.entry.fresh)
            show_chan_used();
        return;
    }
    if (k.typed())
        draw_change(t, c, r, k.code);
}
