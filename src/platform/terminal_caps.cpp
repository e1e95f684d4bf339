#include "platform/terminal_caps.h"

#include <cstdio>

// tinfo's entry points, declared here rather than through <term.h>, whose
// macros (one per capability: lines, columns, bell, ...) would rewrite any
// code that shares their names.
extern "C" {
struct term;
int setupterm(const char* term, int fd, int* errret);
term* set_curterm(term* t);
int del_curterm(term* t);
char* tigetstr(const char* name);
int tigetflag(const char* name);
int tigetnum(const char* name);
}

namespace {

std::string get(const char* name)
{
    char* s = tigetstr(name);
    if (s == nullptr || s == reinterpret_cast<char*>(-1))
        return {};
    return s;
}

struct key_name {
    const char* name;
    pc_key k;
    uint8_t mods;
};

// The standard key capabilities. kf13..kf36 are the shifted and
// control function keys by the xterm convention most entries follow.
constexpr key_name standard_keys[] = {
    {"khome", pc_key::home, 0},   {"kend", pc_key::end, 0},     {"kcuu1", pc_key::up, 0},
    {"kcud1", pc_key::down, 0},   {"kcuf1", pc_key::right, 0},  {"kcub1", pc_key::left, 0},
    {"kpp", pc_key::pageup, 0},   {"knp", pc_key::pagedn, 0},   {"kich1", pc_key::insert, 0},
    {"kdch1", pc_key::del, 0},    {"kcbt", pc_key::shift_tab, MOD_SHIFT},
    {"kb2", pc_key::center, 0},   {"kHOM", pc_key::home, MOD_SHIFT},
    {"kEND", pc_key::end, MOD_SHIFT}, {"kLFT", pc_key::left, MOD_SHIFT},
    {"kRIT", pc_key::right, MOD_SHIFT}, {"kPRV", pc_key::pageup, MOD_SHIFT},
    {"kNXT", pc_key::pagedn, MOD_SHIFT}, {"kIC", pc_key::insert, MOD_SHIFT},
    {"kDC", pc_key::del, MOD_SHIFT},
};

// ncurses' extended names for modified keys: kUP5 is CTRL-Up and so on,
// the digit being xterm's modifier parameter.
struct modified_name {
    const char* stem;
    pc_key k;
};

constexpr modified_name modified_keys[] = {
    {"kUP", pc_key::up},     {"kDN", pc_key::down},  {"kLFT", pc_key::left},
    {"kRIT", pc_key::right}, {"kHOM", pc_key::home}, {"kEND", pc_key::end},
    {"kPRV", pc_key::pageup}, {"kNXT", pc_key::pagedn}, {"kIC", pc_key::insert},
    {"kDC", pc_key::del},
};

uint8_t mods_of_parameter(int m)
{
    int bits = m - 1;
    return uint8_t(((bits & 1) ? MOD_SHIFT : 0) | ((bits & 2) ? MOD_ALT : 0) |
                   ((bits & 4) ? MOD_CTRL : 0));
}

bool read_entry(terminal_caps* caps);

}  // namespace

bool load_terminal_caps(int fd, terminal_caps* caps)
{
    int err = 0;
    if (setupterm(nullptr, fd, &err) != 0)
        return false;
    bool ok = read_entry(caps);
    // Everything is copied out: the entry is not needed any more.
    del_curterm(set_curterm(nullptr));
    return ok;
}

const char* line_drawing_pairs(const terminal_caps& caps)
{
    if (caps.acsc.empty() || caps.enter_acs.empty() || caps.exit_acs.empty())
        return nullptr;
    return caps.acsc.c_str();
}

namespace {

bool read_entry(terminal_caps* caps)
{
    if (get("cup").empty() || tigetflag("hc") > 0)
        return false;

    caps->enter_alt_screen = get("smcup");
    caps->exit_alt_screen = get("rmcup");
    caps->keypad_on = get("smkx");
    caps->keypad_off = get("rmkx");
    caps->hide_cursor = get("civis");
    caps->show_cursor = get("cnorm");
    caps->enter_acs = get("smacs");
    caps->exit_acs = get("rmacs");
    caps->acsc = get("acsc");
    caps->enable_acs = get("enacs");
    caps->bell = get("bel");
    // A region scroll is used only in the VT100 form the writer sends.
    caps->scroll_region = get("csr") == "\x1b[%i%p1%d;%p2%dr" && get("ind") == "\n" && get("ri") == "\x1bM";
    caps->scroll_lines = get("indn") == "\x1b[%p1%dS" && get("rin") == "\x1b[%p1%dT";
    int n = tigetnum("colors");
    caps->colours = n > 0 ? n : 0;
    n = tigetnum("lines");
    caps->lines = n > 0 ? n : 0;
    n = tigetnum("cols");
    caps->columns = n > 0 ? n : 0;

    for (const key_name& k : standard_keys) {
        std::string s = get(k.name);
        if (!s.empty())
            caps->keys.push_back({s, k.k, k.mods});
    }
    char name[16];
    for (int f = 1; f <= 36; f++) {
        std::snprintf(name, sizeof name, "kf%d", f);
        std::string s = get(name);
        if (s.empty())
            continue;
        int key = (f - 1) % 12;
        uint8_t mods = f <= 12 ? 0 : f <= 24 ? MOD_SHIFT : MOD_CTRL;
        caps->keys.push_back({s, pc_key(int(pc_key::f1) + key), mods});
    }
    for (const modified_name& m : modified_keys) {
        for (int p = 2; p <= 8; p++) {
            std::snprintf(name, sizeof name, "%s%d", m.stem, p);
            std::string s = get(name);
            if (!s.empty())
                caps->keys.push_back({s, m.k, mods_of_parameter(p)});
        }
    }
    return true;
}

}  // namespace
