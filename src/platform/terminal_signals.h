// The signals of a terminal program. The stop signals (SIGINT, SIGTERM,
// SIGHUP and the others of base/stop_signals.h) ask for the control-break,
// which the program runs at its next wait in an orderly way (windows
// closed, port released, terminal given back, the break lines printed); a
// second one before that ends the program at once, with the terminal given
// back. SIGPIPE is ignored. SIGWINCH marks the screen for a redraw. SIGTSTP
// gives the terminal back before the stop and SIGCONT takes it again.
#pragma once

// Installs the handlers; returns a descriptor that becomes readable when
// any of these signals arrived, for the key wait's poll().
int install_terminal_signals();

// Empties the descriptor after a wake-up.
void drain_signal_pipe();

// True once after each SIGWINCH (or SIGCONT: the screen must be drawn
// again).
bool take_resize();
