// The bandplan's 100 entries, 20 a page: lower edge, mode and step.
#include "editors/section_editors.h"

#include "editors/grid_editor.h"
#include "editors/section_views.h"
#include "image/bandplan_lookup.h"
#include "image/radio_image.h"
#include "ui/help.h"
#include "winlib/wtext.h"

namespace {

constexpr int PAGE = 20;
constexpr int COLUMNS = 3;
const grid_column columns[COLUMNS] = {
    {7, 9, bandedgehelp, help_band_edge}, {18, 4, modehelp, help_mode}, {24, 8, stephelp, help_step}};
constexpr cell_kind kinds[COLUMNS] = {cell_kind::frequency, cell_kind::mode, cell_kind::step};
// The window's interior width: a line may have held a wider text (a
// frequency of ten digits, an unknown code) before.
constexpr int LINE_WIDTH = 49;

grid_cell bandplan_cell(int row, int column, int line)
{
    bandplan_rec& b = x10.bandplan[row];
    uint8_t* const fields[COLUMNS] = {b.lowfreq, &b.mode, &b.step};
    grid_cell c = columns[column].at(line + 1, kinds[column], fields[column]);
    // SPACE on the edge makes the entry unused.
    c.clearable = true;
    c.cleared_value = BAND_UNUSED;
    c.cleared = "The entry is unused now: it matches no frequency.";
    return c;
}

void bandplan_redraw(int row, int /*column*/, int line)
{
    blank_cells(0, line + 1, LINE_WIDTH);
    display_bandplan_entry(row);
}

void bandplan_draw(int top)
{
    for (int line = 0; line < PAGE; line++)
        blank_cells(0, line + 1, LINE_WIDTH);
    display_bandplan(top);
}

std::vector<check_problem> bandplan_check()
{
    return bandplan_problems(x10);
}

void bandplan_place(const check_problem& p, int& row, int& column)
{
    row = p.index;
    column = 0;
}

}  // namespace

void edit_bandplan()
{
    run_grid({.window = WIN_BANDPLAN,
              .rows = NUM_BANDPLAN,
              .columns = COLUMNS,
              .page_rows = PAGE,
              .cell = bandplan_cell,
              .draw = bandplan_draw,
              .redraw = bandplan_redraw,
              .check = bandplan_check,
              .place = bandplan_place});
}
