// Reading the receiver into the image x10.
#pragma once

#include <cstdint>

// Confirmation, the full read, redraw. The READ ALL entry and the read key.
void ask_read_radio();

// One full read session: 0, or -1 when the receiver was not found (then
// nothing is read and the flags stay as they were). Records that failed keep
// their earlier contents; the flags of their sections keep their values.
int16_t read_radio();
