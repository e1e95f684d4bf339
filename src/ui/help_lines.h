// The lines of a field help page, each at column 2 of its row of the HELP
// window.
#pragma once

#include "winlib/wtext.h"

struct help_line {
    int row;
    const char* text;
};

template <int N>
void write_lines(const help_line (&lines)[N])
{
    for (const help_line& l : lines)
        w_puts_xy(2, l.row, l.text);
}
