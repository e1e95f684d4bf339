// The MR and PMS link tables as grids of bank digits, and their editors.
// Group g of a table is two bytes: byte 2g holds digits 0..7 (bit d), bits 0
// and 1 of byte 2g + 1 digits 8 and 9; the other six bits of the odd byte are
// kept as they are. The editors flip bits in x10 at once.
#pragma once

inline constexpr int WIN_MRLINK = 26;
inline constexpr int WIN_PMSLINK = 31;

// The whole grid into the current window: heading on row 0, group g on row
// 2 + g, digit d at column 4 + 2 d.
void display_mrlink();
void display_pmslink();

// Run in the window the grid was drawn into, until ESC.
void edit_mrlink();
void edit_pmslink();
