// The interactive editor: the whole start-up of an ordinary run (screen,
// command-line words, defaults, configuration file, port, title), the
// channel list screen and the shutdown. Returns the program's exit status.
#pragma once

#include <cstdint>

// What start-up found behind COM1..COM4 (check_comport of serial/uart.h).
extern int16_t c1, c2, c3, c4;

using settings_hook = void (*)();

// Opens the terminal as the console, then runs run_screen_program on it.
int run_editor(int argc, char** argv, settings_hook before_port = nullptr);

// The run on whatever console is installed (the terminal, or a test's
// headless one): 0 after a confirmed quit, 1 after the INFO word.
// before_port, when given, runs after the configuration file has been read
// and before the ports are probed and opened (the demo puts the simulated
// receiver's device into the slot in use there).
int run_screen_program(int argc, char** argv, settings_hook before_port = nullptr);
