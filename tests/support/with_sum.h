// A packet's bytes with their checksum appended, summed here on their own
// so that the tests do not take the checksum from the code they check.
#pragma once

#include <cstdint>
#include <vector>

inline std::vector<uint8_t> with_sum(std::vector<uint8_t> p)
{
    unsigned sum = 0;
    for (uint8_t b : p)
        sum += b;
    p.push_back(uint8_t(sum));
    return p;
}
