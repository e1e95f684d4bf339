/*
 * Replaces the handling of the stop signals and of SIGPIPE for the lifetime of one object, and
 * puts the earlier handling back when it ends.
 */
#include "app/batch_signals.h"

#include "clone/record_attempts.h"

namespace {

void on_stop_signal(int sig)
{
    note_stop_signal(sig);
    stop_session(sig);
}

}  // namespace

batch_signals::batch_signals()
{
    // sa_flags stays 0, without SA_RESTART, so a blocking read can end with EINTR.
    struct sigaction sa{};
    sa.sa_handler = on_stop_signal;
    sigemptyset(&sa.sa_mask);
    for (int i = 0; i < NUM_STOP_SIGNALS; i++)
        sigaction(STOP_SIGNALS[i], &sa, &old_[i]);
    struct sigaction ignore{};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGPIPE, &ignore, &old_pipe_);
}

batch_signals::~batch_signals()
{
    for (int i = 0; i < NUM_STOP_SIGNALS; i++)
        sigaction(STOP_SIGNALS[i], &old_[i], nullptr);
    sigaction(SIGPIPE, &old_pipe_, nullptr);
}
