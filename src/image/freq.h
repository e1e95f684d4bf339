// The packed frequency of every freq, lowfreq and highfreq field: an
// unsigned 32-bit count of 10 Hz steps, most significant byte first.
// 145.5 MHz is 14,550,000 (00 DE 03 F0).
#pragma once

#include <cstdint>

// Entries are accepted from 0.1 to 2000 MHz; make_freq does not check this,
// its callers do.
inline constexpr uint32_t FREQ_MIN = 10000;
inline constexpr uint32_t FREQ_MAX = 200000000;

inline bool freq_in_range(uint32_t f)
{
    return f >= FREQ_MIN && f <= FREQ_MAX;
}

// The cellular bands the DJ-X10T does not receive: 824 up to 849 MHz and
// 869 up to 895 MHz.
inline bool x10t_blocked(uint32_t f)
{
    return (f >= 82400000 && f < 84900000) || (f >= 86900000 && f < 89500000);
}

// The frequency in MHz: the 32-bit value / 100,000.
double get_freq(const uint8_t* freqstr);
// The 32-bit value.
uint32_t get_long_freq(const uint8_t* freqstr);
// Stores freq into the 4 bytes at freqval, most significant first.
void insert_freq(uint8_t* freqval, uint32_t freq);

// The frequency as a nine-character screen cell shows it: MHz with four
// decimals, right-aligned, or ">9999.999" from 10,000 MHz up, which only a
// file or the receiver can hold (the 32-bit field reaches 42,949 MHz) and
// which would otherwise push the rest of its row along by a cell.
inline constexpr int FREQ_CELL = 9;
struct freq_cell_text {
    char s[FREQ_CELL + 1];
};
freq_cell_text freq_cell(const uint8_t* freqstr);

// Decimal MHz text to the 32-bit value: the integer part and at most five
// fraction digits, filled up to five with zeros, read as a decimal number
// after leading blanks up to the first character that is not a digit (no
// digits: 0). ".1" gives 10,000, "145.5" 14,550,000, "1.2345678" 123,456.
// A number beyond 32 bits ("99999999" MHz) gives 0xFFFFFFFF, which no range
// check accepts; "1e9" stops at the 'e' and gives 1. Texts of any length are
// safe.
uint32_t make_freq(const char* freqstr);
