// Channels in use that hold the same frequency (the same 32-bit value) as
// another channel in use, grouped by frequency.
#pragma once

#include <cstdint>
#include <vector>

struct duplicate_group {
    uint32_t freq = 0;              // 10 Hz units
    std::vector<int> channels;      // two or more, in channel order
};

// The groups of x10, by ascending frequency.
std::vector<duplicate_group> find_duplicates();
