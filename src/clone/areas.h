// The areas of the receiver's memory as the user meets them: what a change
// flag covers, what a failure summary counts, what an entry of the READ and
// WRITE sub-menus moves. Every section of the table (sections.h) belongs to
// one area; the PMS ranges and their pass lists make one.
#pragma once

enum clone_area : int {
    area_vfo, area_pmr, area_prio, area_system, area_chan, area_pms,
    area_bandplan, area_banner, area_linktable, NUM_AREAS
};

// The READ and WRITE sub-menus: entry 0 is the whole radio, entries 1 to 9
// are single areas.
inline constexpr int AREA_ALL = 0;
inline constexpr int AREA_LINKTABLE = 9;

struct area_info {
    const char* name;        // in a failure summary: "channels 2, PMS 1"
    const char* menu_name;   // in the confirmation: "This will READ the <menu_name> of the"
    int menu_entry;          // its entry in the READ and WRITE sub-menus
};

// In image order: the order a failure summary lists them in.
inline constexpr area_info areas[NUM_AREAS] = {
    {"VFOs", "VFOs", 2},
    {"PMR list", "PMR list", 8},
    {"priority", "priority data", 7},
    {"system", "system data", 5},
    {"channels", "channels", 1},
    {"PMS", "PMS data", 3},
    {"bandplan", "bandplan", 6},
    {"banner", "banner", 4},
    {"link table", "link table", AREA_LINKTABLE},
};

inline constexpr const char* area_name(clone_area a)
{
    return areas[a].name;
}

// The area of sub-menu entry 1..9; false for any other entry.
constexpr bool area_of_menu_entry(int entry, clone_area* out)
{
    for (int a = 0; a < NUM_AREAS; a++)
        if (areas[a].menu_entry == entry) {
            *out = clone_area(a);
            return true;
        }
    return false;
}

// Bit per clone_area.
inline constexpr unsigned area_bit(clone_area a)
{
    return 1u << a;
}

// Every area, for the sessions that settle them all.
inline constexpr unsigned ALL_AREAS = (1u << NUM_AREAS) - 1;
