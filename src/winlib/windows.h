// The window stack: opening a numbered window saves the screen beneath it and
// its shadow, closing puts it back. At most five windows are open at once.
#pragma once

#include "winlib/wdefs.h"           // the definition numbers open_window takes
#include "winlib/window_frames.h"   // the slots it fills

// Opens definition window_name (0..37) as the current window, draws it and
// selects its colour 0. Any failure prints its fault and ends the program.
void open_window(int window_name);
// Closes the current window and restores the screen beneath it.
void close_window();
// Closes every open window, topmost first.
void cleanup();

// The steps of open_window.
int make_window(const char* header, int startx, int starty, int endx, int endy);
void windowdisp(int border_color, int header_color);
void save_video(int n);
void restore_video();
void draw_border(int border_color);
void draw_shadow();
void display_header(int header_color);

// Position (from 1) of the first c in s, 0 when c does not occur.
int is_in(const char* s, int c);
