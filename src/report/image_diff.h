// The differences between two images in the report's terms, one line per
// record: "channel A3:17: frequency 145.5000 in the file, 145.5125 in the
// receiver". Fields the report does not show are summed up as "other
// bytes"; labels and the banner are shown as the report shows them, in
// quotes, a byte outside printable ASCII as \xNN.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct radio_image;

// The record a line of the differences belongs to, as a take copies it
// whole: a VFO, the PMR list (its header and every slot), the priority
// channel, the system settings, a channel, a PMS range with its pass list,
// a bandplan entry, the banner, a link table entry.
enum class diff_part : uint8_t { vfo, pmr, priority, system, channel, pms, bandplan, banner, link };

struct image_difference {
    std::string text;
    diff_part part;
    int index;   // the VFO, channel, PMS range, bandplan or link entry; 0 for the others
};

// The records where a and b differ, as image_differences gives them, each
// with the record it belongs to.
std::vector<image_difference> image_difference_list(const radio_image& a, const radio_image& b, const char* a_name,
                                                    const char* b_name);

// The records where a and b differ, in the order of the image, each naming
// a as a_name and b as b_name.
std::vector<std::string> image_differences(const radio_image& a, const radio_image& b, const char* a_name,
                                           const char* b_name);
