#include "platform/input_parser.h"

#include <cstring>

#include "platform/cp437.h"

namespace {

constexpr uint8_t ESC = 0x1B;
constexpr uint8_t CTRL_C = 0x03;

// A CSI sequence longer than this is no key: it is dropped.
constexpr size_t MAX_SEQUENCE = 48;

// xterm's modifier parameter: 1 + (1 shift, 2 alt, 4 ctrl, 8 meta).
uint8_t xterm_mods(long m)
{
    if (m < 2)
        return 0;
    long bits = m - 1;
    uint8_t mods = 0;
    if (bits & 1)
        mods |= MOD_SHIFT;
    if (bits & (2 | 8))
        mods |= MOD_ALT;
    if (bits & 4)
        mods |= MOD_CTRL;
    return mods;
}

// The key of CSI n ~.
bool tilde_key(long n, pc_key* k)
{
    switch (n) {
    case 1: case 7: *k = pc_key::home; return true;
    case 2: *k = pc_key::insert; return true;
    case 3: *k = pc_key::del; return true;
    case 4: case 8: *k = pc_key::end; return true;
    case 5: *k = pc_key::pageup; return true;
    case 6: *k = pc_key::pagedn; return true;
    case 11: case 12: case 13: case 14: case 15:
        *k = pc_key(int(pc_key::f1) + int(n - 11));
        return true;
    case 17: case 18: case 19: case 20: case 21:
        *k = pc_key(int(pc_key::f6) + int(n - 17));
        return true;
    case 23: *k = pc_key::f11; return true;
    case 24: *k = pc_key::f12; return true;
    default: return false;
    }
}

// The key of a CSI or SS3 sequence ending in a letter.
bool letter_key(uint8_t f, pc_key* k)
{
    switch (f) {
    case 'A': *k = pc_key::up; return true;
    case 'B': *k = pc_key::down; return true;
    case 'C': *k = pc_key::right; return true;
    case 'D': *k = pc_key::left; return true;
    case 'E': case 'G': *k = pc_key::center; return true;
    case 'F': *k = pc_key::end; return true;
    case 'H': *k = pc_key::home; return true;
    case 'P': *k = pc_key::f1; return true;
    case 'Q': *k = pc_key::f2; return true;
    case 'R': *k = pc_key::f3; return true;
    case 'S': *k = pc_key::f4; return true;
    default: return false;
    }
}

// The character of an application-keypad key (SS3 letter), or 0.
uint8_t keypad_char(uint8_t f)
{
    static const char letters[] = "kmjoMXnlpqrstuvwxy";
    static const char chars[] = "+-*/\r=.,0123456789";
    const char* at = std::strchr(letters, f);
    return (f && at) ? uint8_t(chars[at - letters]) : 0;
}

// The stroke of character ch (code page 437) reported with mods.
key_stroke reported_char(uint8_t ch, uint8_t mods)
{
    const bool letter = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z');
    // Ctrl+Alt+letter is SHIFT/CTRL/ALT-letter in every terminal, also in
    // those that report it exactly: the same keys work everywhere.
    if (letter && (mods & MOD_CTRL) && (mods & MOD_ALT))
        mods |= MOD_SHIFT;
    key_stroke k;
    if (mods & MOD_ALT)
        k = alt_stroke(letter ? uint8_t(ch | 0x20) : ch);
    else if ((mods & MOD_CTRL) && letter)
        k = {uint8_t(ch & 0x1F), scan_of_char(ch), 0};
    else if ((mods & MOD_SHIFT) && ch >= 'a' && ch <= 'z')
        k = char_stroke(uint8_t(ch - 32));
    else
        k = char_stroke(ch);
    k.mods |= mods;
    return k;
}

}  // namespace

input_parser::input_parser(bool u) : utf8(u) {}

void input_parser::add_terminfo_key(const char* seq, pc_key key, uint8_t mods)
{
    // Only escape sequences: a terminfo entry that names a plain byte
    // (kbs as ^H, say) must not take the byte from the typed characters.
    if (seq && seq[0] == char(ESC) && seq[1])
        terminfo_keys.push_back({seq, key, mods});
}

void input_parser::feed(const uint8_t* bytes, size_t n)
{
    held_bytes.append(reinterpret_cast<const char*>(bytes), n);
    run();
}

void input_parser::run()
{
    size_t at = 0;
    while (at < held_bytes.size()) {
        const uint8_t* p = reinterpret_cast<const uint8_t*>(held_bytes.data()) + at;
        size_t n = held_bytes.size() - at;
        size_t used = 0;
        decoded d;
        result r = parse(p, n, &used, &d);
        if (r == result::incomplete)
            break;
        if (r == result::key)
            deliver(d);
        else if (r == result::brk)
            break_seen = true;
        at += used ? used : 1;
    }
    held_bytes.erase(0, at);
}

void input_parser::expire()
{
    if (held_bytes.empty())
        return;
    const uint8_t* p = reinterpret_cast<const uint8_t*>(held_bytes.data());
    size_t n = held_bytes.size();
    decoded d;
    if (p[0] == ESC && n == 1) {
        d.stroke = char_stroke(ESC);
        deliver(d);
    } else if (p[0] == ESC && n == 2 && p[1] == ESC) {
        d.stroke = char_stroke(ESC);
        deliver(d);
        deliver(d);
    } else if (p[0] == ESC && n == 2 && p[1] >= 0x20 && p[1] < 0x7F) {
        // ESC [ and ESC O that nothing followed: ALT with that key.
        d.stroke = alt_stroke(p[1]);
        deliver(d);
    }
    held_bytes.clear();
}

bool input_parser::next(key_stroke* k)
{
    if (keys.empty())
        return false;
    *k = keys.front();
    keys.pop_front();
    return true;
}

bool input_parser::take_break()
{
    bool b = break_seen;
    break_seen = false;
    return b;
}

void input_parser::deliver(const decoded& d)
{
    uint8_t now = held ? held() : 0;
    if (d.special) {
        keys.push_back(special_stroke(d.key, uint8_t(d.mods | now)));
    } else {
        key_stroke k = d.stroke;
        k.mods |= now;
        keys.push_back(k);
    }
}

// The longest of the terminal's own sequences that p starts with, into d:
// its length, 0 for none. *could_grow: p is the start of a longer one.
size_t input_parser::terminfo_match(const uint8_t* p, size_t n, decoded* d, bool* could_grow) const
{
    size_t best = 0;
    *could_grow = false;
    for (const terminfo_key& t : terminfo_keys) {
        size_t len = t.seq.size();
        if (n >= len && std::memcmp(p, t.seq.data(), len) == 0) {
            if (len > best) {
                best = len;
                d->special = true;
                d->key = t.key;
                d->mods = t.mods;
            }
        } else if (n < len && std::memcmp(p, t.seq.data(), n) == 0) {
            *could_grow = true;
        }
    }
    return best;
}

// p: ESC ESC ...: ALT with the key of the sequence after the first ESC
// (rxvt, PuTTY).
input_parser::result input_parser::parse_alt_sequence(const uint8_t* p, size_t n, size_t* used,
                                                      decoded* d) const
{
    if (n == 2)
        return result::incomplete;
    // Only a CSI or SS3 sequence takes the second ESC as its ALT.
    // Before anything else (a third ESC when ESC is held down, a
    // character) the first ESC is a key of its own.
    if (p[2] != '[' && p[2] != 'O') {
        *used = 1;
        d->special = false;
        d->stroke = char_stroke(ESC);
        return result::key;
    }
    size_t inner = 0;
    result r = parse(p + 1, n - 1, &inner, d);
    *used = inner + 1;
    if (r == result::key) {
        if (d->special)
            d->mods |= MOD_ALT;
        else if (d->stroke.ch == ESC)
            d->stroke = {0, pc_scan::ESC, MOD_ALT};
        else
            d->stroke.mods |= MOD_ALT;
    }
    return r;
}

// p: ESC and a character: ALT with it; before a control code,
// Ctrl+Alt+letter.
input_parser::result input_parser::parse_alt_char(const uint8_t* p, size_t n, size_t* used,
                                                  decoded* d) const
{
    size_t inner = 0;
    result r = parse_plain(p + 1, n - 1, &inner, d);
    *used = inner + 1;
    if (r == result::key || r == result::brk) {
        uint8_t c = p[1] == 0x7F || p[1] == 0x08 ? p[1] : d->stroke.ch;
        if (p[1] == CTRL_C)
            c = CTRL_C;
        d->special = false;
        d->stroke = alt_stroke(c);
        r = result::key;
    }
    return r;
}

input_parser::result input_parser::parse(const uint8_t* p, size_t n, size_t* used,
                                         decoded* d) const
{
    if (p[0] != ESC)
        return parse_plain(p, n, used, d);
    if (n == 1)
        return result::incomplete;

    // The terminal's own entry first, longest match.
    bool could_grow = false;
    if (size_t best = terminfo_match(p, n, d, &could_grow)) {
        *used = best;
        return result::key;
    }

    result r;
    switch (p[1]) {
    case '[':
        r = parse_csi(p, n, used, d);
        break;
    case 'O':
        r = parse_ss3(p, n, used, d);
        break;
    case ESC:
        r = parse_alt_sequence(p, n, used, d);
        break;
    default:
        r = parse_alt_char(p, n, used, d);
        break;
    }
    if (r == result::incomplete)
        return result::incomplete;
    if (could_grow && r == result::ignored)
        return result::incomplete;
    return r;
}

input_parser::result input_parser::parse_plain(const uint8_t* p, size_t n, size_t* used,
                                               decoded* d) const
{
    uint8_t c = p[0];
    *used = 1;
    d->special = false;
    if (c == CTRL_C)
        return result::brk;
    if (c == 0x7F || c == 0x08) {
        d->stroke = char_stroke(8);
        return result::key;
    }
    if (c == 0)
        return result::ignored;
    if (c < 0x80 || !utf8) {
        d->stroke = char_stroke(c);
        return result::key;
    }
    size_t len = (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 0;
    if (len == 0)
        return result::ignored;
    char32_t u = c & (0x7F >> len);
    for (size_t i = 1; i < len; i++) {
        if (i >= n)
            return result::incomplete;
        if ((p[i] & 0xC0) != 0x80) {
            *used = i;
            return result::ignored;
        }
        u = (u << 6) | (p[i] & 0x3F);
    }
    *used = len;
    int b = unicode_to_cp437(u);
    if (b < 0)
        return result::ignored;
    d->stroke = {uint8_t(b), scan_of_char(uint8_t(b)), 0};
    return result::key;
}

// A CSI sequence read up to its final byte: up to four parameters (a ':'
// sub-parameter is not counted), and whether a private marker or an
// intermediate byte came, which no key has.
struct input_parser::csi_sequence {
    long params[4] = {0, 0, 0, 0};
    int count = 0;
    bool private_marker = false;
    bool intermediate = false;
    uint8_t final = 0;
};

// Reads the CSI sequence p (ESC [ ..., n bytes) into s. result::key when
// its final byte came, result::ignored, *used set, when it broke off or
// grew too long, result::incomplete while it goes on.
input_parser::result input_parser::scan_csi(const uint8_t* p, size_t n, size_t* used, csi_sequence* s)
{
    bool sub = false;         // inside a ':' sub-parameter: not counted
    for (size_t i = 2; i < n; i++) {
        uint8_t c = p[i];
        if (c >= '0' && c <= '9') {
            if (s->count == 0)
                s->count = 1;
            if (!sub && s->count <= 4 && s->params[s->count - 1] < 1000000)
                s->params[s->count - 1] = s->params[s->count - 1] * 10 + (c - '0');
        } else if (c == ';') {
            if (s->count == 0)
                s->count = 1;
            s->count++;
            sub = false;
        } else if (c == ':') {
            sub = true;
        } else if (c >= 0x3C && c <= 0x3F) {
            s->private_marker = true;
        } else if ((c == '$' && i > 2 && p[i - 1] >= '0' && p[i - 1] <= '9') ||   // rxvt's shifted keys
                   (c >= 0x40 && c <= 0x7E)) {
            s->final = c;
            *used = i + 1;
            return result::key;
        } else if (c >= 0x20 && c <= 0x2F) {
            s->intermediate = true;
        } else {
            // A control byte inside a sequence: the sequence is broken;
            // drop what came so far and read the byte afresh.
            *used = i;
            return result::ignored;
        }
        if (i >= MAX_SEQUENCE) {
            *used = i + 1;
            return result::ignored;
        }
    }
    return result::incomplete;
}

// The key of a whole CSI sequence s, by its final byte.
input_parser::result input_parser::csi_key(const csi_sequence& s, decoded* d) const
{
    long p1 = s.count >= 1 ? s.params[0] : 0;
    uint8_t mods = s.count >= 2 ? xterm_mods(s.params[1]) : 0;
    d->special = true;
    d->mods = mods;
    switch (s.final) {
    case '~':
    case '$':
    case '^':
    case '@':
        if (s.final == '~' && p1 == 27 && s.count >= 3)
            return other_key(s.params[2], mods, d);     // modifyOtherKeys
        if (!tilde_key(p1, &d->key))
            return result::ignored;
        if (s.final == '$')
            d->mods |= MOD_SHIFT;
        else if (s.final == '^')
            d->mods |= MOD_CTRL;
        else if (s.final == '@')
            d->mods |= MOD_CTRL | MOD_SHIFT;
        return result::key;
    case 'Z':
        d->key = pc_key::shift_tab;
        d->mods |= MOD_SHIFT;
        return result::key;
    case 'u':
        return other_key(s.count >= 1 ? p1 : 0, mods, d);
    case 'a': case 'b': case 'c': case 'd': {
        // rxvt's shifted arrows.
        static const pc_key arrows[] = {pc_key::up, pc_key::down, pc_key::right, pc_key::left};
        d->key = arrows[s.final - 'a'];
        d->mods |= MOD_SHIFT;
        return result::key;
    }
    default:
        // With parameters other than the modifier form, a letter ending is
        // a report, not a key.
        if (s.count >= 1 && p1 != 1)
            return result::ignored;
        if (!letter_key(s.final, &d->key))
            return result::ignored;
        return result::key;
    }
}

input_parser::result input_parser::parse_csi(const uint8_t* p, size_t n, size_t* used,
                                             decoded* d) const
{
    // p: ESC [ ...
    if (n < 3)
        return result::incomplete;
    if (p[2] == '[') {
        // The Linux console's F1..F5: ESC [ [ A..E.
        if (n < 4)
            return result::incomplete;
        *used = 4;
        if (p[3] < 'A' || p[3] > 'E')
            return result::ignored;
        d->special = true;
        d->key = pc_key(int(pc_key::f1) + (p[3] - 'A'));
        d->mods = 0;
        return result::key;
    }
    csi_sequence s;
    if (result r = scan_csi(p, n, used, &s); r != result::key)
        return r;
    if (s.private_marker || s.intermediate || s.count > 4)
        return result::ignored;
    return csi_key(s, d);
}

input_parser::result input_parser::parse_ss3(const uint8_t* p, size_t n, size_t* used,
                                             decoded* d) const
{
    // p: ESC O ... ; older terminals put a modifier digit before the letter.
    size_t i = 2;
    long m = 0;
    while (i < n && ((p[i] >= '0' && p[i] <= '9') || p[i] == ';')) {
        if (p[i] != ';')
            m = m * 10 + (p[i] - '0');
        if (p[i] == ';')
            m = 0;
        i++;
        if (i > 8) {
            *used = i;
            return result::ignored;
        }
    }
    if (i >= n)
        return result::incomplete;
    uint8_t f = p[i];
    *used = i + 1;
    uint8_t mods = xterm_mods(m);
    if (uint8_t c = keypad_char(f)) {
        // A keypad key: no SHIFT for its '+', and the keypad's scan codes
        // where the PC has its own.
        d->special = false;
        d->stroke = char_stroke(c);
        d->stroke.mods = mods;
        if (c == '+')
            d->stroke.scan = 78;
        else if (c == '-')
            d->stroke.scan = 74;
        return result::key;
    }
    if (f >= 'a' && f <= 'd') {
        // rxvt's CTRL arrows.
        static const pc_key arrows[] = {pc_key::up, pc_key::down, pc_key::right, pc_key::left};
        d->special = true;
        d->key = arrows[f - 'a'];
        d->mods = MOD_CTRL;
        return result::key;
    }
    if (f < 0x40 || f > 0x7E) {
        *used = i;
        return result::ignored;
    }
    d->special = true;
    d->mods = mods;
    if (!letter_key(f, &d->key))
        return result::ignored;
    return result::key;
}

// A key given by its code point and modifiers (modifyOtherKeys, CSI u).
input_parser::result input_parser::other_key(long code, uint8_t mods, decoded* d) const
{
    d->special = false;
    // The kitty protocol's keypad codes that have characters here.
    if (code == 57413 || code == 57412 || code == 57414) {
        d->stroke = code == 57413 ? key_stroke{'+', 78, mods}
                  : code == 57412 ? key_stroke{'-', 74, mods}
                                  : key_stroke{13, pc_scan::ENTER, mods};
        return result::key;
    }
    if ((code == 'c' || code == 'C') && (mods & MOD_CTRL) && !(mods & MOD_ALT))
        return result::brk;
    switch (code) {
    case 9:
        if (mods & MOD_SHIFT) {
            d->special = true;
            d->key = pc_key::shift_tab;
            d->mods = mods;
            return result::key;
        }
        d->stroke = char_stroke(9);
        d->stroke.mods |= mods;
        return result::key;
    case 8:
    case 127:
        d->stroke = (mods & MOD_ALT) ? alt_stroke(127) : char_stroke(8);
        d->stroke.mods |= mods;
        return result::key;
    case 13:
    case 27:
        d->stroke = char_stroke(uint8_t(code));
        if (mods & MOD_ALT)
            d->stroke.ch = 0;
        d->stroke.mods |= mods;
        return result::key;
    default:
        break;
    }
    int b = code >= 0x20 && code < 0x7F ? int(code) : code > 0x7F ? unicode_to_cp437(char32_t(code)) : -1;
    if (b < 0)
        return result::ignored;
    d->stroke = reported_char(uint8_t(b), mods);
    return result::key;
}
