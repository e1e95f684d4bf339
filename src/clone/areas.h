// The areas of the receiver's memory (image/image_sections.h) as the user
// meets them: what a failure summary counts, what an entry of the READ and
// WRITE sub-menus moves.
#pragma once

#include "image/image_sections.h"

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

inline constexpr const char* area_name(image_area a)
{
    return areas[a].name;
}

// The area of sub-menu entry 1..9; false for any other entry.
constexpr bool area_of_menu_entry(int entry, image_area* out)
{
    for (int a = 0; a < NUM_AREAS; a++)
        if (areas[a].menu_entry == entry) {
            *out = image_area(a);
            return true;
        }
    return false;
}
