// The bandplan band a frequency falls into, for giving a newly entered or
// imported channel the band's mode and step.
#pragma once

#include <cstdint>

inline constexpr int16_t NO_BANDPLAN = 101;

// The highest-numbered bandplan entry of x10 whose lower edge (unsigned) does
// not exceed vfofreq; NO_BANDPLAN when there is none. Entries whose edge is
// FF FF FF FF never match, an edge of 0 matches everything.
int16_t get_autobandplan(uint32_t vfofreq);
