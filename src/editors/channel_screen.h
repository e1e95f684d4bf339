// The channel list screen: the table of channels in the main window, the
// panels below it (banner, data file, VFOs, interface status, counters) and
// the menu bar on its top border. Every function draws into the current
// window, so the main window must be on top when they are called; the rows
// are never cached, each redraw reads x10 afresh.
#pragma once

#include <cstdint>

// Table rows of the channel table: 15 in 25-line mode, 40 in 50-line mode.
extern int16_t ch_winsize;

// The screen in 25 (fifty = 0) or 50 lines (winlib/screen_setup.h), and the
// channel table's rows with it.
void set_channel_screen_lines(int fifty);

// The channel range of the sort and the CSV export (ALT-T, ALT-B): 0 to 39
// at start-up.
extern int16_t sort_top, sort_bottom;

// Scroll position inside the current bank: the place in the bank of the
// channel on the first table row, 0 to 40 - ch_winsize.
extern int16_t ch_offset;

inline constexpr int NUM_COLUMNS = 8;          // cursor columns 0..7
inline constexpr int COL_FREQ = 0, COL_MODE = 1, COL_STEP = 2, COL_SKIP = 3;
inline constexpr int COL_AS = 4, COL_AM = 5, COL_ATT = 6, COL_LABEL = 7;

// Window column where each cell starts, and its width.
extern const int16_t index_x[NUM_COLUMNS];
extern const int16_t index_size[NUM_COLUMNS];

// The label column's cursor mark (CP437 left triangle) and the column where
// it stands after a full label, just outside the 70-character row.
inline constexpr uint8_t LABEL_MARK = 17;
inline constexpr int LABEL_MARK_MAX_X = 70;

// Fixed attributes of the table: the column titles and a listed channel
// (light green on blue), an unused channel (light magenta on blue).
inline constexpr int tableheadercolor1 = 26;
inline constexpr int PMR_ROW_COLOR = 26;
inline constexpr int UNUSED_ROW_COLOR = 29;
// The header rows of the VFO and banner editors (black on grey).
inline constexpr int tableheadercolor2 = 112;
// The menu bar's texts.
inline constexpr int MENU_TEXT_COLOR = 62;

// The frame: double line, banner brackets, menu bar, the panels and the
// column titles. Not the table rows or the banner. Leaves colour 0.
void setup_screen();

void show_chan_used();
// The data file name, upper-cased for the eye only: infspc itself, the name
// the file is opened by, keeps its letters.
void show_datafile();
void show_sort_limits();
void show_vfos();
void show_banner();
void show_pmsskip();
void show_interface_status();
// A note in place of the interface status ("Undone: insert at A3:17"),
// until clear_status_note (the next key) draws the status again.
void show_status_note(const char* text);
void clear_status_note();

// The menu bar line on the main window's top border.
void show_menu_bar();

// Channel chan on table row index (window row index + 1).
void display_channel(int chan, int index);
void display_channel_header(int chan);
void display_channel_data(int chan);

// The attribute a channel's data part is drawn in.
int channel_row_color(int chan);

// All ch_winsize table rows from channel first on.
void show_channel_bank(int first);
// The same from bookmark + top_chan; direction (3 up, 4 down) does not
// change the drawing: every scroll is a full redraw.
void scroll_channel_bank(int top_chan, int bookmark, int direction);

// Recolour len cells from window position (x, y), leaving the characters.
void hilite_cell(int x, int y, int len);       // colour 2, then selects 1
void unhilite_cell(int x, int y, int len);     // colour 1, then selects 2
void normalize_cell(int x, int y, int len);    // colour 0, tcolor restored
