// Writing the image x10 into the receiver, and the factory reset.
#pragma once

#include <cstdint>

// Confirmation and the full (or, with fastclone, the fast) write.
void ask_write_radio();

// One write session: 0, or -1 when the receiver was not found (then only the
// two start packets were sent and the flags are unchanged).
int16_t write_radio();

// Factory reset: warning, the reset packet, the power-cycle instructions;
// then every change flag is set.
void ask_factory_reset();
// Sends the factory reset packet (banner packet of 36 letters A with the
// checksum 00 where 0xDF belongs: the receiver answers CLONE / CMD ERR).
void write_failure();
