// Terminal input to PC key strokes. The parser is fed the bytes the
// terminal sends, in whatever pieces read() returns them, and gives back the
// key strokes of the PC keyboard service (character code, scan code,
// modifiers). It knows the sequences of the terminal's terminfo entry and
// the common forms of xterm, the Linux console, tmux, rxvt and PuTTY (CSI
// and SS3 with xterm's modifier parameter, xterm's modifyOtherKeys, the
// kitty keyboard protocol's CSI u). A sequence it does not know is dropped
// whole, never delivered as typed characters.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "platform/console.h"
#include "platform/pc_keys.h"

class input_parser {
public:
    // utf8: typed characters arrive as UTF-8 and go back to CP437; else
    // each byte is a character.
    explicit input_parser(bool utf8 = true);

    // A key sequence from the terminal's terminfo entry (kf1, khome, ...).
    // It is tried before the built-in forms, so a terminal whose entry says
    // otherwise is still understood.
    void add_terminfo_key(const char* seq, pc_key key, uint8_t mods = 0);

    // Where the modifier keys held at this moment can be read (the Linux
    // console): they are added to every key decoded. nullptr for none.
    void set_held_modifiers(uint8_t (*fn)()) { held = fn; }

    // Takes the bytes of one read.
    void feed(const uint8_t* bytes, size_t n);
    void feed(const std::string& s) { feed(reinterpret_cast<const uint8_t*>(s.data()), s.size()); }

    // True while the bytes held could be the start of a longer sequence (a
    // lone ESC above all). The caller waits a short time for more; when
    // none came, it calls expire(), which settles them: a lone ESC is the
    // ESC key, ESC and one more byte an ALT key, anything longer is dropped.
    bool incomplete() const { return !held_bytes.empty(); }
    void expire();

    // The next decoded key stroke; false when there is none.
    bool next(key_stroke* k);
    bool has_key() const { return !keys.empty(); }

    // True once a CTRL-C has been seen (and clears it): the control-break,
    // which is no key stroke.
    bool take_break();

    // How long the caller waits for the rest of a sequence, in ms.
    static constexpr int ESC_WAIT_MS = 40;

private:
    struct decoded {
        bool special = false;   // key + mods, else stroke
        pc_key key = pc_key::f1;
        uint8_t mods = 0;
        key_stroke stroke{};
    };
    enum class result { key, ignored, incomplete, brk };

    result parse(const uint8_t* p, size_t n, size_t* used, decoded* d) const;
    result parse_plain(const uint8_t* p, size_t n, size_t* used, decoded* d) const;
    size_t terminfo_match(const uint8_t* p, size_t n, decoded* d, bool* could_grow) const;
    result parse_alt_sequence(const uint8_t* p, size_t n, size_t* used, decoded* d) const;
    result parse_alt_char(const uint8_t* p, size_t n, size_t* used, decoded* d) const;
    result parse_csi(const uint8_t* p, size_t n, size_t* used, decoded* d) const;
    struct csi_sequence;
    static result scan_csi(const uint8_t* p, size_t n, size_t* used, csi_sequence* s);
    result csi_key(const csi_sequence& s, decoded* d) const;
    result parse_ss3(const uint8_t* p, size_t n, size_t* used, decoded* d) const;
    result other_key(long code, uint8_t mods, decoded* d) const;
    void deliver(const decoded& d);
    void run();

    struct terminfo_key {
        std::string seq;
        pc_key key;
        uint8_t mods;
    };
    std::vector<terminfo_key> terminfo_keys;
    bool utf8;
    uint8_t (*held)() = nullptr;
    std::string held_bytes;
    std::deque<key_stroke> keys;
    bool break_seen = false;
};
