// One key press as every key loop receives it: what get_keyboard's code and
// `extended` say together, with the modifiers that came with the key. A
// handler is given this value and reads nothing else to learn what was
// pressed; a dialog that reads keys of its own cannot change its caller's.
#pragma once

#include <cstdint>

#include "platform/console.h"

// Character codes that the key loops act on.
inline constexpr int KEY_BACKSPACE = 8, KEY_TAB = 9, KEY_ENTER = 13, KEY_ESC = 27, KEY_SPACE = ' ';

struct key_press {
    // The character (1 to 255), or for a key without one its PC scan code.
    int code = 0;
    // code is a scan code: arrows, function keys, ALT combinations.
    bool scan = true;
    // MOD_SHIFT, MOD_CTRL and MOD_ALT held with the key.
    uint8_t mods = 0;

    // The key that does nothing anywhere: what a loop hands on once it has
    // acted on a key itself.
    static constexpr key_press none() { return {}; }
    static constexpr key_press character(int c, uint8_t m = 0) { return {c, false, m}; }
    static constexpr key_press scan_key(int s, uint8_t m = 0) { return {s, true, m}; }

    // The key convention's "extended": a key without a character, or '+' or
    // '-', which the lists take as paging keys and most cells refuse.
    constexpr bool extended() const { return scan || code == '+' || code == '-'; }
    // A character that a cell takes: any but '+' and '-'.
    constexpr bool typed() const { return !extended(); }
    // A character for a text that takes every character, '+' and '-' too.
    constexpr bool text() const { return !scan; }

    // The key without a character whose scan code is s.
    constexpr bool is(int s) const { return scan && code == s; }
    // The character c.
    constexpr bool is_char(int c) const { return !scan && code == c; }

    // SHIFT and CTRL both held: SHIFT/CTRL/ALT-letter rather than ALT-letter.
    constexpr bool shift_ctrl() const { return (mods & MOD_SHIFT) && (mods & MOD_CTRL); }

    // get_keyboard's code: the scan code, -2 for '+', -3 for '-', else the
    // character.
    constexpr int keyboard_code() const
    {
        if (scan)
            return code;
        return code == '+' ? -2 : code == '-' ? -3 : code;
    }
};
