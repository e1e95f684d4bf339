// Bit groups of the system record: scan and priority mode in
// systembits.prio, the one-set-bit channel scope in channelscope, and the
// single switches with the texts the view and the report show them with.
#pragma once

#include <cstdint>

// The switches of systembits.clock.
inline constexpr uint8_t SYS_BATTERY_SAVER = 0x01;
inline constexpr uint8_t SYS_BEEP_OFF = 0x02;      // set when the key beep is off
inline constexpr uint8_t SYS_ENGLISH = 0x20;
inline constexpr uint8_t SYS_CLOCK_SHOWN = 0x80;
// The switches of systembits.prio.
inline constexpr uint8_t SYS_EXPERT = 0x01;
inline constexpr uint8_t SYS_SCAN_SKIP = 0x08;

// The MR and PMS link tables (systembits.mrlink, pmslink): two bytes a
// group, digits 0 to 7 in bits 0 to 7 of the first, 8 and 9 in bits 0 and 1
// of the second.
bool link_bit(const uint8_t* table, int group, int digit);
void toggle_link_bit(uint8_t* table, int group, int digit);

// "On " or "Off".
const char* on_off_text(bool on);

// A timer whose first byte is TIMER_OFF is off.
inline constexpr uint8_t TIMER_OFF = 0xFF;

// A turn-on or turn-off timer: "Off" when its first byte is 0xFF, else
// hours and minutes as "%02d%02d" written into buf (size bytes).
const char* timer_text(const uint8_t* timer, char* buf, int size);

// (databyte AND mask) shifted right by shift.
uint8_t get_bst(uint8_t databyte, uint8_t mask, uint8_t shift);

// The position of the highest set bit: 1 gives 0, 2 and 3 give 1, 4..7 give
// 2. A value without any set bit gives NO_BIT_SET, which lies outside every
// text table, so a channel scope field of 0 shows as an unknown code.
inline constexpr uint8_t NO_BIT_SET = 0xFF;
uint8_t bitposition(uint16_t bit);
