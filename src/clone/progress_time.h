// How far a transfer has come and how long the rest will take, from the
// records handled so far and the time they took. Both the editor's status
// line and the batch commands' progress lines show it.
#pragma once

#include "clone/clone_ui.h"

#include <string>

// Before this many records have gone, the time left is not told: the
// handshake and the first records say little about the pace.
inline constexpr int RECORDS_BEFORE_ESTIMATE = 5;

struct progress_time {
    long long start_us = 0;   // when the session's first record began
    int last_done = 0;
};

// Notes p at now_us: the first record of a session (or a count that went
// back, the read back after a write) starts the clock again.
void progress_step(progress_time& t, const clone_progress& p, long long now_us);

// The share done in whole percent (0-100).
int progress_percent(const clone_progress& p);

// Seconds since the session's first record began.
long long progress_elapsed(const progress_time& t, long long now_us);

// Seconds the rest will take, or -1 while too few records have gone.
long long progress_left(const progress_time& t, const clone_progress& p, long long now_us);

// 331 as "5:31", 4000 as "1:06:40".
std::string minutes_seconds(long long seconds);
