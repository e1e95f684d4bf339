#include "platform/screen_writer.h"

#include <cstdlib>
#include <cstring>

namespace {

// What a scroll of a region costs beyond the rows it leaves blank, in
// bytes: the attribute reset, the region set and reset, the cursor placed
// and the scroll itself.
constexpr int SCROLL_OVERHEAD = 20;
// About what a jump of the cursor to the next changed cell costs.
constexpr int MOVE_COST = 5;

// Telling rows apart, eight bytes a step; rows that hash alike are
// compared whole before they are taken for the same.
uint64_t row_hash(const uint8_t* row)
{
    static_assert(ROW_BYTES % 8 == 0);
    uint64_t h = 0;
    for (int i = 0; i < ROW_BYTES; i += 8) {
        uint64_t w;
        std::memcpy(&w, row + i, 8);
        h = (h ^ w) * 0x9E3779B97F4A7C15ull;
        h ^= h >> 29;
    }
    return h;
}

// About the bytes that writing row now over row was takes: each run of
// changed cells, and a cursor move to it.
int rewrite_cost(const uint8_t* now, const uint8_t* was)
{
    int cost = 0;
    bool in_run = false;
    for (int i = 0; i < ROW_BYTES; i += 2) {
        bool differs = now[i] != was[i] || now[i + 1] != was[i + 1];
        if (differs)
            cost += in_run ? 1 : 1 + MOVE_COST;
        in_run = differs;
    }
    return cost;
}

// Marks a row as showing nothing known: every cell of the next frame
// differs from it and is written.
void forget_row(uint8_t* shown_row, const uint8_t* new_row)
{
    for (int i = 0; i < ROW_BYTES; i++)
        shown_row[i] = uint8_t(~new_row[i]);
}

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

// A block of new rows a..b that the terminal shows d rows lower (d > 0:
// the block moved up) or higher; saved: the changed rows it spares writing.
struct moved_block {
    int d = 0, a = 0, b = -1, saved = 0;
};

// The block of rows, by their hashes now and as the terminal shows them,
// that a scroll would spare writing most; a tie goes to the shorter scroll.
// saved is 0 when no block moved.
moved_block best_moved_block(const uint64_t* now, const uint64_t* was, int rows)
{
    moved_block best;
    for (int d = 1 - rows; d < rows; d++) {
        if (d == 0)
            continue;
        const int lo = d < 0 ? -d : 0, hi = d > 0 ? rows - d : rows;   // y and y + d on screen
        int a = -1, saved = 0;
        for (int y = lo; y <= hi; y++) {
            if (y < hi && now[y] == was[y + d]) {
                if (a < 0) {
                    a = y;
                    saved = 0;
                }
                saved += now[y] != was[y];
                continue;
            }
            if (a >= 0 && (saved > best.saved || (saved == best.saved && saved > 0 && std::abs(d) < std::abs(best.d))))
                best = {d, a, y - 1, saved};
            a = -1;
        }
    }
    return best;
}

// The terminal rows top..bottom that scrolling block m moves.
void scrolled_region(const moved_block& m, int& top, int& bottom)
{
    top = m.d > 0 ? m.a : m.a + m.d;
    bottom = m.d > 0 ? m.b + m.d : m.b;
}

// Whether scrolling block m costs less than writing its region's rows
// again over what shown holds; false too for two rows that only hash alike.
bool scroll_pays(const uint8_t* cells, const uint8_t* shown, const moved_block& m)
{
    for (int y = m.a; y <= m.b; y++)
        if (std::memcmp(cells + y * ROW_BYTES, shown + (y + m.d) * ROW_BYTES, ROW_BYTES) != 0)
            return false;
    int top, bottom;
    scrolled_region(m, top, bottom);
    int rewrite = 0;
    for (int y = top; y <= bottom; y++)
        rewrite += rewrite_cost(cells + y * ROW_BYTES, shown + y * ROW_BYTES);
    // The rows the scroll leaves blank are written whole.
    return SCROLL_OVERHEAD + std::abs(m.d) * (SCREEN_COLS + MOVE_COST) < rewrite;
}

// Moves shown's rows as the scroll of block m moved the terminal's; the
// rows it left blank are forgotten, to be written again from cells.
void scroll_shown(uint8_t* shown, const uint8_t* cells, const moved_block& m)
{
    int top, bottom;
    scrolled_region(m, top, bottom);
    const int n = std::abs(m.d), kept = bottom - top + 1 - n;
    if (m.d > 0) {
        std::memmove(shown + top * ROW_BYTES, shown + (top + n) * ROW_BYTES, size_t(kept) * ROW_BYTES);
        for (int y = bottom - n + 1; y <= bottom; y++)
            forget_row(shown + y * ROW_BYTES, cells + y * ROW_BYTES);
    } else {
        std::memmove(shown + (top + n) * ROW_BYTES, shown + top * ROW_BYTES, size_t(kept) * ROW_BYTES);
        for (int y = top; y < top + n; y++)
            forget_row(shown + y * ROW_BYTES, cells + y * ROW_BYTES);
    }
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

void screen_writer::scroll_moved_rows(const uint8_t* cells, int rows, std::string& out)
{
    // A scroll pays only where several rows changed: a cursor moving or a
    // value typed changes one or two, and costs no more than this count.
    int changed = 0;
    for (int y = 0; y < rows; y++)
        changed += std::memcmp(cells + y * ROW_BYTES, shown + y * ROW_BYTES, ROW_BYTES) != 0;
    if (changed < 3)
        return;
    uint64_t now[SCREEN_ROWS], was[SCREEN_ROWS];
    for (int y = 0; y < rows; y++) {
        now[y] = row_hash(cells + y * ROW_BYTES);
        was[y] = row_hash(shown + y * ROW_BYTES);
    }
    const moved_block m = best_moved_block(now, was, rows);
    if (m.saved == 0 || !scroll_pays(cells, shown, m))
        return;
    int top, bottom;
    scrolled_region(m, top, bottom);
    write_scroll(top, bottom, m.d, out);
    scroll_shown(shown, cells, m);
}

void screen_writer::write_scroll(int top, int bottom, int d, std::string& out)
{
    const int n = std::abs(d);
    // The rows a scroll brings in are blank in the current background (on
    // terminals that erase in it): the default one, as the rows are
    // written again anyway.
    out += "\x1b[0m";
    cur_attr = -1;
    out += "\x1b[";
    append_number(out, top + 1);
    out += ';';
    append_number(out, bottom + 1);
    out += 'r';
    if (strings.scroll_lines && n > 1) {
        append_csi(out, n, d > 0 ? 'S' : 'T');
    } else {
        // LF at the region's bottom moves it up, ESC M at its top down.
        out += "\x1b[";
        if (d > 0 || top > 0)
            append_number(out, (d > 0 ? bottom : top) + 1);
        out += 'H';
        for (int i = 0; i < n; i++)
            out += d > 0 ? "\n" : "\x1bM";
    }
    // Setting the region homes the cursor on most terminals, not on all.
    out += "\x1b[r";
    cur_x = cur_y = -1;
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

void screen_writer::clear(const uint8_t* cells, int rows, std::string& out)
{
    // Clear in the terminal's default rendition; every cell is then
    // written, so nothing of the old picture survives.
    if (line_drawing)
        out += strings.exit_line_drawing;
    line_drawing = false;
    out += "\x1b[0m\x1b[H\x1b[2J";
    cur_x = cur_y = 0;
    cur_attr = -1;
    // Every cell then differs from what the terminal is taken to show.
    for (int y = 0; y < SCREEN_ROWS; y++)
        forget_row(shown + y * ROW_BYTES, cells + y * ROW_BYTES);
    valid = true;
    shown_rows = rows;
}

void screen_writer::go_to_cell(const uint8_t* row, int x, int y, std::string& out)
{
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
}

void screen_writer::write_row(const uint8_t* row, int y, std::string& out)
{
    uint8_t* old = shown + y * ROW_BYTES;
    if (std::memcmp(row, old, ROW_BYTES) == 0)
        return;
    int lo = 0, hi = SCREEN_COLS - 1;
    while (row[lo * 2] == old[lo * 2] && row[lo * 2 + 1] == old[lo * 2 + 1])
        lo++;
    while (row[hi * 2] == old[hi * 2] && row[hi * 2 + 1] == old[hi * 2 + 1])
        hi--;
    for (int x = lo; x <= hi; x++) {
        if (row[x * 2] == old[x * 2] && row[x * 2 + 1] == old[x * 2 + 1])
            continue;
        // Changed cells side by side need no move: the cursor stands there.
        if (x != cur_x || y != cur_y)
            go_to_cell(row, x, y, out);
        put_cell(row + x * 2, x, out);
    }
    std::memcpy(old, row, ROW_BYTES);
}

void screen_writer::place_cursor(bool visible, int x, int y, std::string& out)
{
    if (visible) {
        move_to(x, y, out);
        if (cursor_state != 1)
            out += strings.show_cursor;
        cursor_state = 1;
    } else if (cursor_state != 0) {
        out += strings.hide_cursor;
        cursor_state = 0;
    }
}

void screen_writer::frame(const uint8_t* cells, int rows, bool cursor_visible, int cursor_x,
                          int cursor_y, std::string& out)
{
    if (rows > SCREEN_ROWS)
        rows = SCREEN_ROWS;
    if (!valid || rows != shown_rows)
        clear(cells, rows, out);
    else if (strings.scroll_region)
        scroll_moved_rows(cells, rows, out);
    for (int y = 0; y < rows; y++)
        write_row(cells + y * ROW_BYTES, y, out);
    if (line_drawing) {
        out += strings.exit_line_drawing;
        line_drawing = false;
    }
    place_cursor(cursor_visible, cursor_x, cursor_y, out);
}
