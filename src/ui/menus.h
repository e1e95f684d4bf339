// The menu bar on the main screen's top border and its drop-down menus:
// FILE, EDIT and RADIO, and the READ and WRITE sub-menus of RADIO.
//
// The get_ functions show one menu and return the chooser's result (an
// entry index, a hot letter's position, or the RESP_ codes of
// ui/select_list.h); they live here with the menu tables. What the entries
// run lives with the editors, which stand on every part the menus reach
// (editors/menu_actions.h).
#pragma once

// Result of drop_down (editors/menu_actions.h) besides an entry index.
inline constexpr int MENU_EXIT = 98;       // FILE, EXIT: the caller asks whether to quit

inline constexpr int WIN_FILE_MENU = 13;
inline constexpr int WIN_EDIT_MENU = 17;
inline constexpr int WIN_RADIO_MENU = 20;
inline constexpr int WIN_WRITE_MENU = 32;
inline constexpr int WIN_READ_MENU = 33;

// Bar colours: a title of an open menu, and every text of the bar.
inline constexpr int MENU_OPEN_COLOR = 112;
inline constexpr int MENU_TITLE_COLOR = 62;

// Each opens the menu's window below its title (the title shown in
// MENU_OPEN_COLOR meanwhile, for the three bar menus), runs the chooser on
// its first entry and closes the window again. Call with the main screen as
// the current window.
int get_file_options();
int get_edit_options();
int get_radio_options();
int get_individual_radio_rd_options();
int get_individual_radio_wr_options();
