// The priority record as one row: frequency, mode and step like a VFO, then
// the priority bank and channel as the two hexadecimal digits the report
// shows.
#include "editors/section_editors.h"

#include <cstdio>

#include "editors/cell_edits.h"
#include "editors/grid_editor.h"
#include "image/codecs.h"
#include "image/radio_image.h"
#include "ui/help.h"
#include "winlib/wtext.h"

namespace {

constexpr int COLUMNS = 5;
constexpr int ROW = 2;                   // the values' window row, under their titles
constexpr int column_x[COLUMNS] = {2, 13, 19, 30, 36};
constexpr int column_size[COLUMNS] = {9, 4, 8, 2, 2};
constexpr int FREQ_COL = 0, MODE_COL = 1, STEP_COL = 2, BANK_COL = 3;
// Only the low four bits of the step byte hold the step code.
constexpr uint8_t STEP_BITS = 0x0F;

const char* const help_lines[COLUMNS] = {freqhelp, modehelp, stephelp, priobankhelp, priochanhelp};
void (*const field_helps[COLUMNS])() = {help_freq, help_mode, help_step, nullptr, nullptr};

grid_cell priority_cell(int /*row*/, int column, int /*line*/)
{
    prio_rec& p = x10.prio;
    grid_cell c;
    c.x = column_x[column];
    c.y = ROW;
    c.width = column_size[column];
    c.help = help_lines[column];
    c.field_help = field_helps[column];
    switch (column) {
    case FREQ_COL:
        c.kind = cell_kind::frequency;
        c.field = p.freq;
        break;
    case MODE_COL:
        c.kind = cell_kind::mode;
        c.field = &p.mode;
        break;
    case STEP_COL:
        c.kind = cell_kind::step;
        c.field = &p.step;
        c.mask = STEP_BITS;
        break;
    default:
        c.kind = cell_kind::hex;
        c.field = column == BANK_COL ? &p.priobank : &p.priochan;
        break;
    }
    return c;
}

void priority_redraw(int /*row*/, int /*column*/, int /*line*/)
{
    display_priority();
}

void priority_draw(int /*top*/)
{
    setwcolor(1);
    w_puts_xy(2, 1, "FREQUENCY  MODE  STEP      BANK  CHAN");
    display_priority();
}

}  // namespace

void display_priority()
{
    const prio_rec& p = x10.prio;
    char line[64];
    std::snprintf(line, sizeof line, "%s  %4s  %8s   %02X    %02X", freq_cell(p.freq).s, mode_text(p.mode),
                  step_text(p.step & STEP_BITS), p.priobank, p.priochan);
    setwcolor(0);
    w_puts_xy(2, ROW, line);
}

void edit_priority()
{
    grid g;
    g.window = WIN_PRIORITY;
    g.columns = COLUMNS;
    g.changed = &delta_prio;
    g.cell = priority_cell;
    g.draw = priority_draw;
    g.redraw = priority_redraw;
    run_grid(g);
}
