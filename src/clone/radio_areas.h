// Single-area transfers, as the READ and WRITE sub-menus offer them: entry
// 0 is the whole radio, then 1 channels, 2 VFOs, 3 PMS ranges with their
// pass lists, 4 banner, 5 system, 6 bandplan, 7 priority, 8 PMR list, 9 link
// table (the menu_entry of each area, clone/areas.h). Each is a session of its own: confirmation, handshake, that area,
// end packet; only that area's change flag is cleared.
#pragma once

#include "clone/areas.h"

#include <cstdint>

// Confirmation and transfer of one area; nothing for an area outside 0..9.
void ask_read_radio_section(int area);
void ask_write_radio_section(int area);

// The sessions without confirmation: 0, or -1 when the receiver was not
// found or the area is outside 1..9.
int16_t read_radio_area(int area);
int16_t write_radio_area(int area);
