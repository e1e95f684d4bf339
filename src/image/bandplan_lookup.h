// The bandplan band a frequency falls into, for giving a newly entered or
// imported channel the band's mode and step.
#pragma once

#include <cstdint>

#include "image/radio_image.h"

inline constexpr int16_t NO_BANDPLAN = 101;

// The lower edge of an unused entry: all four bytes FF.
inline constexpr uint32_t BAND_UNUSED = 0xFFFFFFFF;
bool band_unused(const bandplan_rec& b);

// The highest-numbered bandplan entry of x10 whose lower edge (unsigned) does
// not exceed vfofreq; NO_BANDPLAN when there is none. Entries whose edge is
// FF FF FF FF never match, an edge of 0 matches everything.
int16_t get_autobandplan(uint32_t vfofreq);

// Channel ch takes f (in range) as its frequency and is in use; with
// take_band, the band f falls into gives it its mode and step. Returns that
// band, NO_BANDPLAN when none applies or none was looked up.
int16_t set_channel_freq(channel_rec& ch, uint32_t f, bool take_band);
