// The grid editor: a window of cells, each one field of the image, with a
// cell cursor. Every editor of a section (VFOs, system settings, priority,
// PMS ranges and pass lists, bandplan, PMR list) is a table of cells run
// here. An accepted key changes x10 at once and sets the section's change
// flag; ESC and F10 leave with the changes kept.
//
// Keys: Right/TAB and Left/SHIFT-TAB move along a row (wrapping), Up/Down
// along a column (wrapping, page by page), PageUp/PageDn a page (with one
// page, the same as Up/Down), Home and End to the first and last row, ENTER
// down a row unless the grid gives it a meaning of its own, F1 the cell's
// field help. Every other key goes to the cell.
#pragma once

#include <vector>

#include "editors/grid_cell.h"
#include "image/section_checks.h"

struct grid {
    int window = 0;                     // window definition
    int rows = 1, columns = 1;          // all rows, and cells per row
    int page_rows = 0;                  // rows on the screen at once; 0: all of them
    // The cell of row and column, shown on screen line `line` of its page.
    grid_cell (*cell)(int row, int column, int line) = nullptr;
    // The page from row top: everything inside the window.
    void (*draw)(int top) = nullptr;
    // One cell (or the line it stands on) drawn again from the image.
    void (*redraw)(int row, int column, int line) = nullptr;
    // ENTER on a cell; 0 lets ENTER move down a row.
    int (*enter)(int row, int column) = nullptr;
    // Before the window closes; edited: a cell changed the image.
    void (*leave)(bool edited) = nullptr;
    // On ESC or F10: what looks wrong across the grid's fields; when the
    // user does not keep it, place gives the row and column of a problem
    // and the editor goes on there.
    std::vector<check_problem> (*check)() = nullptr;
    void (*place)(const check_problem& p, int& row, int& column) = nullptr;
};

// Opens the grid's window, draws the first page with the cursor on row 0,
// column 0, runs until ESC or F10, calls leave and closes the window.
void run_grid(const grid& g);

// The line under the F1 field help of every grid.
void grid_help_footer();

// Blanks width cells of the current window from (x, y) in colour index
// color, where a wider text may have stood.
void blank_cells(int x, int y, int width, int color = 0);
