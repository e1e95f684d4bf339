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
constexpr int vfo_x[COLUMNS] = {8, 19, 25, 35, 40, 45};
constexpr int vfo_size[COLUMNS] = {9, 4, 8, 3, 3, 3};
constexpr int FREQ_COL = 0, MODE_COL = 1, STEP_COL = 2;
constexpr uint8_t switch_bit[COLUMNS] = {0, 0, 0, FLAG_AUTOSTEP, FLAG_AUTOMODE, FLAG_ATT};
const char* const help_lines[COLUMNS] = {freqhelp, modehelp, stephelp, autostephelp, automodehelp, atthelp};
void (*const field_helps[COLUMNS])() = {help_freq, help_mode, help_step, help_autostep, help_automode, help_att};

int row_of(int y)
{
    return FIRST_ROW + y;
}

grid_cell vfo_cell(int row, int column, int /*line*/)
{
    vfo_rec& v = x10.vfo[row];
    grid_cell c;
    c.x = vfo_x[column];
    c.y = row_of(row);
    c.width = vfo_size[column];
    c.help = help_lines[column];
    c.field_help = field_helps[column];
    switch (column) {
    case FREQ_COL:
        // Every entry marks the VFO as holding a frequency.
        c.kind = cell_kind::frequency;
        c.field = v.freq;
        c.flags = &v.flags;
        break;
    case MODE_COL:
        // SPACE keeps the automatic switches, unlike the channel table.
        c.kind = cell_kind::mode;
        c.field = &v.mode;
        break;
    case STEP_COL:
        c.kind = cell_kind::step;
        c.field = &v.step;
        break;
    default:
        c.kind = cell_kind::toggle;
        c.field = &v.flags;
        c.bit = switch_bit[column];
        c.yes_no = true;
        break;
    }
    return c;
}

void vfo_redraw(int row, int column, int /*line*/)
{
    const vfo_rec& v = x10.vfo[row];
    setwcolor(0);
    char buf[24];
    switch (column) {
    case FREQ_COL:
        std::snprintf(buf, sizeof buf, "%s", freq_cell(v.freq).s);
        w_puts_xy(vfo_x[FREQ_COL], row_of(row), buf);
        break;
    case MODE_COL:
        increment_mode(vfo_x[MODE_COL], row_of(row), v.mode);
        break;
    case STEP_COL:
        increment_step(vfo_x[STEP_COL], row_of(row), v.step);
        break;
    default:
        w_puts_xy(vfo_x[column], row_of(row), flag_text(v.flags, switch_bit[column]));
        break;
    }
}

void vfo_draw(int /*top*/)
{
    tcolor = tableheadercolor2;
    w_puts_xy(2, 1, "VFO   FREQUENCY  MODE  STEP      AS   AM   ATT");
    setwcolor(1);
    for (int y = 0; y < ROWS; y++)
        for (int x = 0; x < COLUMNS; x++)
            for (int k = 0; k < vfo_size[x]; k++)
                w_putchar_xy(vfo_x[x] + k, row_of(y), ' ');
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
        std::snprintf(line, sizeof line, "%s  %4s  %8s  %3s  %3s  %3s", freq_cell(v.freq).s, mode_text(v.mode),
                      step_text(v.step), flag_text(v.flags, FLAG_AUTOSTEP),
                      flag_text(v.flags, FLAG_AUTOMODE), flag_text(v.flags, FLAG_ATT));
        setwcolor(0);
        w_puts_xy(8, row_of(y), line);
    }
}

void edit_vfo()
{
    grid g;
    g.window = WIN_VFO;
    g.rows = ROWS;
    g.columns = COLUMNS;
    g.page_rows = ROWS;
    g.changed = &delta_vfo;
    g.every_key_changes = true;
    g.cell = vfo_cell;
    g.draw = vfo_draw;
    g.redraw = vfo_redraw;
    run_grid(g);
    show_vfos();
}
