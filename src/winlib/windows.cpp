/*
 * Draws bordered windows over text video memory and takes them down again as a stack. Opening
 * advances num_onscreen, fills that slot, saves the cells beneath, then draws border, shadow,
 * title and blank interior. Closing copies the cells back, frees the save area and steps back one
 * slot. Drawing and restoring act on the slot num_onscreen names, so windows close in the reverse
 * of their opening order.
 */
#include "winlib/windows.h"

#include <cstdlib>
#include <cstring>

#include "winlib/errors.h"
#include "winlib/mouse.h"
#include "winlib/screen.h"
#include "winlib/screen_setup.h"
#include "winlib/wdefs.h"
#include "winlib/wtext.h"

namespace {

uint8_t* cell(int x, int y)
{
    return vid_mem + y * ROW_BYTES + x * 2;
}

// Shadow cells can fall outside: a window ending in column 79 has its shadow in column 80, which
// saving and restoring must skip.
bool in_memory(int x, int y)
{
    return x >= 0 && x < SCREEN_COLS && y >= 0 && y < SCREEN_ROWS;
}

// The rectangle of a slot's save area: the window and one column and one
// row beyond it for the shadow.
int save_cols(const window_frame& f)
{
    return f.endx - f.startx + 2;
}

int save_rows(const window_frame& f)
{
    return f.endy - f.starty + 2;
}

void put(int x, int y, int ch, int attr)
{
    uint8_t* c = cell(x, y);
    c[0] = uint8_t(ch);
    c[1] = uint8_t(attr);
}

}  // namespace

void open_window(int window_name)
{
    if (mouse)
        cursor_off();
    const int16_t* def = &window_data[window_name * WDEF_SIZE];
    int x = def[WD_X], y = def[WD_Y];
    num_onscreen++;
    if (num_onscreen >= MAX_FRAME) {
        doerror(6);
        fault_exit(1);
    }
    // Must be set before windowdisp, whose w_cls looks up colour 0 through wstack.
    wstack[num_onscreen] = int16_t(window_name);
    if (!make_window(header_text[window_name], x, y, x + def[WD_WIDTH], y + def[WD_HEIGHT])) {
        doerror(5);
        fault_exit(1);
    }
    windowdisp(def[WD_BORDER], def[WD_HEADER]);
    setwcolor(0);
    if (mouse)
        cursor_on();
}

int make_window(const char* header, int startx, int starty, int endx, int endy)
{
    if (num_onscreen >= MAX_FRAME) {
        doerror(1);
        return 0;
    }
    if (starty > maxdispy || starty < 0 || startx > maxdispx || startx < 0) {
        doerror(2);
        return 0;
    }
    if (endy > maxdispy || endx > maxdispx) {
        doerror(3);
        return 0;
    }
    // Two bytes a cell, shadow included: a window from (10, 7) to (70, 13) takes 62 * 2 * 8 = 992
    // bytes.
    size_t bytes = size_t(endx - startx + 2) * 2 * size_t(endy - starty + 2);
    auto* area = static_cast<uint8_t*>(std::malloc(bytes));
    if (!area) {
        doerror(4);
        fault_exit(1);
    }
    window_frame& f = frame[num_onscreen];
    f.startx = int16_t(startx);
    f.starty = int16_t(starty);
    f.endx = int16_t(endx);
    f.endy = int16_t(endy);
    f.p = area;
    goob[num_onscreen] = area;
    f.header = header;
    // Tells windowdisp that the screen beneath is still to be saved.
    f.active = 0;
    f.curx = f.cury = 0;
    return 1;
}

void windowdisp(int border_color, int header_color)
{
    window_frame& f = frame[num_onscreen];
    // Saves on the first display only; a second save would capture the window itself, and closing
    // would then leave it on the screen.
    if (!f.active) {
        save_video(num_onscreen);
        f.active = 1;
    }
    draw_border(border_color);
    display_header(header_color);
    goto_xy(f.startx + f.curx + 1, f.starty + f.cury + 1);
    w_cls();
}

void save_video(int n)
{
    const window_frame& f = frame[n];
    if (!f.p)
        return;
    int cols = save_cols(f);
    for (int r = 0; r < save_rows(f); r++)
        for (int c = 0; c < cols; c++) {
            int x = f.startx + c, y = f.starty + r;
            // A skipped cell still keeps its place in the area, so restore_video uses the same
            // offsets.
            if (in_memory(x, y))
                std::memcpy(f.p + (r * cols + c) * 2, cell(x, y), 2);
        }
}

void restore_video()
{
    window_frame& f = frame[num_onscreen];
    // A slot whose save area was never taken (a break while the window was
    // being made) has nothing to put back.
    if (f.p) {
        int cols = save_cols(f);
        for (int r = 0; r < save_rows(f); r++)
            for (int c = 0; c < cols; c++) {
                int x = f.startx + c, y = f.starty + r;
                if (in_memory(x, y))
                    std::memcpy(cell(x, y), f.p + (r * cols + c) * 2, 2);
            }
    }
    f.active = 0;
}

void draw_border(int border_color)
{
    const window_frame& f = frame[num_onscreen];
    for (int x = f.startx + 1; x < f.endx; x++) {
        put(x, f.starty, 196, border_color);
        put(x, f.endy, 196, border_color);
    }
    for (int y = f.starty + 1; y < f.endy; y++) {
        put(f.startx, y, 179, border_color);
        put(f.endx, y, 179, border_color);
    }
    // write_char takes its attribute from tcolor, unlike put above.
    tcolor = int16_t(border_color);
    write_char(f.startx, f.starty, 218);
    write_char(f.startx, f.endy, 192);
    write_char(f.endx, f.starty, 191);
    write_char(f.endx, f.endy, 217);
    // A window spanning the full height or width gets no shadow: definition 35 is 24 high, not
    // below a maxdispy of 24.
    if (f.endy - f.starty < maxdispy && f.endx - f.startx < maxdispx)
        draw_shadow();
}

void draw_shadow()
{
    const window_frame& f = frame[num_onscreen];
    auto shade = [](int x, int y) {
        if (x > maxdispx || y > maxdispy)
            return;
        uint8_t* c = cell(x, y);
        // The character stays; the attribute becomes dark grey on black, keeping only bit 7 of the
        // old one: 30 becomes 8.
        c[1] = uint8_t((c[1] | 8) & 136);
    };
    for (int x = f.startx + 2; x <= f.endx + 1; x++)
        shade(x, f.endy + 1);
    for (int y = f.starty + 1; y <= f.endy; y++)
        shade(f.endx + 1, y);
}

void display_header(int header_color)
{
    const window_frame& f = frame[num_onscreen];
    int len = int(std::strlen(f.header));
    if (len == 0)
        return;
    // Centres the title on the top border: ERROR in a window 60 wide gets (60 - 5) / 2 = 27.
    int offset = (f.endx - f.startx - len) / 2;
    if (offset < 0)
        return;
    tcolor = int16_t(header_color);
    write_string(f.startx + offset, f.starty, f.header);
}

void close_window()
{
    if (mouse)
        cursor_off();
    window_frame& f = frame[num_onscreen];
    f.curx = f.cury = 0;
    f.active = 0;
    // Must come before the free and the decrement, since it reads the current slot's save area. It
    // tests f.p, not active, so the flag may already be cleared.
    restore_video();
    std::free(goob[num_onscreen]);
    goob[num_onscreen] = nullptr;
    f.p = nullptr;
    num_onscreen--;
    setwcolor(0);
    if (mouse)
        cursor_on();
}

void cleanup()
{
    // After a refused sixth window the count points past the last slot;
    // the five real windows still close.
    if (num_onscreen >= MAX_FRAME)
        num_onscreen = MAX_FRAME - 1;
    while (num_onscreen > 0)
        close_window();
}

int is_in(const char* s, int c)
{
    // The loop stops at the terminator, so searching for 0 gives 0.
    for (int i = 0; s[i]; i++)
        if (s[i] == char(c))
            return i + 1;
    return 0;
}
