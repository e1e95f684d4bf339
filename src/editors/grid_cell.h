// A cell of a table the editors edit: where it stands, which bytes of the
// image it edits and how a typed key changes them. The grid editor's
// windows and the channel table describe their cells alike; cell_keys
// carries out a typed key on any of them.
#pragma once

#include <cstdint>

struct channel_rec;

enum class cell_kind : uint8_t {
    frequency,   // 4 packed bytes, typed in MHz (0.1 to 2000)
    mode,        // a mode code: SPACE cycles, a first letter picks
    step,        // a step code in the bits of mask: SPACE cycles, a first digit picks
    toggle,      // one bit: SPACE toggles (with yes_no, 'Y' sets and 'N' clears)
    choice,      // the bits of mask: SPACE runs through values
    timer,       // hours and minutes, typed as four digits; 2400 turns it off
    label,       // 8 label bytes: Backspace shortens, typed characters append
    channel,     // a bank code and a place, typed as B3:17 or B3-17
    pmr,         // a PMR slot's two bytes, typed as a channel; a bad entry empties it
    reserved,    // shown, not editable
};

struct grid_cell {
    int x = 0, y = 0, width = 0;        // window position and width of the value
    cell_kind kind = cell_kind::reserved;
    uint8_t* field = nullptr;           // the bytes the cell edits
    // frequency: every typed key sets bit 0 and clears bit 1 here (a VFO);
    // mode, step: SPACE clears `bit` here (the automatic switch).
    uint8_t* flags = nullptr;
    uint8_t bit = 0;                    // toggle: its bit; mode, step: see flags
    uint8_t mask = 0xFF;                // step, choice: the bits that hold the value
    const uint8_t* values = nullptr;    // choice: the values in place, in order
    int count = 0;
    bool yes_no = false;                // toggle: 'Y' and 'N' as well as SPACE
    // frequency: SPACE stores cleared_value, the field's unused value, and
    // says cleared on the help line when it is not nullptr.
    bool clearable = false;
    uint32_t cleared_value = 0;
    const char* cleared = nullptr;
    const char* help = nullptr;         // the bottom-line help
    void (*field_help)() = nullptr;     // F1, where there is one
    // A cell of the channel table: the channel record it belongs to. Its
    // frequency entry takes only digits, the point and SPACE; an entry in
    // range puts the channel in use (with the bandplan's mode and step when
    // [AUTOBANDPLAN] is on), one out of range takes it out of use and keeps
    // the last frequency; SPACE clears the whole channel. SPACE on its AS or
    // AM switch takes the step or the mode from the bandplan.
    channel_rec* channel = nullptr;
};

// A column whose cells stand one a row: where they start, how wide they are,
// their help line and F1 help.
struct grid_column {
    int x = 0, width = 0;
    const char* help = nullptr;
    void (*field_help)() = nullptr;
    // The column's cell on window row y, of kind, editing field.
    grid_cell at(int y, cell_kind kind, uint8_t* field) const
    {
        return {.x = x, .y = y, .width = width, .kind = kind, .field = field, .help = help, .field_help = field_help};
    }
};
