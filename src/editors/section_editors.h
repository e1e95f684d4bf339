// The editors of the sections the channel screen does not show: system
// settings, priority record, PMS ranges with their scan pass lists,
// bandplan and PMR list. Each runs over the channel screen in its view's
// window, drawn by the view's routines, on the grid editor: the cursor
// starts on the first value, every accepted key lands in x10 at once (the
// main loop's turn marks what changed, image/change_record.h), ESC and F10
// leave with the changes kept.
#pragma once

inline constexpr int WIN_PRIORITY = 27;
inline constexpr int WIN_PASS50 = 6;
inline constexpr int WIN_PASS25 = 37;

// F3, EDIT SYSTEM: timers, switches, scan modes, scope, S-meter, LCD
// contrast.
void edit_system();

// F4, EDIT PRIORITY: frequency, mode, step, bank and channel.
void edit_priority();
// The priority record's row in the current window.
void display_priority();

// F5, EDIT PMS: the 20 ranges; ENTER opens a range's pass list. Refreshes
// the channel screen's scan pass counter after closing.
void edit_pms();
// The pass list of bank 0..19: 50 slots, paged. On leaving an edited list
// it is sorted and compacted and its used count becomes the range's
// lastpointer.
void edit_pass_list(int bank);

// F6, EDIT BANDPLAN: all 100 entries, 20 a page.
void edit_bandplan();

// EDIT PMR: the 100 list positions typed as BANK-CHANNEL; an edited list is
// packed on leaving.
void edit_pmr();
