// Faults of the window library, printed by number, and the orderly end of the
// program after a fault or a control-break.
#pragma once

// Prints the message of fault num; does not end the program.
void doerror(int num);
// Beeps and prints the three-line fatal notice; does not end the program.
void fatal_error();
// Ends the program after a fault: runs the clean-up hooks, gives the
// terminal back, then prints what the faults left for the user to read.
[[noreturn]] void fault_exit(int code);

// What the program must release when it ends after a fault (the serial
// port): hooks run in the order added, each once, before the terminal is
// given back. Adding a hook again does nothing.
using cleanup_hook = void (*)();
void add_cleanup_hook(cleanup_hook fn);

// Console text of the faults and the break lines. While the screen is up
// the text is kept and printed once the terminal has been given back;
// otherwise it goes straight to standard output.
void console_text(const char* text);
void set_screen_up(bool up);

// How the program ends; tests put in one that throws. nullptr restores exit.
using program_exit_fn = void (*)(int code);
void set_program_exit(program_exit_fn fn);
