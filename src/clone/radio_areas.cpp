/*
 * Turns a menu entry into a transfer of its area's sections, with or without asking first. Both
 * ways end in run_area, which runs one transfer_session with the area's flag bit. The asking
 * functions pass AREA_ALL on to the full transfer's prompts.
 */
#include "clone/radio_areas.h"

#include "clone/read_radio.h"
#include "clone/sections.h"
#include "clone/transfer.h"
#include "clone/transfer_confirm.h"
#include "clone/write_radio.h"

namespace {

int16_t run_area(int entry, bool writing)
{
    image_area area;
    if (!area_of_menu_entry(entry, &area))
        return -1;
    return transfer_session(writing, sections_of(area), area_bit(area));
}

void ask_area(int entry, bool writing)
{
    image_area area;
    if (!area_of_menu_entry(entry, &area))
        return;
    const clone_transfer t{writing, areas[area].menu_name};
    // Neither lambda captures anything, so each fixes its direction and the entry arrives as the
    // argument.
    if (writing)
        confirm_and_transfer(t, [](int e) { run_area(e, true); }, entry);
    else
        confirm_and_transfer(t, [](int e) { run_area(e, false); }, entry);
}

}  // namespace

int16_t read_radio_area(int area)
{
    return run_area(area, false);
}

int16_t write_radio_area(int area)
{
    return run_area(area, true);
}

void ask_read_radio_section(int area)
{
    if (area == AREA_ALL)
        ask_read_radio();
    else
        ask_area(area, false);
}

void ask_write_radio_section(int area)
{
    if (area == AREA_ALL)
        ask_write_radio();
    else
        ask_area(area, true);
}
