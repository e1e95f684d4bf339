// The priority record as one row: frequency, mode and step like a VFO, then
// the priority channel named as the channel screen names it (B3:17), held
// as the PMR list holds a channel: the bank code, then the place.
#include "editors/section_editors.h"

#include <cstdio>

#include "editors/cell_edits.h"
#include "editors/grid_editor.h"
#include "image/codecs.h"
#include "image/bank_names.h"
#include "image/radio_image.h"
#include "ui/help.h"
#include "winlib/wtext.h"

namespace {

constexpr int COLUMNS = 4;
constexpr int ROW = 2;                   // the values' window row, under their titles
constexpr int FREQ_COL = 0, MODE_COL = 1, STEP_COL = 2, CHANNEL_COL = 3;
// Only the low four bits of the step byte hold the step code.
constexpr uint8_t STEP_BITS = 0x0F;

const grid_column columns[COLUMNS] = {
    {2, 9, freqhelp, help_freq}, {13, 4, modehelp, help_mode},    {19, 8, stephelp, help_step},
    {30, 5, priochanhelp, help_priochan},
};

grid_cell priority_cell(int /*row*/, int column, int /*line*/)
{
    prio_rec& p = x10.prio;
    const grid_column& col = columns[column];
    switch (column) {
    case FREQ_COL:
        return col.at(ROW, cell_kind::frequency, p.freq);
    case MODE_COL:
        return col.at(ROW, cell_kind::mode, &p.mode);
    case STEP_COL: {
        grid_cell c = col.at(ROW, cell_kind::step, &p.step);
        c.mask = STEP_BITS;
        return c;
    }
    default:
        return col.at(ROW, cell_kind::channel, &p.priobank);
    }
}

void priority_redraw(int /*row*/, int /*column*/, int /*line*/)
{
    display_priority();
}

void priority_draw(int /*top*/)
{
    setwcolor(1);
    w_puts_xy(2, 1, "FREQUENCY  MODE  STEP      CHANNEL");
    display_priority();
}

std::vector<check_problem> priority_check()
{
    return priority_problems(x10);
}

void priority_place(const check_problem&, int& /*row*/, int& column)
{
    column = CHANNEL_COL;
}

}  // namespace

void display_priority()
{
    const prio_rec& p = x10.prio;
    char line[64];
    std::snprintf(line, sizeof line, "%s  %4s  %8s   %s", freq_cell(p.freq).s, mode_text(p.mode),
                  step_text(p.step & STEP_BITS), channel_code_name(p.priobank, p.priochan).s);
    setwcolor(0);
    w_puts_xy(2, ROW, line);
}

void edit_priority()
{
    run_grid({.window = WIN_PRIORITY,
              .columns = COLUMNS,
              .cell = priority_cell,
              .draw = priority_draw,
              .redraw = priority_redraw,
              .check = priority_check,
              .place = priority_place});
}
