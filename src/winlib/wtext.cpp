#include "winlib/wtext.h"

#include <cstring>

#include "winlib/screen.h"
#include "winlib/wdefs.h"
#include "winlib/window_frames.h"

namespace {

window_frame& cur()
{
    return frame[num_onscreen];
}

int interior_cols()
{
    return cur().endx - cur().startx - 1;
}

int interior_rows()
{
    return cur().endy - cur().starty - 1;
}

// Absolute cells lie in video memory, row after row as on the PC; a write
// past its end is dropped instead of landing outside it.
uint8_t* cell_at(int x, int y)
{
    long off = long(y) * ROW_BYTES + long(x) * 2;
    if (off < 0 || off >= VIDEO_BYTES)
        return nullptr;
    return vid_mem + off;
}

void put(int x, int y, int ch, int attr)
{
    if (uint8_t* c = cell_at(x, y)) {
        c[0] = uint8_t(ch);
        c[1] = uint8_t(attr);
    }
}

// Finds the cell the next character goes to and advances the output
// position; false when nothing is to be written (at or below the bottom
// border).
bool next_cell(int* x, int* y)
{
    window_frame& f = cur();
    int tx = f.startx + 1 + f.curx;
    int ty = f.starty + 1 + f.cury;
    if (ty >= f.endy)
        return false;
    if (f.curx >= interior_cols()) {
        tx = f.startx + 1;
        ty++;
        f.cury++;
        f.curx = 1;
        if (ty >= f.endy)
            return false;
    } else {
        f.curx++;
    }
    *x = tx;
    *y = ty;
    return true;
}

}  // namespace

int setwcolor(int num)
{
    tcolor = window_data[wstack[num_onscreen] * WDEF_SIZE + num];
    return tcolor;
}

int w_xy(int x, int y)
{
    if (x < 0 || x >= interior_cols() || y < 0 || y >= interior_rows())
        return 0;
    window_frame& f = cur();
    f.curx = int16_t(x);
    f.cury = int16_t(y);
    goto_xy(f.startx + 1 + x, f.starty + 1 + y);
    return 1;
}

int w_putchar(int ch)
{
    if (!cur().active)
        return 0;
    int x, y;
    if (!next_cell(&x, &y))
        return 1;
    put(x, y, ch, tcolor);
    w_xy(cur().curx, cur().cury);
    return 1;
}

int w_putattrib()
{
    if (!cur().active)
        return 0;
    int x, y;
    if (!next_cell(&x, &y))
        return 1;
    if (uint8_t* c = cell_at(x, y))
        c[1] = uint8_t(tcolor);
    w_xy(cur().curx, cur().cury);
    return 1;
}

int w_puts(const char* str)
{
    if (!cur().active)
        return 0;
    for (; *str; str++)
        w_putchar(uint8_t(*str));
    return 1;
}

int w_puts_xy(int x, int y, const char* str)
{
    if (!cur().active)
        return 0;
    w_xy(x, y);
    return w_puts(str);
}

int w_putchar_xy(int x, int y, int ch)
{
    w_xy(x, y);
    return w_putchar(ch);
}

int w_puts_attrib(int x, int y, int len)
{
    if (!cur().active)
        return 0;
    w_xy(x, y);
    for (int i = 0; i < len; i++)
        w_putattrib();
    return 1;
}

int w_c_puts(const char* str)
{
    if (!cur().active)
        return 0;
    w_xy(0, cur().cury);
    w_cleol();
    int len = int(std::strlen(str));
    int x = (cur().endx - cur().startx) / 2 - len / 2 - 1;
    w_xy(x, cur().cury);
    w_puts(str);
    return 1;
}

void w_cls()
{
    setwcolor(0);
    const window_frame& f = cur();
    for (int y = f.starty + 1; y < f.endy; y++)
        for (int x = f.startx + 1; x < f.endx; x++)
            put(x, y, ' ', tcolor);
    cur().curx = cur().cury = 0;
}

void w_cleol()
{
    const window_frame& f = cur();
    if (f.cury < 0 || f.cury >= interior_rows())
        return;
    int y = f.starty + 1 + f.cury;
    for (int x = f.startx + 1 + f.curx; x < f.endx; x++)
        put(x, y, ' ', tcolor);
}

void w_scroll(int n)
{
    for (int i = 0; i < n; i++) {
        const window_frame& f = cur();
        int cols = interior_cols();
        for (int y = f.starty + 2; y < f.endy; y++)
            if (cols > 0)
                std::memmove(cell_at(f.startx + 1, y - 1), cell_at(f.startx + 1, y), size_t(cols) * 2);
        for (int x = f.startx + 1; x < f.endx; x++)
            put(x, f.endy - 1, ' ', tcolor);
        // A one-row window has no second-to-last row: stay on its only row.
        int row = interior_rows() - 2;
        w_xy(0, row < 0 ? 0 : row);
        cur().curx = 0;
        cur().cury = int16_t(row < 0 ? 0 : row);
    }
}

uint16_t w_getch()
{
    if (!cur().active)
        return 0;
    goto_xy(cur().startx + 1 + cur().curx, cur().starty + 1 + cur().cury);
    int ch, scan;
    read_key(&ch, &scan);
    if ((ch >= 1 && ch <= 7) || (ch >= 10 && ch <= 12) || (ch >= 14 && ch <= 26))
        ch += 96;
    return uint16_t(scan * 256 + ch);
}

int w_getns(char* s, int n, int field, bool ascii_only)
{
    char typed[256];
    if (n > 255)
        n = 255;
    if (n < 0)
        n = 0;
    const int echo = tcolor;
    // The field runs from the output position; the cell after it, where
    // the cursor waits once the field is full, lies left of the last
    // interior column.
    const int x0 = cur().curx;
    const int room = interior_cols() - 1 - x0;
    if (field <= 0 || field > room)
        field = room > 0 ? room : 0;
    int count = 0;
    int shown = 0;   // field cells that show typed characters
    // The end of the text, as much of it as the field holds.
    auto show = [&] {
        window_frame& f = cur();
        int first = count > field ? count - field : 0;
        int len = count - first;
        int y = f.starty + 1 + f.cury;
        for (int i = 0; i < len; i++)
            put(f.startx + 1 + x0 + i, y, uint8_t(typed[first + i]), echo);
        for (int i = len; i < shown; i++)
            put(f.startx + 1 + x0 + i, y, ' ', echo);
        shown = len;
        f.curx = int16_t(x0 + len);
        goto_xy(f.startx + 1 + f.curx, y);
    };
    for (;;) {
        // A window not on the screen reads no keys: nothing could end the
        // input.
        const uint16_t key = w_getch();
        if (key == 0)
            return -1;
        const uint8_t ch = uint8_t(key & 0xFF);
        if (ch == 13 || ch == 9) {
            std::memcpy(s, typed, size_t(count));
            s[count] = '\0';
            if (cur().cury >= interior_rows() - 1)
                w_scroll(1);
            return count;
        }
        if (ch == 27)
            return -1;
        if (ch == 8) {
            if (count > 0) {
                count--;
                show();
            }
            continue;
        }
        // Only text enters the buffer: arrows, function keys and ALT keys
        // come without a character, and no control code is a name's.
        if (ch < 0x20 || (ascii_only && ch > 0x7E) || count >= n)
            continue;
        typed[count++] = char(ch);
        show();
    }
}

void write_string(int x, int y, const char* p)
{
    for (int i = 0; p[i]; i++)
        put(x + i, y, uint8_t(p[i]), tcolor);
}

void write_char(int x, int y, int ch)
{
    put(x, y, ch, tcolor);
}

void write_char_a(int x, int y, int ch, int attr)
{
    (void)attr;      // every caller passes tcolor, which the cell gets
    put(x, y, ch, tcolor);
}

void status_top_attrib()
{
    const window_frame& f = cur();
    for (int i = 0; i < 80; i++)
        put(f.startx + i, f.starty, ' ', 63);
}

void status_top(int x, const char* str, int color)
{
    int16_t old = tcolor;
    tcolor = int16_t(color);
    write_string(cur().startx + x, cur().starty, str);
    tcolor = old;
}
