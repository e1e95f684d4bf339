// The checks across the fields of an image that no single field can make:
// values each fine alone that the receiver may still not use as meant (a
// PMS range whose low edge lies above its high edge, a pass slot outside
// its range, bandplan edges out of order, a PMR entry twice or naming an
// empty channel, an empty priority channel, a channel off its step's
// grid). They are warnings: the section editors ask about them when they
// are left, and rir10 --check lists them for a data file.
#pragma once

#include <string>
#include <vector>

#include "image/radio_image.h"

enum class check_area : uint8_t { pms, pass, bandplan, pmr, priority, channel };

// One problem: where it stands, and the field, its value and what is wrong,
// as the user reads them.
struct check_problem {
    check_area area;
    int index;          // PMS range, pass slot (0..999), bandplan entry, PMR position (1..100), channel
    int field;          // PMS range: 0 the low edge, 1 the high edge; else 0
    std::string name;   // "P3 low edge"
    std::string value;  // "150.0000"
    std::string what;   // "above the high edge 140.0000"

    bool operator==(const check_problem&) const = default;
};

// The checks of each section, in the order of the image.
std::vector<check_problem> pms_problems(const radio_image& img);
std::vector<check_problem> bandplan_problems(const radio_image& img);
std::vector<check_problem> pmr_problems(const radio_image& img);
std::vector<check_problem> priority_problems(const radio_image& img);
// Channels in use whose frequency is not a whole number of their steps.
std::vector<check_problem> channel_grid_problems(const radio_image& img);

// Every check above, in the order of the image's sections.
std::vector<check_problem> image_problems(const radio_image& img);

// "P3 low edge: 150.0000, above the high edge 140.0000"
std::string problem_line(const check_problem& p);
