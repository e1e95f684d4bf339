/*
 * Turns characters, ALT combinations, special keys and key names into key strokes of character,
 * scan code and modifier bits, by lookup in constant tables with no state kept between calls.
 * Plain and ALT characters take their scan code from one US-layout table through scan_of_char;
 * keys without a character index a second table by their enum value. key_by_name strips the
 * modifier prefixes, tries the special names, then the character names, and builds its result with
 * the same stroke functions, so named and typed keys share one set of codes.
 */
#include "platform/pc_keys.h"

#include <cctype>
#include <cstring>

namespace {

// Scan codes of the US layout for the printable ASCII range 32..126.
constexpr uint8_t printable_scan[95] = {
    57, 2, 40, 4, 5, 6, 8, 40, 10, 11, 9, 13, 51, 12, 52, 53,      //  !"#$%&'()*+,-./
    11, 2, 3, 4, 5, 6, 7, 8, 9, 10,                                // 0..9
    39, 39, 51, 13, 52, 53, 3,                                     // :;<=>?@
    30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,            // A..M
    49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44,            // N..Z
    26, 43, 27, 7, 12, 41,                                         // [\]^_`
    30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,            // a..m
    49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44,            // n..z
    26, 43, 27, 41,                                                // {|}~
};

// Characters typed with SHIFT on the US layout.
bool shifted(uint8_t ch)
{
    // The zero test is needed because strchr also matches the string's terminator, which would
    // make character 0 count as shifted.
    return (ch >= 'A' && ch <= 'Z') || (ch != 0 && std::strchr("~!@#$%^&*()_+{}|:\"<>?", ch));
}

// One scan code per modifier state; special_stroke picks a single column.
struct special_codes {
    uint8_t plain, shift, ctrl, alt;
};

// Indexed by int(pc_key), so the rows must stay in the order of the enum, one row for each
// enumerator.
constexpr special_codes special_table[] = {
    {59, 84, 94, 104},   {60, 85, 95, 105},   {61, 86, 96, 106},   {62, 87, 97, 107},
    {63, 88, 98, 108},   {64, 89, 99, 109},   {65, 90, 100, 110},  {66, 91, 101, 111},
    {67, 92, 102, 112},  {68, 93, 103, 113},  {133, 135, 137, 139}, {134, 136, 138, 140},
    {71, 71, pc_scan::CTRL_PAGEUP, 151},      // home
    {72, 72, 141, 152},                       // up
    {73, 73, 132, 153},                       // pageup
    {75, 75, 115, 155},                       // left
    {76, 76, 143, 76},                        // keypad centre
    {77, 77, 116, 157},                       // right
    {79, 79, pc_scan::CTRL_PAGEDN, 159},      // end
    {80, 80, 145, 160},                       // down
    {81, 81, 118, 161},                       // pagedn
    {82, 82, 146, 162},                       // insert
    {83, 83, 147, 163},                       // delete
    {15, 15, 15, 15},                         // shift_tab
};

struct named_key {
    const char* name;
    pc_key key;
};

constexpr named_key special_names[] = {
    {"F1", pc_key::f1},       {"F2", pc_key::f2},     {"F3", pc_key::f3},
    {"F4", pc_key::f4},       {"F5", pc_key::f5},     {"F6", pc_key::f6},
    {"F7", pc_key::f7},       {"F8", pc_key::f8},     {"F9", pc_key::f9},
    {"F10", pc_key::f10},     {"F11", pc_key::f11},   {"F12", pc_key::f12},
    {"Home", pc_key::home},   {"Up", pc_key::up},     {"PageUp", pc_key::pageup},
    {"Left", pc_key::left},   {"Right", pc_key::right}, {"End", pc_key::end},
    {"Down", pc_key::down},   {"PageDn", pc_key::pagedn}, {"PageDown", pc_key::pagedn},
    {"Insert", pc_key::insert}, {"Delete", pc_key::del}, {"ShiftTab", pc_key::shift_tab},
};

struct named_char {
    const char* name;
    uint8_t ch;
};

constexpr named_char char_names[] = {
    {"Tab", 9}, {"Enter", 13}, {"Esc", 27}, {"Backspace", 8}, {"Space", ' '},
};

}  // namespace

uint8_t scan_of_char(uint8_t ch)
{
    if (ch >= 1 && ch <= 26)
        return printable_scan['a' + ch - 1 - 32];
    if (ch >= 32 && ch <= 126)
        return printable_scan[ch - 32];
    switch (ch) {
    case 0: return 3;                 // CTRL-@ is on the 2 key
    case 27: return pc_scan::ESC;
    case 28: return 43;
    case 29: return 27;
    case 30: return 7;
    case 31: return 12;
    case 127: return pc_scan::BACKSPACE;
    default: return 0;
    }
}

key_stroke char_stroke(uint8_t ch)
{
    // These four have keys of their own, so they carry no CTRL, unlike the other codes below 32.
    switch (ch) {
    case 8: return {8, pc_scan::BACKSPACE, 0};
    case 9: return {9, pc_scan::TAB, 0};
    case 13: return {13, pc_scan::ENTER, 0};
    case 27: return {27, pc_scan::ESC, 0};
    default: break;
    }
    uint8_t mods = 0;
    if (ch < 32 || ch == 127)
        mods = MOD_CTRL;
    else if (shifted(ch))
        mods = MOD_SHIFT;
    return {ch, scan_of_char(ch), mods};
}

key_stroke alt_stroke(uint8_t ch)
{
    // Must come before the general path: 6 gives the scan code of F, 33, with all three modifiers.
    if (ch >= 1 && ch <= 26)      // Ctrl+Alt+letter: SHIFT/CTRL/ALT-letter
        return {0, scan_of_char(ch), MOD_SHIFT | MOD_CTRL | MOD_ALT};
    if (ch == 127)
        return {0, pc_scan::BACKSPACE, MOD_ALT};
    if (ch == ' ')
        return {' ', pc_scan::SPACE, MOD_ALT};
    uint8_t scan = scan_of_char(ch);
    // Without a printable ASCII character there is no ALT code to replace it, so the character
    // itself is kept.
    if (ch < 32 || ch > 126 || scan == 0)
        return {ch, scan, MOD_ALT};
    uint8_t mods = MOD_ALT | (shifted(ch) ? MOD_SHIFT : 0);
    // '1' has scan code 2 and becomes 120; '=' has 13 and becomes 131. '!' shares the key of '1',
    // so it also gives 120, but with SHIFT set.
    if (scan >= 2 && scan <= 13)   // the digit row: ALT-1..ALT-0, ALT--, ALT-=
        scan = uint8_t(scan + 118);
    return {0, scan, mods};
}

key_stroke special_stroke(pc_key key, uint8_t mods)
{
    // No range check: key must be one of the enumerators.
    const special_codes& c = special_table[int(key)];
    uint8_t scan = c.plain;
    // ALT outranks CTRL, and CTRL outranks SHIFT, for the scan code only; the stroke still reports
    // every modifier. F1 with SHIFT and CTRL gives 94 with both bits.
    if (mods & MOD_ALT)
        scan = c.alt;
    else if (mods & MOD_CTRL)
        scan = c.ctrl;
    else if (mods & MOD_SHIFT)
        scan = c.shift;
    if (key == pc_key::shift_tab)
        mods |= MOD_SHIFT;
    return {0, scan, mods};
}

namespace {

// Takes the SHIFT-, CTRL- and ALT- prefixes off name into mods; the name
// of the key after them.
const char* take_modifiers(const char* name, uint8_t& mods)
{
    for (;;) {
        // The prefixes may come in any order. One counts only when something follows it, so
        // "CTRL--" is CTRL with '-', while a bare "CTRL-" stays whole and is later rejected as a
        // name.
        if (std::strncmp(name, "SHIFT-", 6) == 0 && name[6]) {
            mods |= MOD_SHIFT;
            name += 6;
        } else if (std::strncmp(name, "CTRL-", 5) == 0 && name[5]) {
            mods |= MOD_CTRL;
            name += 5;
        } else if (std::strncmp(name, "ALT-", 4) == 0 && name[4]) {
            mods |= MOD_ALT;
            name += 4;
        } else {
            return name;
        }
    }
}

// The character a name stands for: a named one ("Enter", "Space"), else
// the one character the name is; false for anything else.
bool char_of_name(const char* name, uint8_t& ch)
{
    bool found = false;
    for (const named_char& c : char_names) {
        if (std::strcmp(name, c.name) == 0) {
            ch = c.ch;
            found = true;
        }
    }
    if (found)
        return true;
    // Rejects the empty name and anything longer than one character, leaving ch untouched.
    if (name[0] == 0 || name[1] != 0)
        return false;
    ch = uint8_t(name[0]);
    return true;
}

// The stroke of character ch typed with mods held.
key_stroke char_with_modifiers(uint8_t ch, uint8_t mods)
{
    // Lower-casing keeps a capital in the name from adding SHIFT: "ALT-Y" becomes 'y', scan code
    // 21, with ALT alone. SHIFT is set when the prefix asks for it, through the OR below.
    if (mods & MOD_ALT) {
        key_stroke k = alt_stroke(uint8_t(std::tolower(ch)));
        k.mods |= mods;
        return k;
    }
    if ((mods & MOD_CTRL) && std::isalpha(ch))
        return {uint8_t(std::tolower(ch) & 0x1f), scan_of_char(ch), mods};
    // Only letters change here; "SHIFT-1" remains '1' with the SHIFT bit added at the end.
    if (mods & MOD_SHIFT) {
        if (ch == 9)
            return special_stroke(pc_key::shift_tab, mods);
        ch = uint8_t(std::toupper(ch));
    }
    key_stroke k = char_stroke(ch);
    k.mods |= mods;
    return k;
}

}  // namespace

bool key_by_name(const char* name, key_stroke* out)
{
    uint8_t mods = 0;
    name = take_modifiers(name, mods);
    for (const named_key& k : special_names) {
        if (std::strcmp(name, k.name) == 0) {
            *out = special_stroke(k.key, mods);
            return true;
        }
    }
    uint8_t ch = 0;
    // On failure *out is not written.
    if (!char_of_name(name, ch))
        return false;
    *out = char_with_modifiers(ch, mods);
    return true;
}
