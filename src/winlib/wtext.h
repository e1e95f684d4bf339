// Text output and line input inside the current window, and the few writers
// that address absolute screen cells.
#pragma once

#include <cstdint>

// Colour index of setwcolor: 0 normal, 1 highlight, 2 accent, 3 border,
// 4 header of the current window's definition. Returns the new tcolor.
int setwcolor(int num);

// Output position inside the current window; (0, 0) is the first interior
// cell. Refused (0) outside the interior.
int w_xy(int x, int y);

// The writers return 1, or 0 when the current window is not on the screen.
// Text wraps at the right edge and stops at the bottom border.
int w_putchar(int ch);
int w_putattrib();
int w_puts(const char* str);
int w_puts_xy(int x, int y, const char* str);
int w_putchar_xy(int x, int y, int ch);
int w_puts_attrib(int x, int y, int len);
int w_c_puts(const char* str);          // the row cury, cleared, str centred

void w_cls();
void w_cleol();
void w_scroll(int n);

// Waits for a key: scan code * 256 + character code, CTRL-letters turned
// into their small letters. 0 when the window is not on the screen.
uint16_t w_getch();
// One-line input of at most n characters (n up to 255) into s (room for
// n + 1), echoed in a field of field cells from the output position (0 or
// too many: up to the last interior column) that shows the end of a longer
// text. Keys without a character and control codes are ignored, and with
// ascii_only so are the characters beyond ASCII. Returns the count on ENTER
// or TAB, -1 on ESC or when the window is not on the screen (s unchanged).
int w_getns(char* s, int n, int field = 0, bool ascii_only = false);

// Absolute screen cells in tcolor; no window, no clipping.
void write_string(int x, int y, const char* p);
void write_char(int x, int y, int ch);
void write_char_a(int x, int y, int ch, int attr);

// The top border row of the current window (the main screen's menu bar).
void status_top_attrib();
void status_top(int x, const char* str, int color);
