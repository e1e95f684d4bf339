#include "editors/cursor_moves.h"

#include "base/settings.h"
#include "editors/channel_screen.h"
#include "image/radio_image.h"

namespace {

constexpr int LAST_BANK_START = NUM_CHANNELS - CHANNELS_PER_BANK;   // 1160

// Leaving a channel fills its label with blanks to 8 characters, so a
// label shortened with Backspace is whole again once the user moves on.
void leave_channel(const term_state& t)
{
    pad_channel_label(current_channel(t));
    redraw_row(t);
}

void to_bank_end(term_state& t)
{
    t.y_index = ch_winsize - 1;
    ch_offset = static_cast<int16_t>(CHANNELS_PER_BANK - ch_winsize);
    show_channel_bank(t.bookmark + ch_offset);
}

void to_bank_start(term_state& t)
{
    t.y_index = 0;
    ch_offset = 0;
    show_channel_bank(t.bookmark);
}

// Down and ENTER: one row further, scrolling at the last row; at the bank's
// last channel wrap to its first when `wrap`.
void move_down(term_state& t, bool wrap)
{
    t.y_index++;
    if (t.y_index < ch_winsize)
        return;
    t.y_index = ch_winsize - 1;
    ch_offset++;
    if (ch_offset + t.y_index == CHANNELS_PER_BANK) {
        ch_offset--;
        if (wrap)
            to_bank_start(t);
        return;
    }
    scroll_channel_bank(ch_offset, t.bookmark, 4);
}

}  // namespace

void column_right(term_state& t)
{
    redraw_row(t);
    t.x_index = t.x_index >= t.max_x_index ? 0 : t.x_index + 1;
}

void column_left(term_state& t)
{
    redraw_row(t);
    t.x_index = t.x_index <= 0 ? t.max_x_index : t.x_index - 1;
}

void row_down(term_state& t)
{
    leave_channel(t);
    move_down(t, rollover != 0);
}

void row_enter(term_state& t)
{
    leave_channel(t);
    move_down(t, true);
}

void row_up(term_state& t)
{
    leave_channel(t);
    t.y_index--;
    if (t.y_index >= 0)
        return;
    t.y_index = 0;
    ch_offset--;
    if (ch_offset >= 0) {
        scroll_channel_bank(ch_offset, t.bookmark, 3);
        return;
    }
    ch_offset = 0;
    if (rollover)
        to_bank_end(t);
}

void bank_previous(term_state& t)
{
    pad_channel_label(current_channel(t));
    t.bookmark -= CHANNELS_PER_BANK;
    if (t.bookmark < 0)
        t.bookmark = 0;
    show_channel_bank(t.bookmark + ch_offset);
}

void bank_next(term_state& t)
{
    pad_channel_label(current_channel(t));
    t.bookmark += CHANNELS_PER_BANK;
    if (t.bookmark > LAST_BANK_START)
        t.bookmark = LAST_BANK_START;
    show_channel_bank(t.bookmark + ch_offset);
}

void bank_first_channel(term_state& t)
{
    leave_channel(t);
    to_bank_start(t);
}

void bank_last_channel(term_state& t)
{
    leave_channel(t);
    to_bank_end(t);
}

void jump_first_channel(term_state& t)
{
    pad_channel_label(current_channel(t));
    t.bookmark = 0;
    to_bank_start(t);
}

void jump_last_channel(term_state& t)
{
    pad_channel_label(current_channel(t));
    t.bookmark = LAST_BANK_START;
    to_bank_end(t);
}
