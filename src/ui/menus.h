// The menu bar on the main screen's top border and its drop-down menus:
// FILE, EDIT and RADIO, and the READ and WRITE sub-menus of RADIO.
//
// The get_ functions show one menu and return the chooser's result (an
// entry index, a hot letter's position, or the RESP_ codes of
// ui/select_list.h); they live here with the menu tables. What the entries
// run lives with the editors, which stand on every part the menus reach:
// drop_down and the set_ functions are defined in editors/menu_actions.cpp.
#pragma once

// Results of drop_down besides an entry index.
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

// Runs the menus from menunum (1 FILE, 2 EDIT, 3 RADIO; above 3 is FILE,
// below 1 RADIO), Left and Right moving to the neighbouring menu. Returns
// MENU_EXIT for FILE, EXIT, -1 for ESC, -2 and -3 for '+'/PageDn and
// '-'/PageUp, otherwise the index of the entry that ran (or of a hot letter
// without an entry).
int drop_down(int menunum);

// One menu and its chosen entry run. The result as get_ gives it, except
// that FILE's EXIT gives MENU_EXIT; RESP_RIGHT and RESP_LEFT pass through.
int set_file_options();
int set_edit_options();
int set_radio_options();
