// Writing the image x10 into the receiver, and the factory reset.
#pragma once

#include <cstdint>

// Confirmation and the full (or, with fastclone, the fast) write.
void ask_write_radio();

// One write session: 0, or -1 when the receiver was not found (then only the
// two start packets were sent and the flags are unchanged).
int16_t write_radio();

// Factory reset: warning, the reset packet, the power-cycle instructions.
void ask_factory_reset();
// The warning window; the key pressed, upper-cased.
uint8_t fail_clone();
// Sends the factory reset packet (banner packet of 36 letters A with the
// checksum 00 where 0xDF belongs: the receiver answers CLONE / CMD ERR).
void write_failure();
// Tells the user to power-cycle the receiver; sets every change flag.
void reset_instructions();
