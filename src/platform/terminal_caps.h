// What the terminal's terminfo entry says about it, read once at start
// through ncurses' tinfo (setupterm and tigetstr only; no curses screen).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/pc_keys.h"

struct terminal_caps {
    std::string enter_alt_screen, exit_alt_screen;   // smcup, rmcup
    std::string keypad_on, keypad_off;               // smkx, rmkx
    std::string hide_cursor, show_cursor;            // civis, cnorm
    std::string enter_acs, exit_acs, acsc;           // line drawing: smacs, rmacs, acsc
    std::string enable_acs;                          // enacs: makes smacs reach it
    std::string bell;
    bool scroll_region = false;                      // csr, ind, ri as a VT100's
    bool scroll_lines = false;                       // indn, rin as CSI n S, CSI n T
    int colours = 0;
    int lines = 0, columns = 0;                      // the entry's size, 0 if none

    struct key {
        std::string seq;
        pc_key k;
        uint8_t mods;
    };
    std::vector<key> keys;
};

// Reads the entry of $TERM for the terminal on fd. Returns false when there
// is none, or when it describes no screen the program can draw on (no
// cursor addressing, a hard-copy or dumb terminal).
bool load_terminal_caps(int fd, terminal_caps* caps);

// The line-drawing pairs (acsc) the screen may use, or nullptr: only where
// the entry also says how to switch the set in and out. Without smacs and
// rmacs the box characters are drawn as + - |, never as letters.
const char* line_drawing_pairs(const terminal_caps& caps);
