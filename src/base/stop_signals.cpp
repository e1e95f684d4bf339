/*
 * Names the stop signals and keeps the number of the last one noted, 0 before the first.
 */
#include "base/stop_signals.h"

const char* stop_signal_name(int sig)
{
    switch (sig) {
    case SIGINT: return "SIGINT";
    case SIGTERM: return "SIGTERM";
    case SIGHUP: return "SIGHUP";
    case SIGQUIT: return "SIGQUIT";
    case SIGUSR1: return "SIGUSR1";
    case SIGUSR2: return "SIGUSR2";
    case SIGALRM: return "SIGALRM";
    default: return "a signal";
    }
}

namespace {

// A handler can store this type in one piece, and volatile makes a polling loop read it afresh.
volatile std::sig_atomic_t noted = 0;

}  // namespace

void note_stop_signal(int sig)
{
    noted = sig;
}

int stop_signal_noted()
{
    return noted;
}
