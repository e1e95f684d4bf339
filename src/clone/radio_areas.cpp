#include "clone/radio_areas.h"

#include "clone/read_radio.h"
#include "clone/transfer.h"
#include "clone/transfer_confirm.h"
#include "clone/write_radio.h"


namespace {

struct area_def {
    const char* name;   // in the confirmation: "This will READ the <name> of the"
    clone_area flag;    // its sections are the ones sharing this change flag
};

// Indexed by the sub-menu entries 1..9. PMS takes its pass lists along:
// they share one change flag.
const area_def areas[10] = {
    {nullptr, area_vfo},
    {"channels", area_chan},
    {"VFOs", area_vfo},
    {"PMS data", area_pms},
    {"banner", area_banner},
    {"system data", area_system},
    {"bandplan", area_bandplan},
    {"priority data", area_prio},
    {"PMR list", area_pmr},
    {"link table", area_linktable},
};

int16_t run_area(int area, bool writing)
{
    if (area < 1 || area > 9)
        return -1;
    const clone_area flag = areas[area].flag;
    return transfer_session(writing, sections_of(flag), 1u << flag);
}

void ask_area(int area, bool writing)
{
    if (writing)
        confirm_and_transfer({true, areas[area].name}, [](int a) { run_area(a, true); }, area);
    else
        confirm_and_transfer({false, areas[area].name}, [](int a) { run_area(a, false); }, area);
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
    else if (area >= 1 && area <= 9)
        ask_area(area, false);
}

void ask_write_radio_section(int area)
{
    if (area == AREA_ALL)
        ask_write_radio();
    else if (area >= 1 && area <= 9)
        ask_area(area, true);
}
