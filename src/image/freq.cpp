#include "image/freq.h"

#include "base/ascii.h"

#include <cstdio>
#include <cstring>

double get_freq(const uint8_t* freqstr)
{
    return get_long_freq(freqstr) / 100000.0;
}

uint32_t get_long_freq(const uint8_t* freqstr)
{
    return (static_cast<uint32_t>(freqstr[0]) << 24) | (static_cast<uint32_t>(freqstr[1]) << 16) |
           (static_cast<uint32_t>(freqstr[2]) << 8) | static_cast<uint32_t>(freqstr[3]);
}

void insert_freq(uint8_t* freqval, uint32_t freq)
{
    freqval[0] = static_cast<uint8_t>(freq >> 24);
    freqval[1] = static_cast<uint8_t>(freq >> 16);
    freqval[2] = static_cast<uint8_t>(freq >> 8);
    freqval[3] = static_cast<uint8_t>(freq);
}

freq_cell_text freq_cell(const uint8_t* freqstr)
{
    freq_cell_text t{};
    char wide[24];
    int n = std::snprintf(wide, sizeof wide, "%9.04f", get_freq(freqstr));
    std::snprintf(t.s, sizeof t.s, "%s", n == FREQ_CELL ? wide : ">9999.999");
    return t;
}

namespace {

constexpr int FRACTION_DIGITS = 5;

// The joined digit string of make_freq, produced one character at a time
// without building it: the integer part, then the first five characters of
// the fraction, then zeros up to five fraction places.
struct joined_text {
    const char* intpart;
    size_t intlen;
    const char* fraction;   // nullptr when the text has no '.'
    size_t fraclen;         // at most FRACTION_DIGITS

    size_t length() const { return intlen + FRACTION_DIGITS; }

    char at(size_t i) const
    {
        if (i < intlen)
            return intpart[i];
        i -= intlen;
        if (i < fraclen)
            return fraction[i];
        return '0';
    }
};

}  // namespace

uint32_t make_freq(const char* freqstr)
{
    joined_text t{};
    t.intpart = freqstr;
    const char* point = std::strchr(freqstr, '.');
    if (point == nullptr) {
        t.intlen = std::strlen(freqstr);
    } else {
        t.intlen = static_cast<size_t>(point - freqstr);
        t.fraction = point + 1;
        t.fraclen = strnlen(t.fraction, FRACTION_DIGITS);
    }

    size_t i = 0;
    const size_t n = t.length();
    while (i < n && ascii_is_blank(t.at(i)))
        i++;
    uint64_t value = 0;
    for (; i < n && ascii_is_digit(t.at(i)); i++) {
        value = value * 10 + static_cast<uint64_t>(t.at(i) - '0');
        if (value > UINT32_MAX)
            return UINT32_MAX;
    }
    return static_cast<uint32_t>(value);
}
