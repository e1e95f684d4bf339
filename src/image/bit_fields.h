// Bit groups of the system record: scan and priority mode in
// systembits.prio, the one-set-bit channel scope in channelscope.
#pragma once

#include <cstdint>

// (databyte AND mask) shifted right by shift.
uint8_t get_bst(uint8_t databyte, uint8_t mask, uint8_t shift);

// The position of the highest set bit: 1 gives 0, 2 and 3 give 1, 4..7 give
// 2. A value without any set bit gives NO_BIT_SET, which lies outside every
// text table, so a channel scope field of 0 shows as an unknown code.
inline constexpr uint8_t NO_BIT_SET = 0xFF;
uint8_t bitposition(uint16_t bit);
