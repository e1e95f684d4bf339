// The terminal's modes while the program runs (raw input, the alternate
// screen, the keypad in application mode, a hidden cursor, the keyboard's
// full modifier reports) and the one routine that puts everything back.
#pragma once

#include <cstddef>
#include <string>

#include "platform/terminal_caps.h"

// What is sent on entering and leaving, from the terminal's entry: the
// alternate screen, the keypad's application mode, the hidden cursor and
// (except on the Linux console, which knows neither) the request for full
// modifier reports; the line-drawing set's enable sequence. leave undoes all
// of enter, switches the line-drawing set off and shows the cursor.
void session_strings(const terminal_caps& caps, bool linux_console, std::string* enter,
                     std::string* leave);

// Saves the terminal's settings, switches to raw mode and sends enter.
// leave is what undoes enter; it is kept in static storage so that
// terminal_leave() can send it from a signal handler. Returns false when
// the terminal's settings cannot be read.
bool terminal_enter(int in_fd, int out_fd, const std::string& enter, const std::string& leave);

// Sends the leave string and restores the saved settings. Idempotent and
// safe in a signal handler (write and tcsetattr only). Installed with
// atexit, for std::terminate and for the fatal signals by terminal_enter.
void terminal_leave();

// Writes all n bytes to fd, going on after an interrupted or partial write;
// gives up on an error. Safe in a signal handler (write only).
void write_fully(int fd, const char* p, size_t n);

// Undoes terminal_leave after a stop signal (SIGCONT): raw mode and the
// enter string again.
void terminal_reenter();
