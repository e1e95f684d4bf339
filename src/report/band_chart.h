// The chart of the page: the spectrum from 0.1 to 2000 MHz on a log scale
// as inline SVG, the bandplan's bands behind as pale strips in the colour
// of their mode, a mark for every channel in use in the colour of its
// mode, and a legend of the modes.
#pragma once

#include <cstdint>
#include <string>

// The colour of mode code mode ("#c0392b"); grey for a code with no mode.
const char* mode_colour(uint8_t mode);

// The chart of x10 as an <svg> element.
std::string spectrum_chart();
