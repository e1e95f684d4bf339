#include "clone/radio_areas.h"

#include "clone/read_radio.h"
#include "clone/session.h"
#include "clone/transfer_confirm.h"
#include "clone/write_radio.h"
#include "image/radio_image.h"

#include <cstdio>

namespace {

struct area_def {
    const char* name;     // in the confirmation: "This will READ the <name> of the"
    int records;
    unsigned flags;       // the change flags (bits of clone_area) this area clears
    void (*read)();
    void (*write)();
};

void read_pms_all()
{
    read_pms();
    read_pmspass();
}

void write_pms_all()
{
    write_pms();
    write_all_pmspass();
}

// Indexed by the sub-menu entries 1..9. PMS takes its pass lists along:
// they share one change flag and the ranges count their pass slots.
const area_def areas[10] = {
    {nullptr, 0, 0, nullptr, nullptr},
    {"channels", NUM_CHANNELS, 1u << area_chan, read_all_banks, write_all_banks},
    {"VFOs", 2, 1u << area_vfo, read_vfos, write_vfos},
    {"PMS data", NUM_PMS + NUM_PASS, 1u << area_pms, read_pms_all, write_pms_all},
    {"banner", 1, 1u << area_banner, read_banner, write_banner},
    {"system data", 1, 1u << area_system, read_system, write_system},
    {"bandplan", NUM_BANDPLAN, 1u << area_bandplan, read_bandplan, write_bandplan},
    {"priority data", 1, 1u << area_prio, read_priority, write_priority},
    {"PMR list", NUM_PMR + 1, 1u << area_pmr, read_pmrdata, write_pmrdata},
    {"link table", LINK_RECORDS, 1u << area_linktable, read_linktable, write_linktable},
};

int16_t run_area(int area, bool writing)
{
    if (area < 1 || area > 9)
        return -1;
    if (check_radio(start_cloning()) == -1)
        return -1;
    const area_def& a = areas[area];
    begin_session(writing, a.records);
    (writing ? a.write : a.read)();
    end_clone();
    report_session();
    settle_flags(a.flags);
    return 0;
}

void ask_area(int area, bool writing)
{
    char line1[64];
    if (writing) {
        std::snprintf(line1, sizeof line1, "This will WRITE the %s of the computer", areas[area].name);
        confirm_and_transfer(line1, "into the DJ-X10.", true, [](int a) { run_area(a, true); }, area);
    } else {
        std::snprintf(line1, sizeof line1, "This will READ the %s of the DJ-X10", areas[area].name);
        confirm_and_transfer(line1, "into the computer.", false, [](int a) { run_area(a, false); }, area);
    }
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
