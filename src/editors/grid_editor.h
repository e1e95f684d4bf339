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

#include <cstdint>
#include <vector>

#include "image/section_checks.h"

enum class cell_kind : uint8_t {
    frequency,   // 4 packed bytes, typed in MHz (0.1 to 2000)
    mode,        // a mode code: SPACE cycles, a first letter picks
    step,        // a step code in the bits of mask: SPACE cycles, a first digit picks
    toggle,      // one bit: SPACE toggles (with yes_no, 'Y' sets and 'N' clears)
    choice,      // the bits of mask: SPACE runs through values
    timer,       // hours and minutes, typed as four digits; 2400 turns it off
    label,       // 8 label bytes: Backspace shortens, typed characters append
    channel,     // a bank code and a place, typed as B3:17 or B3-17
    pmr,         // a PMR slot's two bytes, typed as a channel; a bad entry empties it
    reserved,    // shown, not editable
};

struct grid_cell {
    int x = 0, y = 0, width = 0;        // window position and width of the value
    cell_kind kind = cell_kind::reserved;
    uint8_t* field = nullptr;           // the bytes the cell edits
    // frequency: every typed key sets bit 0 and clears bit 1 here (a VFO);
    // mode, step: SPACE clears `bit` here (the automatic switch).
    uint8_t* flags = nullptr;
    uint8_t bit = 0;                    // toggle: its bit; mode, step: see flags
    uint8_t mask = 0xFF;                // step, choice: the bits that hold the value
    const uint8_t* values = nullptr;    // choice: the values in place, in order
    int count = 0;
    bool yes_no = false;                // toggle: 'Y' and 'N' as well as SPACE
    // frequency: SPACE stores cleared_value, the field's unused value, and
    // says cleared on the help line when it is not nullptr.
    bool clearable = false;
    uint32_t cleared_value = 0;
    const char* cleared = nullptr;
    const char* help = nullptr;         // the bottom-line help
    void (*field_help)() = nullptr;     // F1, where there is one
};

// A column whose cells stand one a row: where they start, how wide they are,
// their help line and F1 help.
struct grid_column {
    int x = 0, width = 0;
    const char* help = nullptr;
    void (*field_help)() = nullptr;
    // The column's cell on window row y, of kind, editing field.
    grid_cell at(int y, cell_kind kind, uint8_t* field) const
    {
        return {.x = x, .y = y, .width = width, .kind = kind, .field = field, .help = help, .field_help = field_help};
    }
};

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
