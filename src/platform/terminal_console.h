// The console on a Linux terminal: video memory frames go out through the
// screen writer, key bytes come in through the input parser, and the
// terminal is given back as it was found on every way out.
#pragma once

// Opens the terminal on standard input and output and makes it the
// console: raw mode, alternate screen, hidden cursor. Returns -1, changing
// nothing, when standard input or output is not a terminal or the terminal
// has no usable terminfo entry (start-up then reports that the screen
// cannot be shown).
int open_terminal_console();
