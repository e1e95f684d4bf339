#include "image/bit_fields.h"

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
    while (bit >>= 1)
        pos++;
    return pos;
}
