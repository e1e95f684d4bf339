#include "editors/link_editors.h"

#include "editors/cell_loop.h"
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
    display_table(t);
}

// A link table on the one loop of tables: a grid of groups by digits whose
// cells take SPACE, a digit (that digit's bank) and, in MR LINK, the letter
// of a group; the page keys do nothing here.
class link_cells final : public cell_table {
public:
    explicit link_cells(const link_table& t) : t_(t), view_{.rows = t.groups, .columns = DIGITS, .page = t.groups} {}

    bool for_cell(key_press k) override
    {
        return k.typed() && !k.is_char(KEY_TAB) && !k.is_char(KEY_ENTER) && !k.is_char(KEY_ESC);
    }

    bool table_key(key_press k) override
    {
        if (k.is_char(KEY_ESC))
            return false;
        if (k.is_char(KEY_ENTER)) {
            // ENTER in the column of digit 8 stays where it is.
            if (at_.column != 8)
                cursor_down(view_, at_, true);
        } else if (k.is(pc_scan::F1) || k.is(pc_scan::ALT_K)) {
            show_field_help(t_);
        } else if (!k.is(pc_scan::PAGEUP) && !k.is(pc_scan::PAGEDN)) {
            move_cursor(view_, at_, k, true);
        }
        return true;
    }

    void cell_key(key_press k) override
    {
        help_bottom(1, t_.help_line);
        if (!k.typed())
            return;
        const int ch = ascii_upper(static_cast<char>(k.code));
        const int letter = t_.letters_jump && ch >= 'A' && ch < 'A' + t_.groups ? ch - 'A' : -1;
        if (letter >= 0) {
            at_.row = letter;
            display_table(t_);
        } else if (ch >= '0' && ch <= '9') {
            at_.column = ch - '0';
            toggle(t_, at_.row, at_.column);
        } else if (ch == ' ') {
            toggle(t_, at_.row, at_.column);
        }
    }

    void show_cursor() override
    {
        normalize_cell(digit_column(shown_.column), group_row(shown_.row), 1);
        hilite_cell(digit_column(at_.column), group_row(at_.row), 1);
        shown_ = at_;
    }

private:
    const link_table& t_;
    const grid_view view_;
    grid_cursor at_;
    grid_cursor shown_;   // the cell highlighted last
};

void edit_table(const link_table& t)
{
    link_cells cells(t);
    hilite_cell(digit_column(0), group_row(0), 1);
    help_bottom(1, t.help_line);
    while (run_cell_key(cells, next_key())) {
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
