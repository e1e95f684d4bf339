// The signals of a batch run. While a command runs, each stop signal
// (base/stop_signals.h) is noted and asks the clone session under way, or
// the next one, to stop in order (clone/session.h); a command without a
// transfer finishes what it is doing, so that no file is left half written.
// SIGPIPE is ignored: a closed pipe is a write error of that output.
#pragma once

#include "base/stop_signals.h"

#include <csignal>

class batch_signals {
public:
    batch_signals();
    ~batch_signals();
    batch_signals(const batch_signals&) = delete;
    batch_signals& operator=(const batch_signals&) = delete;

private:
    struct sigaction old_[NUM_STOP_SIGNALS];
    struct sigaction old_pipe_;
};
