#include "clone/progress_time.h"

#include <cstdio>

void progress_step(progress_time& t, const clone_progress& p, long long now_us)
{
    if (p.done <= 1 || p.done < t.last_done || t.start_us == 0)
        t.start_us = now_us;
    t.last_done = p.done;
}

int progress_percent(const clone_progress& p)
{
    if (p.total <= 0)
        return 0;
    // done counts the record being handled: the share finished is done - 1,
    // and the last record shows 100 % only once it is the last one left.
    const int finished = p.done > p.total ? p.total : p.done - 1;
    return finished <= 0 ? 0 : int(100LL * finished / p.total);
}

long long progress_elapsed(const progress_time& t, long long now_us)
{
    return t.start_us == 0 || now_us < t.start_us ? 0 : (now_us - t.start_us) / 1000000;
}

long long progress_left(const progress_time& t, const clone_progress& p, long long now_us)
{
    const int finished = p.done - 1;
    if (finished < RECORDS_BEFORE_ESTIMATE || t.start_us == 0 || p.total <= 0)
        return -1;
    const long long spent_us = now_us - t.start_us;
    const long long rest = p.total - finished;
    if (rest <= 0)
        return 0;
    // Rounded up: "0:00 left" while a record is still to come would be wrong.
    return (spent_us * rest / finished + 999999) / 1000000;
}

std::string minutes_seconds(long long seconds)
{
    if (seconds < 0)
        seconds = 0;
    char text[32];
    if (seconds >= 3600)
        std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", seconds / 3600, seconds / 60 % 60, seconds % 60);
    else
        std::snprintf(text, sizeof text, "%lld:%02lld", seconds / 60, seconds % 60);
    return text;
}
