/*
 * Matches a key press on the channel screen to an entry of one table and runs that entry's
 * handler. run_channel_key asks channel_key for the entry, and channel_key searches strokes that
 * were parsed from the entries' key names at the first lookup and kept from then on. The handlers
 * get the screen state in term_state, call a dialog or a list operation and repaint what it may
 * have changed; beside that state they share the globals ch_offset, sort_top and sort_bottom.
 * Where an entry sets redraws_row, the cursor's row is drawn again once the handler is done.
 */
#include "editors/hot_keys.h"

#include "editors/key_table.h"
#include "winlib/screen_setup.h"

#include "clone/radio_areas.h"
#include "clone/write_radio.h"
#include "editors/channel_screen.h"
#include "editors/csv_dialogs.h"
#include "editors/cursor_moves.h"
#include "editors/find_dialog.h"
#include "editors/list_dialogs.h"
#include "listops/channel_moves.h"
#include "listops/pmr_list.h"
#include "editors/load_save.h"
#include "editors/loss_question.h"
#include "editors/menu_actions.h"
#include "ui/message_window.h"
#include "editors/section_editors.h"
#include "editors/section_views.h"
#include "editors/undo.h"
#include "editors/unsaved.h"
#include "image/radio_image.h"
#include "platform/console.h"
#include "platform/pc_keys.h"
#include "ui/help.h"
#include "ui/info.h"
#include "ui/port_options.h"
#include "winlib/screen.h"
#include "winlib/wdefs.h"
#include "winlib/windows.h"
#include "winlib/wtext.h"

#include <cstdio>
#include <cstring>
#include <iterator>

namespace {

// The top row shows channel bookmark + ch_offset: with 40 and 5 the table is drawn from channel
// 45, so the view does not jump. Both values must be up to date before the call.
void redraw_table(const term_state& t)
{
    show_channel_bank(t.bookmark + ch_offset);
}

// Whatever a menu ran (a load, a radio read, an import, an editor) may have
// changed any panel or row: the whole screen is drawn again.
void redraw_screen(const term_state& t)
{
    setup_screen();
    show_banner();
    redraw_table(t);
}

// column indexes helps directly, so it must be 0 to 7, and the eight functions must stay in the
// order of the table's columns. The window opened here is closed by main_options, which draws its
// pages into it after the field's help.
void field_help(int column)
{
    static void (*const helps[])() = {help_chan_freq, help_mode,     help_step, help_skip,
                                      help_autostep,  help_automode, help_att,  help_label};
    open_window(WIN_HELP);
    helps[column]();
    w_puts_xy(2, 11, "Use arrow keys, ENTER, TAB, SHIFT/TAB to move around.");
    io_prompt("");
    main_options();
}

// The menus from menunum on; -1 (ESC) becomes 0. The load entry, wherever
// it was reached, shows bank A0 from its first channel: the view follows.
int menu(term_state& t, int menunum)
{
    // Taken before the menus run, so that a load shows as a changed count and the result of
    // drop_down need not tell of it.
    const int loads = load_count();
    const int r = drop_down(menunum, &t);
    if (load_count() != loads)
        t.bookmark = 0;
    return r == -1 ? 0 : r;
}

// The table is drawn again whatever the result, and before the message, so the error window opens
// over rows that are already current.
void toggle_pmr(const term_state& t)
{
    int full = toggle_chan_in_pmr(current_channel(t));
    redraw_table(t);
    if (full == -1)
        message_window(WIN_ERROR, "The PMR list is full: 100 channels.", nullptr);
}

// ALT-U: the last step taken back, every panel drawn again from the image,
// and the status line saying what it was.
void take_back(const term_state& t)
{
    // Long names are cut to fit: "Undone: " takes 8 of the 55 characters that line can hold, which
    // leaves 47 for the step.
    char what[64];
    char line[56];   // the status line from its label's column to the frame
    // 0 means that a step was taken back. The note is written after the redraw, which could
    // otherwise cover it.
    if (undo_last(what, sizeof what) == 0) {
        redraw_screen(t);
        std::snprintf(line, sizeof line, "Undone: %s", what);
    } else {
        std::snprintf(line, sizeof line, "Nothing to undo.");
    }
    show_status_note(line);
}

}  // namespace

void switch_screen_lines(term_state& t)
{
    // maxdispy is the last screen row counted from 0: 49 is the 50-line screen, and any other
    // value makes this a switch to 50.
    bool to_fifty = maxdispy != 49;
    // Tested before anything is changed, so a refusal leaves the screen, the cursor and the view
    // as they were.
    if (to_fifty && !the_console().can_show(50)) {
        message_window(WIN_ERROR, "This terminal cannot show 50 lines.",
                       "Make it 80 x 50 or larger, then press ALT-Z again.");
        return;
    }
    // Has to come while the cursor still stands on the channel being left; the resets below move
    // it to channel 0.
    pad_channel_label(current_channel(t));
    set_channel_screen_lines(to_fifty ? 1 : 0);
    // The video mode is set in both directions, and the 50 lines are a second step on top of it.
    set_video_mode();
    if (to_fifty)
        set_50lines();
    // Copied after the switch, so that the cursor's limit follows the size of the new window.
    t.max_y_index = ch_winsize;
    text_cursor_off();
    cleanup();
    open_window(main_window_def());
    // Cursor and view start again at channel 0, because a row that exists on 50 lines may lie past
    // the end of the 25-line table.
    t.y_index = 0;
    ch_offset = 0;
    t.bookmark = 0;
    setup_screen();
    show_banner();
    show_channel_bank(0);
}

namespace {

// The handlers of the channel screen's keys, in the order of the table.

void move(term_state& t, key_press k)
{
    // ENTER has a path of its own, table_enter, with entry.fresh set beforehand. The other keys
    // whose entries name this handler go to move_table_cursor, which tells them apart by k.
    if (k.is_char(KEY_ENTER)) {
        t.entry.fresh = true;
        table_enter(t);
    } else {
        move_table_cursor(t, k);
    }
}

// Shifting down by one place pushes out the last channel and no other, so the question covers just
// NUM_CHANNELS - 1. It must be asked before the shift, and a refusal leaves the list untouched.
void insert_channel(term_state& t, key_press)
{
    if (!channel_loss_ok(NUM_CHANNELS - 1, NUM_CHANNELS - 1, channel_loss::off_the_end, "Insert"))
        return;
    shift_structure_down(current_channel(t));
    redraw_table(t);
    show_chan_used();
}

// The channels below the cursor each move up one place, so the table is redrawn and not just the
// cursor's row; the count in use may have dropped as well.
void delete_channel(term_state& t, key_press)
{
    shift_structure_up(current_channel(t));
    redraw_table(t);
    show_chan_used();
}

void help(term_state& t, key_press)
{
    field_help(t.x_index);
}

void options(term_state&, key_press)
{
    program_options();
    show_menu_bar();
    show_interface_status();   // the slot's device may have changed
}

// This handler and the three after it draw nothing on return: their entries set redraws_row, and
// run_channel_key repaints the cursor's row.
void system_editor(term_state&, key_press)
{
    edit_system();
}

void priority_editor(term_state&, key_press)
{
    edit_priority();
}

void pms_editor(term_state&, key_press)
{
    edit_pms();
}

void bandplan_editor(term_state&, key_press)
{
    edit_bandplan();
}

// The view goes back to bookmark 0 when load_file returns 0 and stays where it was on any other
// result. A load from the menus gets the same reset in menu(), by way of load_count.
void load(term_state& t, key_press)
{
    if (load_file() == 0)
        t.bookmark = 0;
}

// A terminal too small for the screen still saves, without a window.
void save(term_state&, key_press)
{
    // The screen needs one line more than its last row number: with maxdispy 49 the console must
    // be able to show 50.
    if (the_console().can_show(maxdispy + 1))
        save_file(0);
    else
        save_unseen();
}

// A read can replace channels and panels alike, so everything is redrawn, also when the user
// declined.
void read_radio(term_state& t, key_press)
{
    read_asking_first(AREA_ALL);
    redraw_screen(t);
}

void write_radio(term_state&, key_press)
{
    ask_write_radio();
    setup_screen();
}

void information(term_state&, key_press)
{
    prog_info();
}

void pmr(term_state& t, key_press)
{
    toggle_pmr(t);
}

// The largest channel number, C9:39, is 29 * 40 + 39 = 1199, which fits int16_t. The limits are
// not compared here, so they can be set in either order; ALT-A, ALT-X and ALT-C check the pair
// when they use it.
void sort_top_here(term_state& t, key_press)
{
    sort_top = static_cast<int16_t>(current_channel(t));
    show_sort_limits();
}

void sort_bottom_here(term_state& t, key_press)
{
    sort_bottom = static_cast<int16_t>(current_channel(t));
    show_sort_limits();
}

void sort(term_state& t, key_press)
{
    sort_by_freq(sort_top, sort_bottom);
    redraw_table(t);
}

void screen_lines(term_state& t, key_press)
{
    switch_screen_lines(t);
}

void undo(term_state& t, key_press)
{
    take_back(t);
}

void find(term_state& t, key_press)
{
    t.entry.fresh = true;
    find_channel(t);
}

void find_next(term_state& t, key_press)
{
    t.entry.fresh = true;
    find_again(t);
}

void set_column(term_state& t, key_press)
{
    set_column_in_range(t);
}

void clear_range(term_state& t, key_press)
{
    clear_sort_range(t);
}

void copy_range(term_state&, key_press)
{
    copy_sort_range();
}

void paste(term_state& t, key_press)
{
    paste_at_cursor(t);
}

// Rows may change and empty channels may fill, so both the table and the count in use are drawn
// again; the cursor's channel goes along as a starting place.
void import(term_state& t, key_press)
{
    import_csv_file(current_channel(t));
    redraw_table(t);
    show_chan_used();
}

void export_limits(term_state& t, key_press)
{
    export_csv_dialog(sort_top, sort_bottom);
    redraw_screen(t);
}

void factory_reset(term_state& t, key_press)
{
    ask_factory_reset();
    redraw_screen(t);
}

// The table gives this handler ALT-F, ALT-E and ALT-R only, so what is neither F nor E is R and
// opens menu 3. retval keeps the menu's result, 0 after ESC.
void menus(term_state& t, key_press k)
{
    t.retval = menu(t, k.is(alt_key::F) ? 1 : k.is(alt_key::E) ? 2 : 3);
    redraw_screen(t);
}

using P = key_place;

// The parsed strokes keep pointers into this array, so it must live as long as the program. Lookup
// takes the first entry that fits, which makes the order count when two entries share a key. page
// and row only place the help line, and page 0 matches none of the help pages 1 to 4. An entry
// without a handler still takes its key.
const key_entry keys[] = {
    // Page 1.
    {"F2", P::channel_screen, 1, 1, "F2", 8, "Program Options.", options, true},
    {"F3", P::channel_screen, 1, 2, "F3", 8, "Edit System Data.", system_editor, true},
    {"F4", P::channel_screen, 1, 3, "F4", 8, "Edit Priority Data.", priority_editor, true},
    {"F5", P::channel_screen, 1, 4, "F5", 8, "Edit PMS data.", pms_editor, true},
    {"F6", P::channel_screen, 1, 5, "F6", 8, "Edit Bandplan.", bandplan_editor, true},
    {"F7", P::channel_screen, 1, 6, "F7", 8, "Read data from disk.", load, true},
    {"F8", P::channel_screen, 1, 7, "F8", 8, "Save data to disk.", save, true},
    {"F9", P::channel_screen, 1, 8, "F9", 8, "Read data from radio.", read_radio, true},
    {"F10", P::channel_screen, 1, 9, "F10", 8, "Write data to radio.", write_radio, true},
    {"ALT-R T", P::channel_screen, 1, 11, "ALT-R T", 10, "Test the radio connection; nothing is written."},
    {"ALT-R A", P::channel_screen, 1, 12, "ALT-R A", 10, "Read again what the last read missed."},
    {nullptr, P::help_text, 1, 13, "COMPARE, VERIFY", 19, "T takes a record, A its section."},
    {nullptr, P::help_text, 1, 14, "FILE, MERGE", 19, "Channels or a section of a file."},
    // Page 2.
    {"ALT-I", P::channel_screen, 2, 1, "ALT-I", 9, "Program Information.", information, true},
    {"ALT-P", P::channel_screen, 2, 2, "ALT-P", 9, "Toggle channel in and out of PMR list.", pmr},
    {"ALT-T", P::channel_screen, 2, 3, "ALT-T", 9, "Set Top limit for sort and export.", sort_top_here},
    {"ALT-B", P::channel_screen, 2, 4, "ALT-B", 9, "Set Bottom limit for sort and export.", sort_bottom_here},
    {"ALT-S", P::channel_screen, 2, 5, "ALT-S", 9, "Perform sort based on Top and Bottom limits.", sort},
    {"ALT-Z", P::channel_screen, 2, 6, "ALT-Z", 9, "Shift between 25 and 50 line mode. (VGA only).", screen_lines},
    {"ALT-U", P::channel_screen, 2, 7, "ALT-U", 9, "Undo the last edit or list operation.", undo},
    {"SHIFT-CTRL-ALT-I", P::channel_screen, 2, 8, "SHIFT/CTRL/ALT-I", 20, "Import ASCII datafile.", import, true},
    {"SHIFT-CTRL-ALT-E", P::channel_screen, 2, 9, "SHIFT/CTRL/ALT-E", 20, "Export ASCII datafile based on limits.",
     export_limits, true},
    {"SHIFT-CTRL-ALT-F", P::channel_screen, 2, 10, "SHIFT/CTRL/ALT-F", 20, "Factory reset radio.", factory_reset,
     true},
    {nullptr, P::help_text, 2, 11, "Type SHIFT/CTRL/ALT-letter as CTRL+ALT+letter.", 0, nullptr},
    {"ALT-F, ALT-E, ALT-R", P::channel_screen, 2, 12, "ALT-F/E/R", 20, "The FILE, EDIT and RADIO menus.", menus,
     true},
    {nullptr, P::help_text, 2, 13, "FILE, EXIT", 20, "Quit, asking first if not saved."},
    {"CTRL-C", P::everywhere, 2, 14, "CTRL-C", 20, "Quit without asking; edits kept."},
    {"CTRL-L", P::everywhere, 2, 15, "CTRL-L", 20, "Draw the whole screen again."},
    // Page 3.
    {"PageUp", P::channel_screen, 3, 1, "PageUp", 10, "Jump to previous channel bank.", move},
    {"PageDn", P::channel_screen, 3, 2, "PageDn", 10, "Jump to next channel bank.", move},
    {"Home", P::channel_screen, 3, 3, "Home", 10, "Jump to first channel in current bank.", move},
    {"End", P::channel_screen, 3, 4, "End", 10, "Jump to last channel in current bank.", move},
    {"Insert", P::channel_screen, 3, 5, "Insert", 10, "Insert a blank channel at cursor.", insert_channel},
    {"Delete", P::channel_screen, 3, 6, "Delete", 10, "Delete channel at cursor.", delete_channel},
    {"CTRL-PageUp, CTRL-PageDn", P::channel_screen, 3, 7, "CTRL-PageUp/PageDn", 21, "Jump to channel A0:00 or C9:39.",
     move},
    {"Up, Down, Left, Right, Enter, Tab, ShiftTab", P::channel_screen, 3, 8,
     "Arrow keys, ENTER, TAB, SHIFT/TAB to move around.", 0, nullptr, move},
    {"ALT-K", P::channel_screen, 3, 9, "ALT-K", 10, "Help, as F1 gives it; also in the editors.", help, true},
    {"CTRL-Home, CTRL-End", P::channel_screen, 3, 10, "CTRL-Home/CTRL-End", 21, "The same as CTRL-PageUp/PageDn.",
     move},
    {nullptr, P::help_text, 3, 11, "In the editors of F3 to F6 and of the EDIT menu:", 0, nullptr},
    {"Space", P::section_editors, 3, 12, "SPACE", 10, "Cycle a value, toggle a switch or clear a slot."},
    {"Enter", P::section_editors, 3, 13, "ENTER", 10, "Edit the Scan Pass List of a PMS range."},
    {"PageUp, PageDn", P::section_editors, 3, 14, "PageUp/PageDn", 16, "Page the bandplan or a Scan Pass List."},
    {"letters, digits, -", P::section_editors, 3, 15, "B1-05", 10, "Enter a PMR entry as BANK-CHANNEL."},
    // Page 4.
    {"CTRL-F", P::channel_screen, 4, 1, "CTRL-F", 10, "Find a frequency, a range (144-146) or a label.", find},
    {"CTRL-G", P::channel_screen, 4, 2, "CTRL-G", 10, "Find the next match of the last search.", find_next},
    {"ALT-A", P::channel_screen, 4, 3, "ALT-A", 10, "Set the cursor's MODE, STEP, SKIP, AS, AM or ATT", set_column,
     true},
    {nullptr, P::help_text, 4, 4, "", 10, "in every channel in use between the limits."},
    {"ALT-X", P::channel_screen, 4, 5, "ALT-X", 10, "Clear every channel between the limits.", clear_range, true},
    {"ALT-C", P::channel_screen, 4, 6, "ALT-C", 10, "Copy the channels between the limits.", copy_range},
    {"ALT-V", P::channel_screen, 4, 7, "ALT-V", 10, "Paste the copied channels at the cursor.", paste, true},
    {nullptr, P::help_text, 4, 9, "EDIT, SWAP BANKS", 19, "Swap the cursor's bank with another."},
    {nullptr, P::help_text, 4, 10, "EDIT, DUPLICATES", 19, "Channels that share a frequency."},
    {nullptr, P::help_text, 4, 11, "FILE, PRINT LIST", 19, "RIR10.html: the list to print."},
    {nullptr, P::help_text, 4, 12, "A block moves by copy, paste and clear.", 0, nullptr},
    {nullptr, P::help_text, 4, 13, "SHIFT/CTRL/ALT-I", 20, "Asks the file; then A, C or R:"},
    {nullptr, P::help_text, 4, 14, "", 20, "after last used, cursor, limits."},
    {nullptr, P::help_text, 4, 15, "SHIFT/CTRL/ALT-E", 20, "G: SDR bookmarks, S: SDR lists."},
    // Not on the key pages: F1 opens them; the cells have their field help.
    {"F1", P::channel_screen, 0, 0, "F1", 0, "Help for the column, then the key help.", help, true},
    {"Esc", P::taken, 0, 0, "ESC", 0, "Nothing on the channel screen.", nullptr},
    {"digits, .", P::channel_cell, 0, 0, "digits", 0, "A frequency in MHz."},
    {"Space", P::channel_cell, 0, 0, "SPACE", 0, "Clear the channel, cycle a value or toggle a switch."},
    {"Backspace, letters", P::channel_cell, 0, 0, "letters", 0, "The label."},
};

// A key of the channel screen as the keyboard gives it.
struct parsed_key {
    // One name out of entry->keys. An entry with several names, such as the one for the arrow
    // keys, gives one element for each name that parses, all pointing to the same entry.
    key_stroke stroke;
    const key_entry* entry;
};

// The strokes of the table's channel screen keys, read once.
std::span<const parsed_key> channel_strokes()
{
    // Room for 64 strokes, filled once when count is initialized; further names are left out
    // without a message, so a table that outgrows this needs a larger array.
    static parsed_key parsed[64];
    static size_t count = [] {
        size_t n = 0;
        for (const key_entry& e : keys) {
            // Taken keys are kept too: ESC has to be found here so that it stops at its empty
            // entry and does not go on to the cell.
            if (e.where != P::channel_screen && e.where != P::taken)
                continue;
            const char* name = e.keys;
            while (*name) {
                // "CTRL-Home, CTRL-End" gives a first name of length 9, and name then moves on 11
                // to skip the comma and the blank. The second search finds no separator, so the
                // last name runs to the terminating zero and ends the loop.
                const char* end = std::strstr(name, ", ");
                const size_t len = end ? size_t(end - name) : std::strlen(name);
                char one[32] = {};
                // At most 31 characters are copied into the zeroed buffer, so the name stays
                // terminated.
                std::memcpy(one, name, len < sizeof one - 1 ? len : sizeof one - 1);
                key_stroke k{};
                // The room is tested first, so nothing is written past the array; a name that
                // key_by_name does not accept adds no stroke.
                if (n < std::size(parsed) && key_by_name(one, &k))
                    parsed[n++] = {k, &e};
                name += end ? len + 2 : len;
            }
        }
        return n;
    }();
    return {parsed, count};
}

// Scan codes and characters overlap in number: 33 is ALT-F as a scan code and '!' as a character.
// k.scan says which kind k.code is, and a stroke counts as a scan key only when its ch is 0.
bool same_key(const key_stroke& s, key_press k)
{
    return k.scan ? s.ch == 0 && s.scan == k.code : s.ch == k.code;
}

// Both modifiers must be set; one alone counts as a plain stroke.
bool with_shift_ctrl(const key_stroke& s)
{
    return (s.mods & MOD_SHIFT) && (s.mods & MOD_CTRL);
}

}  // namespace

std::span<const key_entry> key_table()
{
    return keys;
}

const key_entry* channel_key(key_press k)
{
    // With SHIFT and CTRL held, the three-modifier strokes get the first try. ALT-P has none, so
    // it falls through to the second loop and still toggles the PMR entry.
    if (k.shift_ctrl())
        for (const parsed_key& p : channel_strokes())
            if (with_shift_ctrl(p.stroke) && same_key(p.stroke, k))
                return p.entry;
    // Leaving out the SHIFT-CTRL strokes is essential: they carry the same scan code as the plain
    // ALT-letter. SHIFT-CTRL-ALT-F stands before ALT-F in the table, so without this test plain
    // ALT-F would start the factory reset.
    for (const parsed_key& p : channel_strokes())
        if (!with_shift_ctrl(p.stroke) && same_key(p.stroke, k))
            return p.entry;
    return nullptr;
}

bool run_channel_key(term_state& t, key_press k)
{
    // False comes back only when no entry matches, which hands the key to the column's editor.
    const key_entry* e = channel_key(k);
    if (!e)
        return false;
    // A null handler is normal for a taken key; the result is still true.
    if (e->act)
        e->act(t, k);
    // Drawn after the handler, so the row shows the handler's changes and any new bookmark or
    // cursor place.
    if (e->redraws_row)
        redraw_row(t);
    return true;
}
