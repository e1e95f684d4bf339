// Turns frames of PC cells into terminal output. It keeps a copy of what the
// terminal shows and, for each frame, finds the changed range of every row,
// writes only the changed cells, moves the cursor by the shortest sequence
// and sends an attribute only when it differs from the last one sent. The
// caller writes the result with one write().
#pragma once

#include <cstdint>
#include <string>

#include "platform/ansi_colour.h"
#include "platform/console.h"
#include "platform/glyph_set.h"

// The terminal's strings the writer needs (terminfo's, or the common ones).
struct writer_strings {
    const char* hide_cursor = "\x1b[?25l";
    const char* show_cursor = "\x1b[?25h";
    const char* enter_line_drawing = "\x1b(0";
    const char* exit_line_drawing = "\x1b(B";
    // The terminal scrolls a region as a VT100 does: CSI top;bottom r sets
    // it, LF at its bottom and ESC M at its top move its rows. With
    // scroll_lines, CSI n S and CSI n T move n rows at once.
    bool scroll_region = false;
    bool scroll_lines = false;
};

class screen_writer {
public:
    screen_writer(const glyph_set& glyphs, colour_caps caps, writer_strings strings);

    // Forgets what the terminal shows (at start, after a resize, after
    // something else wrote on it): the next frame clears and writes all.
    void invalidate();

    // Draws every attribute as a monochrome display would (on) or in the
    // terminal's colours (off); the next frame writes everything again.
    void show_monochrome(bool on);

    // Appends to out what changes the terminal from what it shows to rows
    // rows of cells (ROW_BYTES a row), then places or hides the cursor.
    void frame(const uint8_t* cells, int rows, bool cursor_visible, int cursor_x, int cursor_y,
               std::string& out);

private:
    // Where a block of rows of the new frame stands in the terminal a few
    // rows higher or lower (a table that scrolled), moves it there with a
    // scroll of a region, when that costs less than writing its rows again.
    void scroll_moved_rows(const uint8_t* cells, int rows, std::string& out);
    // Sets the region top..bottom, scrolls it by d rows (d > 0: up) and
    // resets it.
    void write_scroll(int top, int bottom, int d, std::string& out);
    // Clears the terminal; every cell of cells is then to be written.
    void clear(const uint8_t* cells, int rows, std::string& out);
    // Writes the changed cells of row y and takes them as shown.
    void write_row(const uint8_t* row, int y, std::string& out);
    // Brings the cursor to cell x of row y: by a move, or by writing the
    // unchanged cells between where a gap is cheaper written than jumped.
    void go_to_cell(const uint8_t* row, int x, int y, std::string& out);
    void place_cursor(bool visible, int x, int y, std::string& out);
    void move_to(int x, int y, std::string& out);
    void put_cell(const uint8_t* cell, int x, std::string& out);
    // Bytes that rewriting the unchanged cells x0..x1-1 of a row would take,
    // or -1 when it cannot be done without changing the attribute or the
    // character set.
    int rewrite_cost(const uint8_t* row, int x0, int x1) const;

    const glyph_set& glyphs;
    colour_caps caps;
    writer_strings strings;

    uint8_t shown[VIDEO_BYTES];
    bool valid = false;
    int shown_rows = 0;
    int cur_x = -1, cur_y = -1;   // -1: not known
    int cur_attr = -1;
    bool line_drawing = false;
    int cursor_state = -1;        // -1 not known, 0 hidden, 1 shown
};
