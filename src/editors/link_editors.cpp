#include "editors/link_editors.h"

#include "editors/channel_screen.h"
#include "editors/grid_moves.h"
#include "base/ascii.h"
#include "image/bit_fields.h"
#include "image/radio_image.h"
#include "platform/pc_keys.h"
#include "ui/help.h"
#include "ui/info.h"
#include "winlib/screen.h"
#include "winlib/windows.h"
#include "winlib/wtext.h"

namespace {

constexpr int DIGITS = 10;

// What tells the two tables apart.
struct link_table {
    uint8_t* bits;
    int groups;
    const char* letters;      // group letter on the grid, one per group
    bool letters_jump;        // typed A, B, C move to that group
    const char* help_line;
    void (*help)();
};

link_table mr_table()
{
    return {x10.systembits.mrlink, 3, "ABC", true, mrlinkhelp, help_mrlink};
}

link_table pms_table()
{
    return {x10.systembits.pmslink, 2, "Pp", false, pmslinkhelp, help_pmslink};
}

int digit_column(int digit)
{
    return 4 + 2 * digit;
}

int group_row(int group)
{
    return 2 + group;
}

void display_table(const link_table& t)
{
    setwcolor(1);
    w_puts_xy(4, 0, "0 1 2 3 4 5 6 7 8 9");
    for (int g = 0; g < t.groups; g++)
        w_putchar_xy(2, group_row(g), t.letters[g]);
    setwcolor(0);
    for (int g = 0; g < t.groups; g++)
        for (int d = 0; d < DIGITS; d++)
            w_putchar_xy(digit_column(d), group_row(g), link_bit(t.bits, g, d) ? '0' + d : ' ');
}

void show_field_help(const link_table& t)
{
    open_window(WIN_HELP);
    t.help();
    w_puts_xy(2, 12, "Use arrow keys, ENTER, TAB, SHIFT/TAB to move around.");
    io_prompt("");
    close_window();
}

void toggle(const link_table& t, int group, int digit)
{
    toggle_link_bit(t.bits, group, digit);
    delta_system = 1;
    display_table(t);
}

void edit_table(const link_table& t)
{
    const int last_row = t.groups - 1;
    int x = 0, y = 0;
    hilite_cell(digit_column(x), group_row(y), 1);
    help_bottom(1, t.help_line);
    for (;;) {
        const key_press k = next_key();
        const bool typed = k.typed();
        const int ch = typed ? ascii_upper(static_cast<char>(k.code)) : k.code;
        const int oldx = x, oldy = y;

        if (k.scan) {
            switch (ch) {
            case pc_scan::RIGHT:
                x = wrap_next(x, DIGITS);
                break;
            case pc_scan::LEFT:
            case pc_scan::TAB:   // SHIFT/TAB
                x = wrap_previous(x, DIGITS);
                break;
            case pc_scan::DOWN:
                y = wrap_next(y, t.groups);
                break;
            case pc_scan::UP:
                y = wrap_previous(y, t.groups);
                break;
            case pc_scan::HOME:
                y = 0;
                break;
            case pc_scan::END:
                y = last_row;
                break;
            case pc_scan::F1:
            case pc_scan::ALT_K:
                show_field_help(t);
                break;
            default:
                break;
            }
        } else if (ch == KEY_TAB) {
            x = wrap_next(x, DIGITS);
        } else if (ch == KEY_ENTER) {
            // ENTER in the column of digit 8 stays where it is.
            if (x != 8)
                y = wrap_next(y, t.groups);
        } else if (ch == KEY_ESC) {
            return;
        }

        help_bottom(1, t.help_line);
        if (typed) {
            const int letter = t.letters_jump ? (ch >= 'A' && ch < 'A' + t.groups ? ch - 'A' : -1) : -1;
            if (letter >= 0) {
                y = letter;
                display_table(t);
            } else if (ch >= '0' && ch <= '9') {
                x = ch - '0';
                toggle(t, y, x);
            } else if (ch == ' ') {
                toggle(t, y, x);
            }
        }
        normalize_cell(digit_column(oldx), group_row(oldy), 1);
        hilite_cell(digit_column(x), group_row(y), 1);
    }
}

}  // namespace

void display_mrlink()
{
    display_table(mr_table());
}

void display_pmslink()
{
    display_table(pms_table());
}

void edit_mrlink()
{
    edit_table(mr_table());
}

void edit_pmslink()
{
    edit_table(pms_table());
}
