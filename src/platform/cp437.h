// Code page 437 as Unicode: the glyph of every character byte, so that no
// byte of a label, a file or the receiver reaches the terminal as a control
// character.
#pragma once

#include <cstdint>

// The Unicode code point shown for CP437 byte b; 0x00 shows as a blank.
char32_t cp437_to_unicode(uint8_t b);

// The CP437 byte whose glyph is code point u; returns -1 when none has it.
// Typed characters arrive as Unicode and go back to CP437 through this.
int unicode_to_cp437(char32_t u);

// Writes the UTF-8 form of u to out (room for 4 bytes); returns its length.
int utf8_encode(char32_t u, char* out);
