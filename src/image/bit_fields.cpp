/*
 * Reads and changes single bits and bit groups of the system record's bytes and turns some of them
 * into text.
 */
#include "image/bit_fields.h"

#include <cstdio>

bool link_bit(const uint8_t* table, int group, int digit)
{
    // Digit 9 of group 2 is bit 1 of byte 5: 2 * 2 + 9 / 8 and 9 % 8.
    return (table[2 * group + digit / 8] >> (digit % 8)) & 1;
}

void toggle_link_bit(uint8_t* table, int group, int digit)
{
    table[2 * group + digit / 8] ^= static_cast<uint8_t>(1u << (digit % 8));
}

const char* on_off_text(bool on)
{
    return on ? "On " : "Off";
}

const char* timer_text(const uint8_t* timer, char* buf, int size)
{
    if (timer[0] == 0xFF)
        return "Off";
    std::snprintf(buf, static_cast<size_t>(size), "%02d%02d", timer[0], timer[1]);
    return buf;
}

uint8_t get_bst(uint8_t databyte, uint8_t mask, uint8_t shift)
{
    if (shift >= 8)
        return 0;
    return static_cast<uint8_t>((databyte & mask) >> shift);
}

uint8_t bitposition(uint16_t bit)
{
    if (bit == 0)
        return NO_BIT_SET;
    uint8_t pos = 0;
    // Counts the shifts until nothing is left: 5 goes to 2, 1, 0 and gives 2.
    while (bit >>= 1)
        pos++;
    return pos;
}
