#include "editors/vfo_editor.h"

#include <cstdio>
#include <cstring>

#include "editors/channel_screen.h"
#include "editors/field_editors.h"
#include "image/codecs.h"
#include "image/radio_image.h"
#include "platform/pc_keys.h"
#include "ui/help.h"
#include "ui/info.h"
#include "winlib/screen.h"
#include "winlib/windows.h"
#include "winlib/wtext.h"

namespace {

constexpr int COLUMNS = 6;
constexpr int ROWS = 2;
constexpr int FIRST_ROW = 2;                  // VFO A on window row 2, VFO B on 3
constexpr int vfo_x[COLUMNS] = {8, 19, 25, 35, 40, 45};
constexpr int vfo_size[COLUMNS] = {9, 4, 8, 3, 3, 3};
constexpr int FREQ_COL = 0, MODE_COL = 1, STEP_COL = 2;
constexpr uint8_t switch_bit[COLUMNS] = {0, 0, 0, FLAG_AUTOSTEP, FLAG_AUTOMODE, FLAG_ATT};

// A typed entry of 10 characters and its mark reach two cells past the
// frequency cell, into the gap before the mode.
constexpr int ENTRY_WIDTH = 11;
constexpr int MAX_ENTRY = 10;

const char numericstr[] = "0123456789.";

struct vfo_state {
    int x_index = 0;
    int y_index = 0;
    int oldx = 0, oldy = 0;
    int ch = 0;
    char freqstr[MAX_ENTRY + 1] = {};
    int reset_freq = 1;
    int retval = 0;
};

int row_of(int y)
{
    return FIRST_ROW + y;
}

void blank_entry(int y)
{
    w_puts_xy(vfo_x[FREQ_COL], row_of(y), "           ");
}

void show_stored_freq(int y)
{
    setwcolor(0);
    blank_entry(y);
    char buf[24];
    std::snprintf(buf, sizeof buf, "%9.4f", get_freq(x10.vfo[y].freq));
    w_puts_xy(vfo_x[FREQ_COL], row_of(y), buf);
}

void show_entry(const vfo_state& s)
{
    setwcolor(0);
    blank_entry(s.y_index);
    w_puts_xy(vfo_x[FREQ_COL], row_of(s.y_index), s.freqstr);
    w_putchar(LABEL_MARK);
}

void edit_frequency(vfo_state& s)
{
    if (extended) {
        if (s.freqstr[0])
            show_stored_freq(s.y_index);
        return;
    }
    vfo_rec& v = x10.vfo[s.y_index];
    if (s.reset_freq) {
        delta_vfo = 1;
        s.freqstr[0] = 0;
        setwcolor(0);
        blank_entry(s.y_index);
        s.reset_freq = 0;
    }
    const size_t len = std::strlen(s.freqstr);
    if (s.ch != 0 && std::strchr(numericstr, s.ch)) {
        if (len < MAX_ENTRY) {
            s.freqstr[len] = static_cast<char>(s.ch);
            s.freqstr[len + 1] = 0;
        }
        show_entry(s);
    } else if (s.ch == KEY_BACKSPACE) {
        delta_vfo = 1;
        if (len > 0) {
            s.freqstr[len - 1] = 0;
            show_entry(s);
        }
    }
    // Whatever the key, the text is taken again: an entry out of range
    // leaves the stored frequency as it was.
    const uint32_t f = entry_freq(s.freqstr);
    delta_vfo = 1;
    v.flags = static_cast<uint8_t>((v.flags | FLAG_INUSE) & ~FLAG_BIT1);
    if (freq_in_range(f))
        insert_freq(v.freq, f);
}

// The mode and step columns: SPACE runs through codes 0..count-1 (a code
// beyond goes to 0), a typed character picks the next code whose text
// begins with it, and the cell shows the code afterwards.
void edit_code(vfo_state& s, uint8_t& code, int count, int (*find)(int, int), int (*show)(int, int, int),
               int column)
{
    s.reset_freq = 1;
    if (extended)
        return;
    if (s.ch == KEY_SPACE) {
        code = code >= count - 1 ? 0 : static_cast<uint8_t>(code + 1);
        delta_vfo = 1;
    }
    const int found = find(code, s.ch);
    if (found >= 0) {
        code = static_cast<uint8_t>(found);
        delta_vfo = 1;
    }
    show(vfo_x[column], row_of(s.y_index), code);
}

void edit_mode(vfo_state& s)
{
    edit_code(s, x10.vfo[s.y_index].mode, NUM_MODES, find_mode_by_char, increment_mode, MODE_COL);
}

// SPACE runs through 0..20; the cleared code 21 goes to 0 as well.
void edit_step(vfo_state& s)
{
    edit_code(s, x10.vfo[s.y_index].step, STEP_AUTO_CLEARED, find_step_by_char, increment_step, STEP_COL);
}

void edit_switch(vfo_state& s)
{
    s.reset_freq = 1;
    if (extended)
        return;
    vfo_rec& v = x10.vfo[s.y_index];
    const uint8_t bit = switch_bit[s.x_index];
    if (s.ch == KEY_SPACE)
        v.flags ^= bit;
    else if (s.ch == 'Y' || s.ch == 'y')
        v.flags |= bit;
    else if (s.ch == 'N' || s.ch == 'n')
        v.flags = static_cast<uint8_t>(v.flags & ~bit);
    delta_vfo = 1;
    w_puts_xy(vfo_x[s.x_index], row_of(s.y_index), flag_text(v.flags, bit));
}

const char* const help_lines[COLUMNS] = {freqhelp, modehelp, stephelp, autostephelp, automodehelp, atthelp};

void run_column_editor(vfo_state& s)
{
    help_bottom(1, help_lines[s.x_index]);
    normalize_cell(vfo_x[s.oldx], row_of(s.oldy), vfo_size[s.oldx]);
    switch (s.x_index) {
    case FREQ_COL:
        edit_frequency(s);
        break;
    case MODE_COL:
        edit_mode(s);
        break;
    case STEP_COL:
        edit_step(s);
        break;
    default:
        edit_switch(s);
        break;
    }
}

void show_field_help(int column)
{
    static void (*const helps[COLUMNS])() = {help_freq,     help_mode,     help_step,
                                             help_autostep, help_automode, help_att};
    open_window(WIN_HELP);
    helps[column]();
    w_puts_xy(2, 12, "Use arrow keys, ENTER, TAB, SHIFT/TAB to move around.");
    w_puts_xy(2, 13, "ESCAPE will save and return to the main screen.");
    io_prompt("");
    close_window();
}

void run_extended_key(vfo_state& s)
{
    switch (s.ch) {
    case pc_scan::RIGHT:
        s.x_index = s.x_index == COLUMNS - 1 ? 0 : s.x_index + 1;
        break;
    case pc_scan::LEFT:
    case pc_scan::TAB:   // SHIFT/TAB
        s.x_index = s.x_index == 0 ? COLUMNS - 1 : s.x_index - 1;
        break;
    case pc_scan::UP:
    case pc_scan::PAGEUP:
    case pc_scan::DOWN:
    case pc_scan::PAGEDN:
        s.y_index = 1 - s.y_index;
        break;
    case pc_scan::HOME:
        s.y_index = 0;
        break;
    case pc_scan::END:
        s.y_index = ROWS - 1;
        break;
    case pc_scan::F1:
        show_field_help(s.x_index);
        break;
    case pc_scan::F1 + 9:   // F10
        s.retval = -1;
        break;
    default:
        break;
    }
    // No frequency entry goes on after a movement or function key.
    s.reset_freq = 1;
}

// TAB, ENTER and ESC are the editor's; they reach no column editor.
void run_loop_key(vfo_state& s)
{
    if (s.ch == KEY_TAB) {
        s.x_index = s.x_index == COLUMNS - 1 ? 0 : s.x_index + 1;
    } else if (s.ch == KEY_ENTER) {
        s.y_index = 1 - s.y_index;
        s.reset_freq = 1;
    } else if (s.ch == KEY_ESC) {
        s.retval = -1;
    } else {
        return;
    }
    extended = 1;
}

}  // namespace

void display_vfos()
{
    for (int y = 0; y < ROWS; y++) {
        const vfo_rec& v = x10.vfo[y];
        char letter[8];
        std::snprintf(letter, sizeof letter, "%c    ", 'A' + y);
        setwcolor(1);
        w_puts_xy(3, row_of(y), letter);
        char line[64];
        std::snprintf(line, sizeof line, "%9.4f  %4s  %8s  %3s  %3s  %3s", get_freq(v.freq), mode_text(v.mode),
                      step_text(v.step), flag_text(v.flags, FLAG_AUTOSTEP),
                      flag_text(v.flags, FLAG_AUTOMODE), flag_text(v.flags, FLAG_ATT));
        setwcolor(0);
        w_puts_xy(8, row_of(y), line);
    }
}

void edit_vfo()
{
    open_window(WIN_VFO);
    tcolor = tableheadercolor2;
    w_puts_xy(2, 1, "VFO   FREQUENCY  MODE  STEP      AS   AM   ATT");
    help_bottom(1, freqhelp);
    setwcolor(1);
    for (int y = 0; y < ROWS; y++)
        for (int x = 0; x < COLUMNS; x++)
            for (int k = 0; k < vfo_size[x]; k++)
                w_putchar_xy(vfo_x[x] + k, row_of(y), ' ');
    display_vfos();

    vfo_state s;
    hilite_cell(vfo_x[0], row_of(0), vfo_size[0]);
    while (s.retval != -1) {
        s.ch = get_keyboard();
        s.oldx = s.x_index;
        s.oldy = s.y_index;
        if (extended)
            run_extended_key(s);
        else
            run_loop_key(s);
        if (s.oldx == FREQ_COL && (s.x_index != s.oldx || s.y_index != s.oldy))
            show_stored_freq(s.oldy);
        run_column_editor(s);
        hilite_cell(vfo_x[s.x_index], row_of(s.y_index), vfo_size[s.x_index]);
    }
    close_window();
    show_vfos();
}
