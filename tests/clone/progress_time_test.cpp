#include "clone/progress_time.h"

#include <gtest/gtest.h>

TEST(ProgressTime, ShareTimeLeftAndTheirWords)
{
    struct {
        long long s;
        const char* text;
    } const times[] = {{0, "0:00"}, {59, "0:59"}, {331, "5:31"}, {3599, "59:59"}, {4000, "1:06:40"}, {-3, "0:00"}};
    for (const auto& t : times)
        EXPECT_EQ(minutes_seconds(t.s), t.text) << t.s;

    progress_time t;
    progress_step(t, {"", 1, 100, true}, 1000000);
    EXPECT_EQ(progress_percent({"", 1, 100, false}), 0);
    EXPECT_EQ(progress_left(t, {"", 5, 100, false}, 5000000), -1);   // four gone: too few to tell
    // Five records in 5 s: 95 more take 95 s.
    EXPECT_EQ(progress_left(t, {"", 6, 100, false}, 6000000), 95);
    EXPECT_EQ(progress_percent({"", 51, 100, false}), 50);
    EXPECT_EQ(progress_percent({"", 101, 100, false}), 100);
    EXPECT_EQ(progress_elapsed(t, 61000000), 60);
    // A count that goes back (a new session) starts the clock again.
    progress_step(t, {"", 50, 100, false}, 50000000);
    progress_step(t, {"", 3, 10, false}, 70000000);
    EXPECT_EQ(progress_elapsed(t, 72000000), 2);
}
