// The PMR list's 100 positions in the view's five columns of twenty, each
// typed as BANK-CHANNEL.
#include "editors/section_editors.h"

#include <cstring>

#include "editors/grid_editor.h"
#include "editors/section_views.h"
#include "image/radio_image.h"
#include "listops/pmr_list.h"
#include "ui/help.h"
#include "winlib/wtext.h"

namespace {

int position_of(int row, int column)
{
    return PMR_ROWS * column + row + 1;
}

grid_cell pmr_cell(int row, int column, int /*line*/)
{
    grid_cell c;
    c.x = pmr_column_x[column];
    c.y = row;
    c.width = 5;
    c.kind = cell_kind::pmr;
    // List position p is slot 101 - p.
    c.field = x10.pmrdata[NUM_PMR + 1 - position_of(row, column)].bank;
    c.help = pmrhelp;
    c.field_help = help_pmr;
    return c;
}

void pmr_redraw(int row, int column, int /*line*/)
{
    setwcolor(0);
    display_pmrdata(position_of(row, column));
}

void pmr_draw(int /*top*/)
{
    display_all_pmrdata();
}

// The blanks an edit left go when the edit screen closes: the list is packed
// and its header counts the used positions.
void pmr_leave(bool edited)
{
    if (!edited)
        return;
    pmr_entry before[NUM_PMR + 1];
    std::memcpy(before, x10.pmrdata, sizeof before);
    sort_pmr();
    if (std::memcmp(before, x10.pmrdata, sizeof before) != 0)
        delta_pmr = 1;
}

}  // namespace

void edit_pmr()
{
    grid g;
    g.window = WIN_PMRDATA;
    g.rows = PMR_ROWS;
    g.columns = PMR_COLUMNS;
    g.page_rows = PMR_ROWS;
    g.changed = &delta_pmr;
    g.cell = pmr_cell;
    g.draw = pmr_draw;
    g.redraw = pmr_redraw;
    g.leave = pmr_leave;
    run_grid(g);
}
