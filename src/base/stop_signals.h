// The signals that end a run of the program in order instead of killing it:
// a transfer finishes its record and sends the end packet, the line and the
// terminal get their settings back, a save is finished, and the user is
// told. SIGPIPE is not among them: it is ignored, and a write to a closed
// pipe fails as any write error of that output does.
#pragma once

#include <csignal>

inline constexpr int STOP_SIGNALS[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM};
inline constexpr int NUM_STOP_SIGNALS = sizeof STOP_SIGNALS / sizeof STOP_SIGNALS[0];

// "SIGTERM" for SIGTERM; "a signal" for one not in the list.
const char* stop_signal_name(int sig);

// The stop signal a handler noted (safe to call from one), and whether one
// was: the waits of the program's own (a lock held by another run) give up
// on it instead of holding the run up.
void note_stop_signal(int sig);
int stop_signal_noted();
