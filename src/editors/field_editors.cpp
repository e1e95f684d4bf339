#include "editors/field_editors.h"

#include <cstring>

#include "base/settings.h"
#include "editors/channel_screen.h"
#include "image/channel_clear.h"
#include "image/codecs.h"
#include "image/radio_image.h"
#include "ui/help.h"
#include "ui/info.h"
#include "winlib/screen.h"
#include "winlib/windows.h"
#include "winlib/wtext.h"

namespace {

constexpr char numericstr[] = "0123456789. ";
constexpr int FREQ_ENTRY_MAX = 10;

channel_rec& current_record(const term_state& t)
{
    return x10.channel[current_channel(t)];
}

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

// SPACE in the frequency column: the cursor goes one row down inside the
// window, from the last row back to the first; the view stays.
void move_down_in_window(term_state& t)
{
    pad_channel_label(current_channel(t));
    t.y_index++;
    if (t.y_index >= ch_winsize)
        t.y_index = 0;
}

void edit_frequency(term_state& t, key_press k)
{
    help_bottom(1, chanfreqhelp);
    if (t.oldx == COL_LABEL)
        blank_label_mark(t.oldy);

    if (!k.typed() || !std::strchr(numericstr, k.code)) {
        if (!t.reset_freq)
            show_chan_used();
        return;
    }
    if (t.reset_freq) {
        t.freqstr[0] = '\0';
        select_row_color(t);
        w_puts_xy(index_x[COL_FREQ], cell_row(t), "         ");
        t.reset_freq = 0;
    }
    entry_append(t.freqstr, FREQ_ENTRY_MAX, k.code);

    channel_rec& c = current_record(t);
    if (k.code == KEY_SPACE) {
        clear_channel(c);
        show_chan_used();
        redraw_row(t);
        move_down_in_window(t);
        t.reset_freq = 1;
        return;
    }

    t.vfofreq = entry_freq(t.freqstr);
    if (freq_in_range(t.vfofreq)) {
        t.bandplan_index = set_channel_freq(c, t.vfofreq, autobandplan);
    } else {
        // Not in use until a valid entry; the frequency bytes keep the last
        // valid value.
        c.flags &= static_cast<uint8_t>(~FLAG_INUSE);
    }
    show_chan_used();
    redraw_row(t);
}

void edit_mode(term_state& t, key_press k)
{
    help_bottom(1, modehelp);
    t.reset_freq = 1;
    if (!k.typed())
        return;
    channel_rec& c = current_record(t);
    if (k.code == KEY_SPACE)
        c.flags &= static_cast<uint8_t>(~FLAG_AUTOMODE);
    mode_key(c.mode, k.code);
    redraw_row(t);
}

void edit_step(term_state& t, key_press k)
{
    help_bottom(1, stephelp);
    t.reset_freq = 1;
    if (!k.typed())
        return;
    channel_rec& c = current_record(t);
    if (k.code == KEY_SPACE)
        c.flags &= static_cast<uint8_t>(~FLAG_AUTOSTEP);
    step_key(c.step, k.code);
    if (k.code == KEY_SPACE)
        redraw_row(t);
    select_row_color(t);
    increment_step(index_x[COL_STEP], cell_row(t), c.step);
}

struct switch_column {
    int col;
    uint8_t bit;
    const char* help;
    bool fills_step;       // SPACE takes the step from the bandplan
    bool fills_mode;       // SPACE takes the mode from the bandplan
};

constexpr switch_column switch_columns[] = {
    {COL_SKIP, FLAG_SKIP, skiphelp, false, false},
    {COL_AS, FLAG_AUTOSTEP, autostephelp, true, false},
    {COL_AM, FLAG_AUTOMODE, automodehelp, false, true},
    {COL_ATT, FLAG_ATT, atthelp, false, false},
};

void edit_switch(term_state& t, key_press k, const switch_column& sw)
{
    help_bottom(1, sw.help);
    if (sw.col == COL_SKIP || sw.col == COL_AS) {
        t.reset_freq = 1;
    } else if (sw.col == COL_ATT && t.oldx == COL_LABEL) {
        t.reset_freq = 1;
        blank_label_mark(t.oldy);
    }
    if (!k.typed())
        return;

    channel_rec& c = current_record(t);
    if (!switch_key(c.flags, sw.bit, k.code))
        return;

    if (k.code == KEY_SPACE && (sw.fills_step || sw.fills_mode)) {
        // The exact stored value: a band that starts at this very frequency
        // must be found.
        int16_t band = get_autobandplan(get_long_freq(c.freq));
        if (band != NO_BANDPLAN) {
            if (sw.fills_step)
                c.step = x10.bandplan[band].step;
            else
                c.mode = x10.bandplan[band].mode;
            redraw_row(t);
        }
    }
    select_row_color(t);
    w_puts_xy(index_x[sw.col], cell_row(t), flag_text(c.flags, sw.bit));
}

int label_length(const char* label)
{
    return static_cast<int>(strnlen(label, LABEL_SIZE));
}

// The label cell of table row `row` with channel chan's label, blank-filled.
void draw_label_cell(int chan, int row, char* labelstr)
{
    std::memset(labelstr, 0, LABEL_SIZE + 1);
    strncpypad(labelstr, x10.channel[chan].label, LABEL_SIZE);
    tcolor = static_cast<int16_t>(channel_row_color(chan));
    w_puts_xy(index_x[COL_LABEL], row + 1, labelstr);
}

// The mark right after the label's text, and no second one left over at
// the rightmost place.
void draw_label_mark(const term_state& t)
{
    int len = label_length(current_record(t).label);
    if (len < LABEL_SIZE)
        blank_label_mark(t.y_index);
    setwcolor(0);
    w_putchar_xy(index_x[COL_LABEL] + len, cell_row(t), LABEL_MARK);
}

void edit_label(term_state& t, key_press k)
{
    help_bottom(1, labelhelp);
    if ((t.y_index != t.oldy || t.bookmark != t.oldbook) && t.oldy < ch_winsize) {
        int left = t.bookmark + ch_offset + t.oldy;
        if (left < NUM_CHANNELS) {
            char shown[LABEL_SIZE + 1];
            draw_label_cell(left, t.oldy, shown);
        }
        blank_label_mark(t.oldy);
    }
    draw_label_mark(t);
    if (!k.typed())
        return;

    channel_rec& c = current_record(t);
    int len = label_length(c.label);
    if (k.code == KEY_BACKSPACE) {
        if (len == 0)
            return;
        c.label[len - 1] = '\0';
    } else if (std::memcmp(c.label, EMPTY_LABEL, LABEL_SIZE) == 0) {
        std::memset(c.label, 0, LABEL_SIZE);
        c.label[0] = static_cast<char>(k.code);
    } else if (len < LABEL_SIZE) {
        c.label[len] = static_cast<char>(k.code);
    } else {
        return;
    }
    draw_label_cell(current_channel(t), t.y_index, t.labelstr);
    draw_label_mark(t);
}

}  // namespace

void run_field_editor(term_state& t, key_press k)
{
    switch (t.x_index) {
    case COL_FREQ:
        edit_frequency(t, k);
        break;
    case COL_MODE:
        edit_mode(t, k);
        break;
    case COL_STEP:
        edit_step(t, k);
        break;
    case COL_LABEL:
        edit_label(t, k);
        break;
    default:
        for (const switch_column& sw : switch_columns)
            if (sw.col == t.x_index)
                edit_switch(t, k, sw);
        break;
    }
}
