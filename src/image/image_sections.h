// The sections of the image x10, each an array of entries of one size: the
// unit in which what changed is kept (image/change_record.h) and in which
// the clone transfers move the image (clone/sections.h adds their commands
// and names). The areas group the sections as the change flags and the
// user see them: the PMS ranges and their pass lists make one.
#pragma once

#include "image/radio_image.h"

#include <cstddef>

enum image_area : int {
    area_vfo, area_pmr, area_prio, area_system, area_chan, area_pms,
    area_bandplan, area_banner, area_linktable, NUM_AREAS
};

// Bit per image_area.
inline constexpr unsigned area_bit(image_area a)
{
    return 1u << a;
}

// Every area, for the sessions that settle them all.
inline constexpr unsigned ALL_AREAS = (1u << NUM_AREAS) - 1;

enum section_id : int {
    sec_vfo, sec_pmr, sec_prio, sec_system, sec_channels, sec_pms, sec_pmspass,
    sec_bandplan, sec_banner, sec_linktable, NUM_SECTIONS
};

struct section_layout {
    size_t offset;      // of entry 0 in x10
    int size;           // bytes of an entry
    int entries;
    image_area area;
};

inline constexpr section_layout image_sections[NUM_SECTIONS] = {
    {offsetof(radio_image, vfo), int(sizeof(vfo_rec)), int(sizeof(radio_image::vfo) / sizeof(vfo_rec)), area_vfo},
    {offsetof(radio_image, pmrdata), int(sizeof(pmr_entry)), NUM_PMR + 1, area_pmr},
    {offsetof(radio_image, prio), int(sizeof(prio_rec)), 1, area_prio},
    {offsetof(radio_image, systembits), int(sizeof(system_rec)), 1, area_system},
    {offsetof(radio_image, channel), int(sizeof(channel_rec)), NUM_CHANNELS, area_chan},
    {offsetof(radio_image, pms), int(sizeof(pms_rec)), NUM_PMS, area_pms},
    {offsetof(radio_image, pmspass), int(sizeof(pass_rec)), NUM_PASS, area_pms},
    {offsetof(radio_image, bandplan), int(sizeof(bandplan_rec)), NUM_BANDPLAN, area_bandplan},
    {offsetof(radio_image, bannerdata), BANNER_SIZE, 1, area_banner},
    {offsetof(radio_image, linktable), int(sizeof(link_rec)), NUM_LINKS, area_linktable},
};

// Number of entry e of section s counted over the whole image (0 is VFO A,
// the link table's come last): a flat key for per-entry state.
inline constexpr int entry_key(section_id s, int e)
{
    int key = e;
    for (int i = 0; i < s; i++)
        key += image_sections[i].entries;
    return key;
}

inline constexpr int IMAGE_ENTRIES = entry_key(NUM_SECTIONS, 0);

// The sections cover the image without a gap.
static_assert(image_sections[sec_linktable].offset + size_t(NUM_LINKS) * sizeof(link_rec) == IMAGE_SIZE);
