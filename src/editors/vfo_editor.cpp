/*
 * Shows the two VFO records of x10 as a grid and lets run_grid() edit them through three
 * callbacks: vfo_cell() says what a cell edits, vfo_draw() paints the whole window and
 * vfo_redraw() one cell. The callbacks share columns[] for the screen places and switch_bit[] for
 * the flags, so both tables and the *_COL numbers must stay in the same order. Edits go straight
 * into x10.vfo, and nothing is copied back at the end.
 */
#include "editors/vfo_editor.h"

#include <cstdio>

#include "editors/cell_edits.h"
#include "editors/channel_screen.h"
#include "editors/grid_editor.h"
#include "image/codecs.h"
#include "image/radio_image.h"
#include "ui/help.h"
#include "winlib/windows.h"
#include "winlib/wtext.h"

namespace {

constexpr int COLUMNS = 6;
constexpr int ROWS = 2;
constexpr int FIRST_ROW = 2;                  // VFO A on window row 2, VFO B on 3
constexpr int FREQ_COL = 0, MODE_COL = 1, STEP_COL = 2;
// Window column and width of each cell, then its help. The heading in vfo_draw() and the line
// format in display_vfos() repeat these places, so a moved column has to be moved there too.
const grid_column columns[COLUMNS] = {
    {8, 9, freqhelp, help_freq},         {19, 4, modehelp, help_mode},         {25, 8, stephelp, help_step},
    {35, 3, autostephelp, help_autostep}, {40, 3, automodehelp, help_automode}, {45, 3, atthelp, help_att},
};
// Indexed by grid column. The first three are no switches and have cases of their own before the
// table is used.
constexpr uint8_t switch_bit[COLUMNS] = {0, 0, 0, FLAG_AUTOSTEP, FLAG_AUTOMODE, FLAG_ATT};

int row_of(int y)
{
    return FIRST_ROW + y;
}

grid_cell vfo_cell(int row, int column, int /*line*/)
{
    // A reference, not a copy: the cell gets the addresses of the record's own fields.
    vfo_rec& v = x10.vfo[row];
    const grid_column& col = columns[column];
    switch (column) {
    case FREQ_COL: {
        // Every entry marks the VFO as holding a frequency.
        grid_cell c = col.at(row_of(row), cell_kind::frequency, v.freq);
        c.flags = &v.flags;
        return c;
    }
    case MODE_COL:
        // SPACE keeps the automatic switches, unlike the channel table.
        return col.at(row_of(row), cell_kind::mode, &v.mode);
    case STEP_COL:
        return col.at(row_of(row), cell_kind::step, &v.step);
    // The three switches share the one flags byte; the bit tells the grid which of them this cell
    // turns over.
    default: {
        grid_cell c = col.at(row_of(row), cell_kind::toggle, &v.flags);
        c.bit = switch_bit[column];
        c.yes_no = true;
        return c;
    }
    }
}

void vfo_redraw(int row, int column, int /*line*/)
{
    const vfo_rec& v = x10.vfo[row];
    setwcolor(0);
    char buf[24];
    switch (column) {
    case FREQ_COL:
        std::snprintf(buf, sizeof buf, "%s", freq_cell(v.freq).s);
        w_puts_xy(columns[FREQ_COL].x, row_of(row), buf);
        break;
    case MODE_COL:
        increment_mode(columns[MODE_COL].x, row_of(row), v.mode);
        break;
    case STEP_COL:
        increment_step(columns[STEP_COL].x, row_of(row), v.step);
        break;
    // The switch columns again, read from the same bit that vfo_cell() hands out.
    default:
        w_puts_xy(columns[column].x, row_of(row), flag_text(v.flags, switch_bit[column]));
        break;
    }
}

void vfo_draw(int /*top*/)
{
    tcolor = tableheadercolor2;
    w_puts_xy(2, 1, "VFO   FREQUENCY  MODE  STEP      AS   AM   ATT");
    // The cells are blanked first, then display_vfos() writes the values over them.
    for (int y = 0; y < ROWS; y++)
        for (const grid_column& col : columns)
            blank_cells(col.x, row_of(y), col.width, 1);
    display_vfos();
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
        // Written from x 8 with two blanks between fields, so with a frequency of nine characters
        // the mode starts at 8 + 9 + 2 = 19, the step at 19 + 4 + 2 = 25 and the switches at 35,
        // 40 and 45, as in columns[].
        std::snprintf(line, sizeof line, "%s  %4s  %8s  %3s  %3s  %3s", freq_cell(v.freq).s, mode_text(v.mode),
                      step_text(v.step), flag_text(v.flags, FLAG_AUTOSTEP),
                      flag_text(v.flags, FLAG_AUTOMODE), flag_text(v.flags, FLAG_ATT));
        setwcolor(0);
        w_puts_xy(8, row_of(y), line);
    }
}

void edit_vfo()
{
    run_grid({.window = WIN_VFO,
              .rows = ROWS,
              .columns = COLUMNS,
              .cell = vfo_cell,
              .draw = vfo_draw,
              .redraw = vfo_redraw});
    show_vfos();
}
