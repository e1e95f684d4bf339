// The table of keys: every key of the program, what it does and where it
// works, with its place in the key help. The key help pages are drawn from
// it, the channel screen runs its keys through it, and a test holds the
// README's Keys table and the manual page to it. A new key of the channel
// screen is one entry here plus its handler.
#pragma once

#include <cstdint>
#include <span>

#include "editors/term_state.h"
#include "winlib/key_press.h"

enum class key_place : uint8_t {
    channel_screen,    // the channel screen's own keys: moves, hot keys, dialogs
    channel_cell,      // typed into the channel table's cell under the cursor
    section_editors,   // the grid editors of F3 to F6 and of the EDIT menu
    everywhere,        // whatever runs
    taken,             // the channel screen takes it and does nothing, so it reaches no cell
    help_text,         // a line of the key help that names no key
};

struct key_entry {
    // The key names as key_by_name reads them ("PageUp", "ALT-P",
    // "SHIFT-CTRL-ALT-I"), separated by ", "; a name with a blank is a
    // sequence ("ALT-R T"), a word a kind of key ("digits", "letters").
    const char* keys;
    key_place where;
    // The key help: page 1 to 4 (0: not on the key pages), window row, the
    // key as the page writes it, the column of its description and the
    // description (nullptr: the line says it all).
    int page, row;
    const char* label;
    int column;
    const char* does;
    // The channel screen's handler; redraws_row: it opens a dialog, and the
    // row under the cursor is drawn again after it.
    void (*act)(term_state&, key_press) = nullptr;
    bool redraws_row = false;
};

std::span<const key_entry> key_table();

// The channel screen's entry for k, nullptr for a key it does not take. An
// ALT-letter with SHIFT and CTRL held is the SHIFT/CTRL/ALT-letter where the
// table has one, else the ALT-letter.
const key_entry* channel_key(key_press k);

// The four key help pages in the current window; closes it after the last.
void main_options();
