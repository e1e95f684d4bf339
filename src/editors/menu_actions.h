// What the entries of the drop-down menus (ui/menus.h) run.
#pragma once

#include "ui/menus.h"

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
