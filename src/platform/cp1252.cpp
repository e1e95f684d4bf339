/*
 * Converts Windows-1252 text to UTF-8 and checks whether bytes already are UTF-8. Neither function
 * keeps state; the conversion accepts any byte, while the check stops at the first malformed
 * sequence.
 */
#include "platform/cp1252.h"

#include "platform/cp437.h"

#include <cstdint>

namespace {

constexpr char16_t high_c1[32] = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD,
    0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178,
};

}  // namespace

std::string cp1252_to_utf8(std::string_view text)
{
    std::string out;
    out.reserve(text.size() + text.size() / 8);
    for (const char c : text) {
        const uint8_t b = static_cast<uint8_t>(c);
        if (b < 0x80) {
            out += c;
            continue;
        }
        char bytes[4];
        // From 0xA0 up a byte is its own code point: 0xE9 becomes U+00E9, written C3 A9.
        const char32_t u = b < 0xA0 ? char32_t(high_c1[b - 0x80]) : char32_t(b);
        out.append(bytes, size_t(utf8_encode(u, bytes)));
    }
    return out;
}

bool is_utf8(std::string_view text)
{
    for (size_t i = 0; i < text.size();) {
        const uint8_t b = static_cast<uint8_t>(text[i]);
        if (b < 0x80) {
            i++;
            continue;
        }
        // C0 and C1 could only begin overlong forms and F5 upward passes U+10FFFF, so they fail
        // here like a stray continuation byte.
        const int more = b >= 0xC2 && b < 0xE0 ? 1 : b >= 0xE0 && b < 0xF0 ? 2 : b >= 0xF0 && b < 0xF5 ? 3 : -1;
        if (more < 0 || text.size() - i <= size_t(more))
            return false;
        char32_t u = b & (0x3F >> more);
        for (int k = 1; k <= more; k++) {
            const uint8_t n = static_cast<uint8_t>(text[i + size_t(k)]);
            if ((n & 0xC0) != 0x80)
                return false;
            u = (u << 6) | (n & 0x3F);
        }
        // Indexed by more: E0 80 80 decodes to 0, below the 0x800 three bytes must reach.
        const char32_t least[4] = {0, 0x80, 0x800, 0x10000};
        if (u < least[more] || (u >= 0xD800 && u < 0xE000) || u > 0x10FFFF)
            return false;
        i += size_t(more) + 1;
    }
    return true;
}
