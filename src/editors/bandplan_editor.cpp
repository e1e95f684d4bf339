// The bandplan's 100 entries, 20 a page: lower edge, mode and step.
#include "editors/section_editors.h"

#include "editors/grid_editor.h"
#include "editors/section_views.h"
#include "image/radio_image.h"
#include "ui/help.h"
#include "winlib/wtext.h"

namespace {

constexpr int PAGE = 20;
constexpr int COLUMNS = 3;
constexpr int column_x[COLUMNS] = {7, 18, 24};
constexpr int column_size[COLUMNS] = {9, 4, 8};
const char* const help_lines[COLUMNS] = {freqhelp, modehelp, stephelp};
void (*const field_helps[COLUMNS])() = {help_freq, help_mode, help_step};

grid_cell bandplan_cell(int row, int column, int line)
{
    bandplan_rec& b = x10.bandplan[row];
    grid_cell c;
    c.x = column_x[column];
    c.y = line + 1;
    c.width = column_size[column];
    c.help = help_lines[column];
    c.field_help = field_helps[column];
    c.kind = column == 0 ? cell_kind::frequency : column == 1 ? cell_kind::mode : cell_kind::step;
    c.field = column == 0 ? b.lowfreq : column == 1 ? &b.mode : &b.step;
    return c;
}

// A line may have held a wider text (a frequency of ten digits, an unknown
// code) before: it is blanked first.
void blank_line(int line)
{
    setwcolor(0);
    w_puts_xy(0, line + 1, "                                                 ");
}

void bandplan_redraw(int row, int /*column*/, int line)
{
    blank_line(line);
    display_bandplan_entry(row);
}

void bandplan_draw(int top)
{
    for (int line = 0; line < PAGE; line++)
        blank_line(line);
    display_bandplan(top);
}

}  // namespace

void edit_bandplan()
{
    grid g;
    g.window = WIN_BANDPLAN;
    g.rows = NUM_BANDPLAN;
    g.columns = COLUMNS;
    g.page_rows = PAGE;
    g.changed = &delta_bandplan;
    g.cell = bandplan_cell;
    g.draw = bandplan_draw;
    g.redraw = bandplan_redraw;
    run_grid(g);
}
