/*
 * Builds the 256-entry table that spells each CP437 byte for the terminal. One builder encodes
 * every byte as UTF-8; the other starts from an ASCII look-alike and replaces it where the
 * terminal's own line-drawing pairs offer a match. A table is filled completely before it is
 * returned, so a lookup is plain indexing by the byte.
 */
#include "platform/glyph_set.h"

#include <cstring>

#include "platform/cp437.h"

namespace {

constexpr char low_ascii[] = " oo*****#o#mfdd*><|!PS-|^v><L-^v";
static_assert(sizeof(low_ascii) == 33);
// Indexed by b - 0x80. The literal in row A0 is split so that its two question marks and the
// exclamation mark cannot form a trigraph, which would shorten the table.
constexpr char high_ascii[] =
    "CueaaaaceeeiiiAA"   // 80
    "EaAooouuyOUcLYPf"   // 90
    "aiounNao?--?" "?!<>"   // A0
    "###|++++++|+++++"   // B0
    "++++-++++++++=++"   // C0
    "+++++++++++#####"   // D0
    "aBGpSsutFOOd8fen"   // E0
    "=+><||/~o..vn2# ";  // F0
static_assert(sizeof(high_ascii) == 129);

// The vt100 line-drawing character that shows CP437 byte b, or 0.
char vt100_line_drawing(uint8_t b)
{
    // Single, double and mixed lines share one character, as the vt100 set has only single ones:
    // 0xC4 and 0xCD both give 'q'.
    switch (b) {
    case 0xB3: case 0xBA: return 'x';
    case 0xB4: case 0xB5: case 0xB6: case 0xB9: return 'u';
    case 0xBF: case 0xB7: case 0xB8: case 0xBB: return 'k';
    case 0xC0: case 0xC8: case 0xD3: case 0xD4: return 'm';
    case 0xC1: case 0xCA: case 0xCF: case 0xD0: return 'v';
    case 0xC2: case 0xCB: case 0xD1: case 0xD2: return 'w';
    case 0xC3: case 0xC6: case 0xC7: case 0xCC: return 't';
    case 0xC4: case 0xCD: return 'q';
    case 0xC5: case 0xCE: case 0xD7: case 0xD8: return 'n';
    case 0xD9: case 0xBC: case 0xBD: case 0xBE: return 'j';
    case 0xDA: case 0xC9: case 0xD5: case 0xD6: return 'l';
    case 0xB0: case 0xB1: case 0xB2: return 'a';
    case 0xDB: return '0';
    case 0xF8: return 'f';
    case 0xF1: return 'g';
    case 0xF3: return 'y';
    case 0xF2: return 'z';
    case 0xE3: return '{';
    case 0x9C: return '}';
    case 0x04: return '`';
    default: return 0;
    }
}

}  // namespace

char cp437_ascii(uint8_t b)
{
    if (b < 0x20)
        return low_ascii[b];
    // 0x7F is the DEL control character, so it cannot pass through like its neighbours.
    if (b == 0x7F)
        return '^';
    if (b < 0x80)
        return char(b);
    return high_ascii[b - 0x80];
}

glyph_set glyph_set::utf8()
{
    glyph_set g;
    for (int b = 0; b < 256; b++) {
        glyph& e = g.table[b];
        // Only the first len bytes are set, with no terminating zero.
        e.len = uint8_t(utf8_encode(cp437_to_unicode(uint8_t(b)), e.bytes));
        e.line_drawing = false;
    }
    return g;
}

glyph_set glyph_set::fallback(const char* acsc)
{
    glyph_set g;
    for (int b = 0; b < 256; b++) {
        glyph& e = g.table[b];
        // The ASCII form goes in first, so a byte without a usable pair is already complete.
        e.bytes[0] = cp437_ascii(uint8_t(b));
        e.len = 1;
        e.line_drawing = false;
        char want = vt100_line_drawing(uint8_t(b));
        if (!acsc || !want)
            continue;
        // acsc lists pairs: the vt100 character, then what this terminal
        // sends for it inside its alternate set.
        size_t n = std::strlen(acsc);
        // With "qqxx", 0xB3 wants 'x' and finds it at i = 2. An odd last character is ignored, and
        // a pair sending a space, control or non-ASCII byte is passed over.
        for (size_t i = 0; i + 1 < n; i += 2) {
            unsigned char sent = uint8_t(acsc[i + 1]);
            if (acsc[i] == want && sent > 0x20 && sent < 0x7F) {
                e.bytes[0] = char(sent);
                e.line_drawing = true;
                break;
            }
        }
    }
    return g;
}
