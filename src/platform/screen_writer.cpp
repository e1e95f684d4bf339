#include "platform/screen_writer.h"

#include <cstring>

namespace {

void append_number(std::string& out, int n)
{
    out += std::to_string(n);
}

// CSI n letter, with n left out where it is 1.
void append_csi(std::string& out, int n, char letter)
{
    out += "\x1b[";
    if (n != 1)
        append_number(out, n);
    out += letter;
}

}  // namespace

screen_writer::screen_writer(const glyph_set& g, colour_caps c, writer_strings s)
    : glyphs(g), caps(c), strings(s)
{
    std::memset(shown, 0, sizeof shown);
}

void screen_writer::invalidate()
{
    valid = false;
}

void screen_writer::show_monochrome(bool on)
{
    if (caps.monochrome == on)
        return;
    caps.monochrome = on;
    invalidate();
}

void screen_writer::move_to(int x, int y, std::string& out)
{
    if (x == cur_x && y == cur_y)
        return;
    // Absolute: CSI row;col H, with defaults left out.
    std::string best = "\x1b[";
    if (y != 0 || x != 0)
        append_number(best, y + 1);
    if (x != 0) {
        best += ';';
        append_number(best, x + 1);
    }
    best += 'H';

    if (cur_y >= 0) {
        // Relative: vertical part, then from the known column or from CR.
        // Output post-processing is off, so LF only moves down.
        std::string vert;
        int dy = y - cur_y;
        if (dy > 0 && dy <= 3)
            vert.assign(size_t(dy), '\n');
        else if (dy > 0)
            append_csi(vert, dy, 'B');
        else if (dy < 0)
            append_csi(vert, -dy, 'A');

        std::string from_cr = vert + "\r";
        if (x > 0)
            append_csi(from_cr, x, 'C');
        if (from_cr.size() < best.size())
            best = from_cr;

        if (cur_x >= 0) {
            std::string rel = vert;
            int dx = x - cur_x;
            if (dx > 0)
                append_csi(rel, dx, 'C');
            else if (dx < 0 && dx >= -3)
                rel.append(size_t(-dx), '\b');
            else if (dx < 0)
                append_csi(rel, -dx, 'D');
            if (rel.size() < best.size())
                best = rel;
        }
    }
    out += best;
    cur_x = x;
    cur_y = y;
}

void screen_writer::put_cell(const uint8_t* cell, int x, std::string& out)
{
    const glyph& g = glyphs.of(cell[0]);
    if (g.line_drawing != line_drawing) {
        out += g.line_drawing ? strings.enter_line_drawing : strings.exit_line_drawing;
        line_drawing = g.line_drawing;
    }
    append_attribute(out, cur_attr, cell[1], caps);
    cur_attr = cell[1];
    out.append(g.bytes, g.len);
    // After the last column the terminal waits to wrap; where the cursor
    // then is depends on the terminal, so it counts as not known until a
    // CR or an absolute move.
    cur_x = (x + 1 < SCREEN_COLS) ? x + 1 : -1;
}

int screen_writer::rewrite_cost(const uint8_t* row, int x0, int x1) const
{
    int cost = 0;
    for (int x = x0; x < x1; x++) {
        const glyph& g = glyphs.of(row[x * 2]);
        if (row[x * 2 + 1] != cur_attr || g.line_drawing != line_drawing)
            return -1;
        cost += g.len;
    }
    return cost;
}

void screen_writer::frame(const uint8_t* cells, int rows, bool cursor_visible, int cursor_x,
                          int cursor_y, std::string& out)
{
    if (rows > SCREEN_ROWS)
        rows = SCREEN_ROWS;
    if (!valid || rows != shown_rows) {
        // Clear in the terminal's default rendition; every cell is then
        // written, so nothing of the old picture survives.
        if (line_drawing)
            out += strings.exit_line_drawing;
        line_drawing = false;
        out += "\x1b[0m\x1b[H\x1b[2J";
        cur_x = cur_y = 0;
        cur_attr = -1;
        for (int i = 0; i < VIDEO_BYTES; i += 2) {
            // A character no cell can hold after a mask: every cell differs.
            shown[i] = uint8_t(~cells[i]);
            shown[i + 1] = uint8_t(~cells[i + 1]);
        }
        valid = true;
        shown_rows = rows;
    }
    for (int y = 0; y < rows; y++) {
        const uint8_t* row = cells + y * ROW_BYTES;
        uint8_t* old = shown + y * ROW_BYTES;
        if (std::memcmp(row, old, ROW_BYTES) == 0)
            continue;
        int lo = 0, hi = SCREEN_COLS - 1;
        while (row[lo * 2] == old[lo * 2] && row[lo * 2 + 1] == old[lo * 2 + 1])
            lo++;
        while (row[hi * 2] == old[hi * 2] && row[hi * 2 + 1] == old[hi * 2 + 1])
            hi--;
        for (int x = lo; x <= hi; x++) {
            if (row[x * 2] == old[x * 2] && row[x * 2 + 1] == old[x * 2 + 1])
                continue;
            if (cur_y == y && cur_x >= 0 && cur_x < x) {
                // A short gap of unchanged cells is cheaper written again
                // than jumped over.
                int cost = rewrite_cost(row, cur_x, x);
                std::string jump;
                int save_x = cur_x, save_y = cur_y;
                move_to(x, y, jump);
                if (cost >= 0 && cost <= int(jump.size())) {
                    cur_x = save_x;
                    cur_y = save_y;
                    for (int g = save_x; g < x; g++)
                        put_cell(row + g * 2, g, out);
                } else {
                    out += jump;
                }
            } else {
                move_to(x, y, out);
            }
            put_cell(row + x * 2, x, out);
        }
        std::memcpy(old, row, ROW_BYTES);
    }
    if (line_drawing) {
        out += strings.exit_line_drawing;
        line_drawing = false;
    }
    if (cursor_visible) {
        move_to(cursor_x, cursor_y, out);
        if (cursor_state != 1)
            out += strings.show_cursor;
        cursor_state = 1;
    } else if (cursor_state != 0) {
        out += strings.hide_cursor;
        cursor_state = 0;
    }
}
