// The drawings of the sections that have no place on the channel screen:
// system settings, PMS ranges, bandplan and PMR list, and the drawing and
// sorting of a PMS scan pass bank. Each display_ routine draws into the
// current window, which its caller (an editor of section_editors.h) has
// opened.
#pragma once

#include <cstdint>

// Window definitions of the views.
inline constexpr int WIN_SYSTEM = 24;
inline constexpr int WIN_PMS50 = 5;
inline constexpr int WIN_PMS25 = 36;
inline constexpr int WIN_BANDPLAN = 12;
inline constexpr int WIN_PMRDATA = 25;

// System settings: four label lines, then each value at its place.
void display_system();
void display_system_ontimer(int x, int y);
void display_system_offtimer(int x, int y);
void display_system_slevel(int x, int y);
void display_system_lcd(int x, int y);
void display_system_memsel(int x, int y);
void display_system_priomode(int x, int y);
void display_system_scanmode(int x, int y);
void display_system_scanskip(int x, int y);
void display_system_userlevel(int x, int y);
void display_system_clock(int x, int y);
void display_system_language(int x, int y);
void display_system_beep(int x, int y);
void display_system_battery(int x, int y);
void display_system_scope(int x, int y);
void display_system_scopemag(int x, int y);

// PMS range slot (0..19) on window row slot + 1; all 20 of them.
void display_pms(int slot);
void display_all_pms();

// Bandplan entries bookmark..bookmark + 19 on rows 1..20; one entry i on
// row i mod 20 + 1.
void display_bandplan(int bookmark);
void display_bandplan_entry(int i);

// The 100 PMR list positions in five columns of twenty: position p (1..100)
// in column (p - 1) / 20 at pmr_column_x, row (p - 1) mod 20.
inline constexpr int PMR_COLUMNS = 5, PMR_ROWS = 20;
inline constexpr int pmr_column_x[PMR_COLUMNS] = {4, 14, 24, 34, 44};
void display_all_pmrdata();
void display_pmrdata(int position);

// A pass bank k is pmspass slots 50 k .. 50 k + 49.
// The bank's title line (bank_offset = 50 k) at row 0.
void display_pmspass_bank_label(int bank_offset);
// Slots topslot .. topslot + maxentries on rows 1 .. maxentries + 1.
void display_pmspass_bank(int topslot, int maxentries);
// The same drawing after a cursor move; bookmark and direction do not
// change what is drawn.
void scroll_pmspass_bank(int top_chan, int bookmark, int length, int direction);
// Sorts pass bank index (0..19) ascending and moves the used slots (not 0)
// to its front, the unused after them. Returns the number of used slots,
// 0..50; 0 for a bank number outside 0..19 (nothing changed).
uint8_t sort_pmspass(int index);
