// What one key costs in the section editors (VFOs, system settings,
// priority, PMS ranges, a pass list, bandplan, PMR list): the bytes the
// terminal is sent for it and the processor time from taking the key to the
// screen handed to the terminal. Each editor runs over the channel screen as
// the program opens it, with its keys queued; every frame goes through the
// terminal's cell writer with UTF-8 glyphs and 16 colours, as on an xterm,
// into memory instead of a terminal.
//
//   bench_section_keys [ROUNDS]      (default 500 of each key)
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/frame_console.h"
#include "editors/section_editors.h"
#include "editors/vfo_editor.h"
#include "image/freq.h"
#include "platform/pc_keys.h"

namespace {

frame_console con;
term_state t;

struct scripted_key {
    std::string name;
    bool measured;
};

using script = std::vector<scripted_key>;

void add(script& s, const char* keys, bool measured)
{
    // Key names separated by spaces; a name of one character is that key.
    std::string k;
    for (const char* c = keys;; c++) {
        if (*c == ' ' || *c == '\0') {
            if (!k.empty())
                s.push_back({k, measured});
            k.clear();
            if (*c == '\0')
                return;
        } else {
            k += *c;
        }
    }
}

// Each character of text as a key.
void add_chars(script& s, const char* text, bool measured)
{
    for (const char* c = text; *c; c++)
        s.push_back({std::string(1, *c), measured});
}

struct figures {
    std::vector<size_t> bytes;
    std::vector<int64_t> ns;
};

// The editor run with the script queued; the figures of its measured keys.
// Frame 0 is the editor's first; frame j + 1 is the one after key j.
bool run(void (*editor)(), const script& s, figures& f, size_t* closed)
{
    for (const scripted_key& k : s) {
        key_stroke ks{};
        if (!key_by_name(k.name.c_str(), &ks)) {
            std::fprintf(stderr, "bench_section_keys: no key named %s\n", k.name.c_str());
            return false;
        }
        con.keys.push_back(ks);
    }
    // ESC closes the editor; where the entries left a problem across its
    // fields (a range typed lower above upper), Y keeps them.
    key_stroke esc{}, yes{};
    key_by_name("Esc", &esc);
    key_by_name("y", &yes);
    con.keys.push_back(esc);
    con.keys.push_back(yes);
    con.frame_bytes.clear();
    con.frame_ns.clear();
    con.logging = true;
    editor();
    con.logging = false;
    con.keys.clear();
    const size_t before = con.sent;
    present_video();
    *closed = con.sent - before;
    if (con.frame_bytes.size() < s.size() + 1) {
        std::fprintf(stderr, "bench_section_keys: %zu frames for %zu keys\n", con.frame_bytes.size(),
                     s.size());
        return false;
    }
    for (size_t j = 0; j < s.size(); j++) {
        if (!s[j].measured)
            continue;
        f.bytes.push_back(con.frame_bytes[j + 1]);
        f.ns.push_back(con.frame_ns[j + 1] - con.frame_ns[j]);
    }
    return true;
}

void report(const char* editor, const char* what, figures& f)
{
    std::sort(f.bytes.begin(), f.bytes.end());
    std::sort(f.ns.begin(), f.ns.end());
    const size_t n = f.ns.size();
    std::printf("%-10s %-30s bytes median %5zu max %5zu   cpu median %6.1f us  p99 %6.1f us\n", editor, what,
                f.bytes[n / 2], f.bytes[n - 1], double(f.ns[n / 2]) / 1000.0,
                double(f.ns[n * 99 / 100]) / 1000.0);
}

// Right and Left in turn from the cell the keys to reach it lead to.
script moves(const char* reach, int rounds, const char* there = "Right", const char* back = "Left")
{
    script s;
    add(s, reach, false);
    for (int i = 0; i < rounds; i++) {
        add(s, there, true);
        add(s, back, true);
    }
    return s;
}

// One of two entries typed in turn into the cell reached; Right and Left
// between them leave the cell and come back, so every entry is new.
script entries(const char* reach, const char* a, const char* b, int rounds)
{
    script s;
    add(s, reach, false);
    for (int i = 0; i < rounds; i++) {
        add_chars(s, i % 2 ? b : a, true);
        add(s, "Right Left", false);
    }
    return s;
}

script spaces(const char* reach, int rounds)
{
    script s;
    add(s, reach, false);
    for (int i = 0; i < rounds; i++)
        add(s, "Space", true);
    return s;
}

void pass_list_0()
{
    edit_pass_list(0);
}

struct scenario {
    const char* editor;
    const char* what;
    void (*run)();
    script keys;
};

}  // namespace

int main(int argc, char** argv)
{
    int rounds = argc > 1 ? std::atoi(argv[1]) : 500;
    if (rounds < 1)
        rounds = 1;

    start_channel_screen(con, t);

    // A page of pass slots to move over and type into.
    for (int i = 0; i < 10; i++)
        insert_freq(x10.pmspass[i].freq, 11800000u + uint32_t(i) * 2500u);

    std::vector<scenario> all = {
        {"VFO", "Right/Left", edit_vfo, moves("", rounds)},
        {"VFO", "Down/Up", edit_vfo, moves("", rounds, "Down", "Up")},
        {"VFO", "frequency character", edit_vfo, entries("", "145.525", "433.05", rounds)},
        {"VFO", "SPACE on ATT", edit_vfo, spaces("Left", rounds)},
        {"SYSTEM", "Right/Left", edit_system, moves("", rounds)},
        {"SYSTEM", "timer digit", edit_system, entries("", "0730", "1815", rounds)},
        {"SYSTEM", "SPACE on clock", edit_system, spaces("Right", rounds)},
        {"SYSTEM", "SPACE on S-meter level", edit_system, spaces("Down Right Right", rounds)},
        {"PRIORITY", "Right/Left", edit_priority, moves("", rounds)},
        {"PRIORITY", "frequency character", edit_priority, entries("", "145.525", "433.05", rounds)},
        {"PRIORITY", "SPACE on mode", edit_priority, spaces("Right", rounds)},
        {"PMS", "Right/Left", edit_pms, moves("", rounds)},
        {"PMS", "Down/Up", edit_pms, moves("", rounds, "Down", "Up")},
        {"PMS", "frequency character", edit_pms, entries("", "145.525", "433.05", rounds)},
        {"PMS", "SPACE on a switch", edit_pms, spaces("Right Right Right Right", rounds)},
        {"PASS LIST", "Down/Up", pass_list_0, moves("", rounds, "Down", "Up")},
        {"PASS LIST", "frequency character", pass_list_0, entries("", "145.525", "433.05", rounds)},
        {"PASS LIST", "SPACE (slot emptied)", pass_list_0, spaces("Down Down", rounds)},
        {"BANDPLAN", "Right/Left", edit_bandplan, moves("", rounds)},
        {"BANDPLAN", "Down/Up", edit_bandplan, moves("", rounds, "Down", "Up")},
        {"BANDPLAN", "PageDn/PageUp", edit_bandplan, moves("", rounds, "PageDn", "PageUp")},
        {"BANDPLAN", "frequency character", edit_bandplan, entries("", "145.525", "433.05", rounds)},
        {"BANDPLAN", "SPACE on mode", edit_bandplan, spaces("Right", rounds)},
        {"PMR", "Right/Left", edit_pmr, moves("", rounds)},
        {"PMR", "Down/Up", edit_pmr, moves("", rounds, "Down", "Up")},
        {"PMR", "BANK-CHANNEL character", edit_pmr, entries("", "B105", "A207", rounds)},
        {"PMR", "SPACE (position emptied)", edit_pmr, spaces("Down Down Down", rounds)},
    };

    void (*last_editor)() = nullptr;
    std::printf("bench_section_keys: %d rounds each, 25-line screen, UTF-8, 16 colours\n", rounds);
    for (scenario& s : all) {
        figures f;
        size_t closed = 0;
        if (!run(s.run, s.keys, f, &closed))
            return 1;
        report(s.editor, s.what, f);
        if (s.run != last_editor)
            std::printf("%-10s %-30s bytes %5zu, closing it %5zu\n", s.editor, "opening the editor",
                        con.frame_bytes[0], closed);
        last_editor = s.run;
    }
    cleanup();
    set_console(nullptr);
    return 0;
}
