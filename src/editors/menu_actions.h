// What the entries of the drop-down menus (ui/menus.h) run.
#pragma once

#include "ui/menus.h"

struct term_state;

// Runs the menus from menunum (1 FILE, 2 EDIT, 3 RADIO; above 3 is FILE,
// below 1 RADIO), Left and Right moving to the neighbouring menu. Returns
// MENU_EXIT for FILE, EXIT, -1 for ESC, -2 and -3 for '+'/PageDn and
// '-'/PageUp, otherwise the index of the entry that ran (or of a hot letter
// without an entry). cursor: the channel screen's cursor, which EDIT, SWAP
// BANKS and DUPLICATES start from and DUPLICATES moves (without one they do
// nothing).
int drop_down(int menunum, term_state* cursor = nullptr);

// One menu and its chosen entry run. The result as get_ gives it, except
// that FILE's EXIT gives MENU_EXIT; RESP_RIGHT and RESP_LEFT pass through.
int set_file_options();
int set_edit_options(term_state* cursor = nullptr);
int set_radio_options();
