// The 20 PMS ranges as rows of the view's columns, and each range's scan
// pass list in a window of its own.
#include "editors/section_editors.h"

#include <cstring>

#include "base/settings.h"
#include "editors/channel_screen.h"
#include "editors/grid_editor.h"
#include "editors/section_views.h"
#include "image/radio_image.h"
#include "ui/help.h"
#include "winlib/wtext.h"

namespace {

// Low edge, high edge, mode, step, AS, AM, ATT, label, and the ScanPass
// text that ENTER opens.
constexpr int COLUMNS = 9;
constexpr int column_x[COLUMNS] = {5, 16, 27, 33, 43, 47, 51, 57, 69};
constexpr int column_size[COLUMNS] = {9, 9, 4, 8, 3, 3, 3, 8, 8};
const char* const help_lines[COLUMNS] = {lowfreqhelp, highfreqhelp, modehelp, stephelp, autostephelp,
                                         automodehelp, atthelp, labelhelp, pmsskiphelp};
void (*const field_helps[COLUMNS])() = {help_lowfreq, help_highfreq, help_mode, help_step, help_autostep,
                                        help_automode, help_att, help_label, nullptr};
constexpr uint8_t switch_bit[COLUMNS] = {0, 0, 0, 0, FLAG_AUTOSTEP, FLAG_AUTOMODE, FLAG_ATT, 0, 0};

grid_cell pms_cell(int row, int column, int /*line*/)
{
    pms_rec& p = x10.pms[row];
    grid_cell c;
    c.x = column_x[column];
    c.y = row + 1;
    c.width = column_size[column];
    c.help = help_lines[column];
    c.field_help = field_helps[column];
    switch (column) {
    case 0:
    case 1:
        c.kind = cell_kind::frequency;
        c.field = column == 0 ? p.lowfreq : p.highfreq;
        break;
    case 2:
        // As in the channel table, SPACE turns the automatic mode off.
        c.kind = cell_kind::mode;
        c.field = &p.mode;
        c.flags = &p.flags;
        c.bit = FLAG_AUTOMODE;
        break;
    case 3:
        c.kind = cell_kind::step;
        c.field = &p.step;
        c.flags = &p.flags;
        c.bit = FLAG_AUTOSTEP;
        break;
    case 7:
        c.kind = cell_kind::label;
        c.field = reinterpret_cast<uint8_t*>(p.label);
        break;
    case 8:
        c.kind = cell_kind::reserved;
        break;
    default:
        c.kind = cell_kind::toggle;
        c.field = &p.flags;
        c.bit = switch_bit[column];
        c.yes_no = true;
        break;
    }
    return c;
}

// A row may have held a wider text (a frequency of ten digits) before: it
// is blanked first.
void pms_redraw(int row, int /*column*/, int /*line*/)
{
    setwcolor(0);
    w_puts_xy(0, row + 1, "                                                                             ");
    display_pms(row);
}

void pms_draw(int /*top*/)
{
    display_all_pms();
}

int pms_enter(int row, int /*column*/)
{
    edit_pass_list(row);
    return 1;
}

// The pass list being edited: its bank and the first slot of the page.
int pass_bank = 0;

int pass_page_rows()
{
    return maxdispy == 49 ? 25 : 15;
}

grid_cell pass_cell(int row, int /*column*/, int line)
{
    grid_cell c;
    c.x = 6;
    c.y = line + 1;
    c.width = 9;
    c.kind = cell_kind::frequency;
    c.field = x10.pmspass[pass_bank * PASS_PER_BANK + row].freq;
    c.clearable = true;
    c.help = passbankhelp;
    c.field_help = help_freq;
    return c;
}

void blank_pass_line(int line)
{
    setwcolor(0);
    w_puts_xy(1, line + 1, "                ");
}

void pass_redraw(int row, int /*column*/, int line)
{
    // The drawing runs from the page's first slot down to this one.
    blank_pass_line(line);
    display_pmspass_bank(pass_bank * PASS_PER_BANK + row - line, line);
}

void pass_draw(int top)
{
    display_pmspass_bank_label(pass_bank * PASS_PER_BANK);
    const int rows = pass_page_rows();
    for (int line = 0; line < rows; line++)
        blank_pass_line(line);
    const int shown = top + rows <= PASS_PER_BANK ? rows : PASS_PER_BANK - top;
    display_pmspass_bank(pass_bank * PASS_PER_BANK + top, shown - 1);
}

// An edited list is sorted and compacted; its count of used slots is the
// range's lastpointer.
void pass_leave(bool edited)
{
    if (!edited)
        return;
    const pms_rec range_before = x10.pms[pass_bank];
    pass_rec bank_before[PASS_PER_BANK];
    std::memcpy(bank_before, &x10.pmspass[pass_bank * PASS_PER_BANK], sizeof bank_before);
    x10.pms[pass_bank].lastpointer = sort_pmspass(pass_bank);
    if (std::memcmp(&range_before, &x10.pms[pass_bank], sizeof range_before) != 0 ||
        std::memcmp(bank_before, &x10.pmspass[pass_bank * PASS_PER_BANK], sizeof bank_before) != 0)
        delta_pms = 1;
}

}  // namespace

void edit_pass_list(int bank)
{
    if (bank < 0 || bank >= NUM_PMS)
        return;
    pass_bank = bank;
    grid g;
    g.window = maxdispy == 49 ? WIN_PASS50 : WIN_PASS25;
    g.rows = PASS_PER_BANK;
    g.page_rows = pass_page_rows();
    g.changed = &delta_pms;
    g.cell = pass_cell;
    g.draw = pass_draw;
    g.redraw = pass_redraw;
    g.leave = pass_leave;
    run_grid(g);
}

void edit_pms()
{
    grid g;
    g.window = maxdispy == 49 ? WIN_PMS50 : WIN_PMS25;
    g.rows = NUM_PMS;
    g.columns = COLUMNS;
    g.page_rows = NUM_PMS;
    g.changed = &delta_pms;
    g.cell = pms_cell;
    g.draw = pms_draw;
    g.redraw = pms_redraw;
    g.enter = pms_enter;
    run_grid(g);
    show_pmsskip();
}
