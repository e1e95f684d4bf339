// One- and two-line message windows that wait for a key, for the report and
// CSV dialogs, and the fitting of a file name into such a line.
#pragma once

#include <cstddef>
#include <string>

// Opens window definition window, centres line1 on row 1 and line2 (when
// not nullptr) on row 2, waits for a key with the default prompt, closes.
void message_window(int window, const char* line1, const char* line2);

// Opens window definition window, shows text broken into centred lines of
// the window's width from row 0 on (as many as fit above the prompt row),
// waits for a key, closes.
void text_window(int window, const std::string& text);

// The current window's interior width in columns.
int window_room();

// prefix, name and suffix in one line of at most room characters: a name
// too long for it shows its end after "...".
void fit_name(char* out, size_t out_size, const char* prefix, const char* name, const char* suffix,
              int room);
