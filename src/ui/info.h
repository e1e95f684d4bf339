// The fixed screens and small dialogs: the key prompt, the bottom help line,
// the title and program information, the exit question.
#pragma once

// Writes msg (or "Press a key to continue" when empty) centred on the last
// interior row in the highlight colour and waits for a key; returns its
// waitforkb code.
int io_prompt(const char* msg);
// On the current window's bottom border: blanks in colour 0, msg from column
// startx + x in attribute 10.
void help_bottom(int x, const char* msg);
// The cable reminder at (2, 4) and (2, 5) of the current window.
void connect_text();
// The exit question; -1 when the user answered Y, else 0. With unsaved it
// asks "Changes not saved. Quit anyway? (Y/N)" instead.
int ask_exit(bool unsaved = false);

void title();
void show_info();
void prog_info();
