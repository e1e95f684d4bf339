/*
 * Runs the dialogs that edit whole groups of channels: setting a column, clearing, copying and
 * pasting between the sort limits and the cursor, swapping banks and listing duplicates. An edit
 * checks its limits or input, asks where it needs consent, changes the image, names the undo step
 * and then redraws. The name has to follow the edit, since it labels the step just made. The range
 * operations share sort_top and sort_bottom, and copy and paste share a clipboard that lasts
 * between key presses.
 */
#include "editors/list_dialogs.h"

#include "editors/channel_screen.h"
#include "editors/cursor_moves.h"
#include "editors/duplicate_lines.h"
#include "editors/loss_question.h"
#include "editors/undo.h"
#include "image/bank_names.h"
#include "image/radio_image.h"
#include "listops/channel_block.h"
#include "listops/channel_range.h"
#include "listops/range_edits.h"
#include "ui/info.h"
#include "ui/line_list.h"
#include "ui/message_window.h"
#include "winlib/wdefs.h"
#include "winlib/windows.h"
#include "winlib/wtext.h"

#include <cstdio>
#include <string>

namespace {

// Filled by a copy and read by any number of pastes. A count of 0 means that there is nothing to
// paste.
channel_block clipboard;

// "0040 - 0079", as the sort limit shows the range.
struct range_text {
    // Eleven characters and the terminating zero fit with room to spare. Wrapping the array in a
    // struct lets it be returned by value, so a caller may use s of the temporary within the same
    // expression.
    char s[16];
};
range_text sort_range_text()
{
    range_text r;
    std::snprintf(r.s, sizeof r.s, "%04d - %04d", sort_top, sort_bottom);
    return r;
}

// The sort range is usable; else says which limit is wrong.
bool sort_range_ok()
{
    // Equal limits are a valid range of one channel.
    if (sort_top <= sort_bottom)
        return true;
    char line[64];
    std::snprintf(line, sizeof line, "The top limit %04d (ALT-T) is past", sort_top);
    char line2[64];
    std::snprintf(line2, sizeof line2, "the bottom limit %04d (ALT-B). Nothing was changed.", sort_bottom);
    message_window(WIN_ERROR, line, line2);
    return false;
}

// After an operation on channels first..last: the table where it shows any
// of them, and the count in use.
void redraw_channels(const term_state& t, int first, int last)
{
    // Both ranges include their ends. With top 40 and 20 rows the table shows 40 to 59: a change
    // to 0 to 39 draws no rows, one to 50 to 70 does.
    const int top = t.bookmark + ch_offset, bottom = top + ch_winsize - 1;
    if (first <= bottom && last >= top)
        show_channel_bank(top);
    // The count covers channels out of view too, so it is drawn even when the table is not.
    show_chan_used();
}

// False for the remaining columns, with f left unset, so the caller must not read it then.
bool column_of(int x_index, range_field& f)
{
    switch (x_index) {
    case COL_MODE: f = range_field::mode; return true;
    case COL_STEP: f = range_field::step; return true;
    case COL_SKIP: f = range_field::skip; return true;
    case COL_AS: f = range_field::autostep; return true;
    case COL_AM: f = range_field::automode; return true;
    case COL_ATT: f = range_field::att; return true;
    default: return false;
    }
}

const char* plural(int n)
{
    return n == 1 ? "" : "s";
}

// For 0 it stays silent, so a paste can call it without a test of its own.
void tell_no_room(int no_room)
{
    if (no_room == 0)
        return;
    char line[64];
    std::snprintf(line, sizeof line, "The PMR list is full: %d pasted channel%s", no_room, plural(no_room));
    message_window(WIN_ERROR, line, "listed where they came from are not listed.");
}

// The bank a text names in the one range syntax ("B1", "b1"), -1 for a
// text that names no whole bank.
int bank_of(const char* text)
{
    channel_range r;
    std::string why;
    // r is looked at only after a successful parse. "B1" gives channels 440 to 479: 40 of them,
    // starting at a multiple of 40, so bank 11. A range 10 to 49 has the right length but starts
    // inside a bank and is refused.
    if (parse_channel_range(text, r, why) != 0 || r.count() != CHANNELS_PER_BANK || r.first % CHANNELS_PER_BANK != 0)
        return -1;
    return r.first / CHANNELS_PER_BANK;
}

}  // namespace

void set_column_in_range(const term_state& t)
{
    range_field field;
    if (!column_of(t.x_index, field)) {
        message_window(WIN_ERROR, "ALT-A sets MODE, STEP, SKIP, AS, AM or ATT:",
                       "move the cursor to one of those columns first.");
        return;
    }
    if (!sort_range_ok())
        return;
    const range_text range = sort_range_text();
    const int in_use = channels_in_use(sort_top, sort_bottom);
    char line[80];
    if (in_use == 0) {
        std::snprintf(line, sizeof line, "No channel of %s is in use.", range.s);
        message_window(WIN_RESULT, line, "Nothing was set.");
        return;
    }
    // The cursor's channel is the pattern and need not lie between the limits. This refers to the
    // record in the image, not to a copy.
    const channel_rec& from = x10.channel[current_channel(t)];
    const char* name = range_field_name(field);
    char value[12];
    // The value is put into text before the edit, and the same text serves the question and the
    // undo name.
    std::snprintf(value, sizeof value, "%s", range_field_value(field, from));
    std::snprintf(line, sizeof line, "Set %s to %s in %d channel%s of %s? (Y/N)", name, value, in_use, plural(in_use),
                  range.s);
    if (!list_question_ok(line))
        return;
    set_field_in_range(field, from, sort_top, sort_bottom);
    std::snprintf(line, sizeof line, "%s to %s in %s", name, value, range.s);
    undo_name_step(line);
    redraw_channels(t, sort_top, sort_bottom);
}

void clear_sort_range(const term_state& t)
{
    if (!sort_range_ok())
        return;
    const range_text range = sort_range_text();
    // Unlike in setting a column, a count of 0 does not end the operation; it only changes the
    // question.
    const int in_use = channels_in_use(sort_top, sort_bottom);
    char line[96];
    if (in_use > 0)
        std::snprintf(line, sizeof line, "Clear %s? %d channel%s in use there become%s empty. (Y/N)", range.s,
                      in_use, plural(in_use), in_use == 1 ? "s" : "");
    else
        std::snprintf(line, sizeof line, "Clear %s? No channel there is in use. (Y/N)", range.s);
    if (!list_question_ok(line))
        return;
    clear_range(sort_top, sort_bottom);
    std::snprintf(line, sizeof line, "clear of %s", range.s);
    undo_name_step(line);
    redraw_channels(t, sort_top, sort_bottom);
}

void copy_sort_range()
{
    if (!sort_range_ok())
        return;
    // Reached only with usable limits, so a refused copy leaves the earlier clipboard in place.
    take_channel_block(clipboard, sort_top, sort_bottom);
    char note[56];
    std::snprintf(note, sizeof note, "%d channel%s copied: %s", clipboard.count, plural(clipboard.count),
                  sort_range_text().s);
    show_status_note(note);
}

void paste_at_cursor(const term_state& t)
{
    if (clipboard.count == 0) {
        message_window(WIN_RESULT, "Nothing to paste: ALT-C first copies", "the channels of the sort range.");
        return;
    }
    const int to = current_channel(t);
    // The number of channels that can be placed from here to the last one: 10 copied channels
    // pasted at C9:35, number 1195, have room for 5.
    const int fit = block_room(to, clipboard.count);
    char at[8];
    channel_name(at, to);
    char line[96];
    if (fit < clipboard.count) {
        std::snprintf(line, sizeof line, "Only %d of the %d channels fit from %s to C9:39. Paste those %d? (Y/N)", fit,
                      clipboard.count, at, fit);
        if (!list_question_ok(line))
            return;
    }
    // Only the channels that will be written are asked about: 40 channels pasted at 80 cover 80 to
    // 119. A shortened paste may therefore ask twice, and a no to either question changes nothing.
    if (!channel_loss_ok(to, to + fit - 1, channel_loss::overwritten, "Paste"))
        return;
    int no_room = 0;
    // fit is passed and not clipboard.count, so no record is written past the last channel.
    // no_room comes back with the channels that the PMR list could not take.
    put_channel_records(to, clipboard.rec, clipboard.listed, fit, &no_room);
    std::snprintf(line, sizeof line, "paste of %d channel%s at %s", fit, plural(fit), at);
    undo_name_step(line);
    redraw_channels(t, to, to + fit - 1);
    tell_no_room(no_room);
    std::snprintf(line, sizeof line, "%d channel%s pasted at %s", fit, plural(fit), at);
    show_status_note(line);
}

void swap_bank_dialog(const term_state& t)
{
    // Any channel of a bank leads to its number: 57 / 40 is bank 1. The name of the bank's first
    // channel, "A1:00", is then cut after two characters.
    const int bank = current_channel(t) / CHANNELS_PER_BANK;
    char name[8];
    channel_name(name, bank * CHANNELS_PER_BANK);
    name[2] = '\0';
    char line[64];
    open_window(WIN_SWAP_BANKS);
    std::snprintf(line, sizeof line, "Swap bank %s with bank (A0 to C9):", name);
    w_puts_xy(2, 1, line);
    help_bottom(1, "The bank's 40 channels trade places; ESC leaves.");
    setwcolor(2);
    w_puts_xy(38, 1, "   ");
    w_xy(38, 1);
    char typed[4] = {};
    const int n = w_getns(typed, 2, 3, true);
    setwcolor(0);
    // The window is closed before the result is tested, so leaving with ESC closes it too.
    close_window();
    if (n < 0)
        return;
    const int other = bank_of(typed);
    if (other < 0) {
        std::snprintf(line, sizeof line, "There is no bank \"%s\": banks are A0 to C9.", typed);
        message_window(WIN_ERROR, line, "Nothing was swapped.");
        return;
    }
    char other_name[8];
    channel_name(other_name, other * CHANNELS_PER_BANK);
    other_name[2] = '\0';
    // Handled before the swap, so no undo step is named for a change that did not happen.
    if (other == bank) {
        std::snprintf(line, sizeof line, "Bank %s swapped with itself stays as it is.", name);
        message_window(WIN_RESULT, line, nullptr);
        return;
    }
    swap_banks(bank, other);
    std::snprintf(line, sizeof line, "swap of banks %s and %s", name, other_name);
    undo_name_step(line);
    // The two banks can lie far apart, as A0 and C9 do; the full range overlaps the shown rows
    // wherever the view stands.
    redraw_channels(t, 0, NUM_CHANNELS - 1);
    std::snprintf(line, sizeof line, "Banks %s and %s swapped", name, other_name);
    show_status_note(line);
}

void duplicates_dialog(term_state& t)
{
    const duplicate_list d = list_duplicates();
    if (d.groups == 0) {
        message_window(WIN_RESULT, "No frequency is in more than one channel in use.", nullptr);
        return;
    }
    char title[80];
    std::snprintf(title, sizeof title, "%d frequenc%s in more than one channel in use:", d.groups,
                  d.groups == 1 ? "y is" : "ies are");
    const int line = pick_from_line_list(WIN_DUPLICATES, title, d.lines);
    // lines and channel run in parallel, so the picked line's index finds its channel. A negative
    // result leaves the cursor where it is.
    if (line >= 0)
        go_to_channel(t, d.channel[size_t(line)]);
}

// Clearing the count is enough, since paste tests it before it touches the records.
void forget_copy()
{
    clipboard.count = 0;
}
