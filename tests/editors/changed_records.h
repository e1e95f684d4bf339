// The records of x10 that may differ from what the receiver holds, as the
// fast write would send them: (section, record) pairs.
#pragma once

#include "clone/record_transfer.h"
#include "clone/sections.h"

#include <set>
#include <utility>

using record = std::pair<int, int>;   // section, record

inline std::set<record> changed()
{
    std::set<record> out;
    for (int s = 0; s < NUM_SECTIONS; s++)
        for (int r = 0; r < sections[s].records(); r++)
            if (record_changed(section_id(s), r))
                out.insert({s, r});
    return out;
}
