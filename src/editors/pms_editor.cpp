// The 20 PMS ranges as rows of the view's columns, and each range's scan
// pass list in a window of its own.
#include "winlib/screen_setup.h"
#include "editors/section_editors.h"

#include <algorithm>
#include <cstring>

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
const grid_column columns[COLUMNS] = {
    {5, 9, lowfreqhelp, help_lowfreq},   {16, 9, highfreqhelp, help_highfreq}, {27, 4, modehelp, help_mode},
    {33, 8, stephelp, help_step},        {43, 3, autostephelp, help_autostep}, {47, 3, automodehelp, help_automode},
    {51, 3, atthelp, help_att},          {57, 8, labelhelp, help_label},       {69, 8, pmsskiphelp, help_scanpass},
};
constexpr cell_kind kinds[COLUMNS] = {cell_kind::frequency, cell_kind::frequency, cell_kind::mode,
                                      cell_kind::step,      cell_kind::toggle,    cell_kind::toggle,
                                      cell_kind::toggle,    cell_kind::label,     cell_kind::reserved};
// The switches' bits, and the automatic switch SPACE turns off in the mode
// and step columns, as in the channel table.
constexpr uint8_t flag_bit[COLUMNS] = {0, 0, FLAG_AUTOMODE, FLAG_AUTOSTEP, FLAG_AUTOSTEP, FLAG_AUTOMODE, FLAG_ATT, 0, 0};
// The window's interior width.
constexpr int LINE_WIDTH = 77;

grid_cell pms_cell(int row, int column, int /*line*/)
{
    pms_rec& p = x10.pms[row];
    uint8_t* const fields[COLUMNS] = {p.lowfreq, p.highfreq, &p.mode, &p.step, &p.flags, &p.flags, &p.flags,
                                      reinterpret_cast<uint8_t*>(p.label), nullptr};
    const cell_kind kind = kinds[column];
    grid_cell c = columns[column].at(row + 1, kind, fields[column]);
    c.bit = flag_bit[column];
    if (kind == cell_kind::mode || kind == cell_kind::step)
        c.flags = &p.flags;
    c.yes_no = kind == cell_kind::toggle;
    return c;
}

// A row may have held a wider text (a frequency of ten digits) before: it
// is blanked first.
void pms_redraw(int row, int /*column*/, int /*line*/)
{
    blank_cells(0, row + 1, LINE_WIDTH);
    display_pms(row);
}

void pms_draw(int /*top*/)
{
    display_all_pms();
}

// The pass slots outside their range that the user kept on leaving a pass
// list in this visit of the PMS editor: leaving the editor asks about the
// ranges and about what changed since, not about those again.
std::vector<check_problem> kept_pass_problems;

std::vector<check_problem> pms_check()
{
    std::vector<check_problem> out;
    for (const check_problem& p : pms_problems(x10))
        if (std::find(kept_pass_problems.begin(), kept_pass_problems.end(), p) == kept_pass_problems.end())
            out.push_back(p);
    return out;
}

// An edge problem at its edge, a pass slot at its range's ScanPass text.
void pms_place(const check_problem& p, int& row, int& column)
{
    if (p.area == check_area::pass) {
        row = p.index / PASS_PER_BANK;
        column = COLUMNS - 1;
    } else {
        row = p.index;
        column = p.field;
    }
}


// The pass list being edited: its bank and the first slot of the page.
int pass_bank = 0;

int pass_page_rows()
{
    return maxdispy == 49 ? 25 : 15;
}

// The slots' column; a line shows "nn:  " and the frequency from column 1.
const grid_column pass_column{6, 9, passbankhelp, help_pass};
constexpr int PASS_LINE_X = 1, PASS_LINE_WIDTH = 16;

grid_cell pass_cell(int row, int /*column*/, int line)
{
    grid_cell c = pass_column.at(line + 1, cell_kind::frequency, x10.pmspass[pass_bank * PASS_PER_BANK + row].freq);
    c.clearable = true;
    return c;
}

void pass_redraw(int row, int /*column*/, int line)
{
    // The drawing runs from the page's first slot down to this one.
    blank_cells(PASS_LINE_X, line + 1, PASS_LINE_WIDTH);
    display_pmspass_bank(pass_bank * PASS_PER_BANK + row - line, line);
}

void pass_draw(int top)
{
    display_pmspass_bank_label(pass_bank * PASS_PER_BANK);
    const int rows = pass_page_rows();
    for (int line = 0; line < rows; line++)
        blank_cells(PASS_LINE_X, line + 1, PASS_LINE_WIDTH);
    const int shown = top + rows <= PASS_PER_BANK ? rows : PASS_PER_BANK - top;
    display_pmspass_bank(pass_bank * PASS_PER_BANK + top, shown - 1);
}

// The slots of this list outside its range's edges.
std::vector<check_problem> pass_check()
{
    std::vector<check_problem> out;
    for (const check_problem& p : pms_problems(x10))
        if (p.area == check_area::pass && p.index / PASS_PER_BANK == pass_bank)
            out.push_back(p);
    return out;
}

void pass_place(const check_problem& p, int& row, int& /*column*/)
{
    row = p.index % PASS_PER_BANK;
}

int pms_enter(int row, int /*column*/)
{
    edit_pass_list(row);
    // What the list still holds outside its range was kept on leaving it.
    for (const check_problem& p : pass_check())
        kept_pass_problems.push_back(p);
    return 1;
}

// An edited list is sorted and compacted; its count of used slots is the
// range's lastpointer.
void pass_leave(bool edited)
{
    if (!edited)
        return;
    x10.pms[pass_bank].lastpointer = sort_pmspass(pass_bank);
}

}  // namespace

void edit_pass_list(int bank)
{
    if (bank < 0 || bank >= NUM_PMS)
        return;
    pass_bank = bank;
    run_grid({.window = maxdispy == 49 ? WIN_PASS50 : WIN_PASS25,
              .rows = PASS_PER_BANK,
              .page_rows = pass_page_rows(),
              .cell = pass_cell,
              .draw = pass_draw,
              .redraw = pass_redraw,
              .leave = pass_leave,
              .check = pass_check,
              .place = pass_place});
}

void edit_pms()
{
    kept_pass_problems.clear();
    run_grid({.window = maxdispy == 49 ? WIN_PMS50 : WIN_PMS25,
              .rows = NUM_PMS,
              .columns = COLUMNS,
              .cell = pms_cell,
              .draw = pms_draw,
              .redraw = pms_redraw,
              .enter = pms_enter,
              .check = pms_check,
              .place = pms_place});
    show_pmsskip();
}
