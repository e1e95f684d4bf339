/*
 * Checks with_commas on both sides of the first comma, 999 and 1000, and on negatives, where -100
 * gets none.
 */
#include "base/digit_groups.h"

#include <gtest/gtest.h>

TEST(WithCommas, GroupsThreeDigitsFromTheRight)
{
    const struct {
        int n;
        const char* text;
    } cases[] = {{0, "0"},           {999, "999"},         {1000, "1,000"},      {25656, "25,656"},
                 {100000, "100,000"}, {1234567, "1,234,567"}, {-1200, "-1,200"}, {-100, "-100"}};
    for (const auto& c : cases)
        EXPECT_EQ(with_commas(c.n), c.text) << c.n;
}
