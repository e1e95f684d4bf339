// Windows-1252, the code page of many lists made on Windows: Latin-1 with
// typographic characters in 0x80..0x9F. Read into UTF-8 so that the rest of
// the program sees one encoding.
#pragma once

#include <string>
#include <string_view>

// text as UTF-8. The five bytes Windows-1252 leaves undefined (0x81, 0x8D,
// 0x8F, 0x90, 0x9D) become U+FFFD.
std::string cp1252_to_utf8(std::string_view text);

// True when text is well-formed UTF-8 (no overlong forms, no surrogates).
bool is_utf8(std::string_view text);
