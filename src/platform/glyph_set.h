// How each CP437 character is spelled on the terminal: its UTF-8 form where
// the locale is UTF-8, otherwise the terminal's line-drawing set (terminfo
// acsc) for the box characters and plain ASCII for the rest. Every spelling
// is printable: no cell ever sends a control character.
#pragma once

#include <cstdint>

struct glyph {
    char bytes[4];
    uint8_t len;
    bool line_drawing;   // sent inside the terminal's alternate character set
};

class glyph_set {
public:
    // The UTF-8 glyphs of CP437.
    static glyph_set utf8();
    // ASCII look-alikes; where acsc (terminfo's line-drawing pairs, may be
    // null) offers a line-drawing character, that instead.
    static glyph_set fallback(const char* acsc);

    const glyph& of(uint8_t b) const { return table[b]; }

private:
    glyph table[256];
};

// The ASCII look-alike of CP437 byte b: always a printable character.
char cp437_ascii(uint8_t b);
