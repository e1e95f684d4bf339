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
    // List position p is slot 101 - p.
    return grid_column{pmr_column_x[column], 5, pmrhelp, help_pmr}.at(
        row, cell_kind::pmr, x10.pmrdata[NUM_PMR + 1 - position_of(row, column)].bank);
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

std::vector<check_problem> pmr_check()
{
    return pmr_problems(x10);
}

void pmr_place(const check_problem& p, int& row, int& column)
{
    row = (p.index - 1) % PMR_ROWS;
    column = (p.index - 1) / PMR_ROWS;
}

// The blanks an edit left go when the edit screen closes: the list is packed
// and its header counts the used positions.
void pmr_leave(bool edited)
{
    if (!edited)
        return;
    sort_pmr();
}

}  // namespace

void edit_pmr()
{
    run_grid({.window = WIN_PMRDATA,
              .rows = PMR_ROWS,
              .columns = PMR_COLUMNS,
              .cell = pmr_cell,
              .draw = pmr_draw,
              .redraw = pmr_redraw,
              .leave = pmr_leave,
              .check = pmr_check,
              .place = pmr_place});
}
