// PC text attributes as terminal graphic renditions (SGR). The PC numbers
// its colours blue-green-red from bit 0, ANSI red-green-blue: the two are
// swapped. Foregrounds 8 to 15 are the bright colours; brown (6) is the
// terminal's dim yellow.
#pragma once

#include <cstdint>
#include <string>

// The ANSI number (0..7) of PC colour c (0..7).
int pc_to_ansi(int c);

struct colour_caps {
    bool colour = true;      // false: bold, reverse and blink only
    bool bright16 = true;    // 90..97 for bright foregrounds; else bold
    // The program shows its monochrome set: every attribute is drawn as a
    // monochrome display draws it (normal, bright, underline, reverse and
    // blink), never in colour, whatever the terminal could show.
    bool monochrome = false;
};

// Appends the SGR sequence that changes the terminal's rendition from
// attribute from (-1: unknown, so everything is set) to attribute to.
// Only what differs is sent.
void append_attribute(std::string& out, int from, uint8_t to, const colour_caps& caps);
