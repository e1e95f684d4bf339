// The differences between two images in the report's terms, one line per
// record: "channel A3:17: frequency 145.5000 in the file, 145.5125 in the
// receiver". Fields the report does not show are summed up as "other
// bytes"; labels and the banner are shown as the report shows them, in
// quotes, a byte outside printable ASCII as \xNN.
#pragma once

#include <string>
#include <vector>

struct radio_image;

// The records where a and b differ, in the order of the image, each naming
// a as a_name and b as b_name.
std::vector<std::string> image_differences(const radio_image& a, const radio_image& b, const char* a_name,
                                           const char* b_name);
