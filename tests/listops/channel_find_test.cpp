/*
 * Checks the channel search: parse_find_query turns typed text into a query for a frequency, a
 * range or a label text, and find_all or find_next runs it over the channels that list_fixture
 * sets up. The fixture call therefore comes before a search. Matches are channel numbers from 0 to
 * 1199, in rising order.
 */
#include "listops/channel_find.h"

#include "tests/listops/list_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<int> all_of(const char* typed)
{
    find_query q;
    char error[128];
    // ASSERT would need a void function, so a failed parse is only reported here and the search
    // still runs.
    EXPECT_EQ(parse_find_query(typed, q, error, sizeof error), 0) << typed << ": " << error;
    int out[NUM_CHANNELS];
    const int n = find_all(q, out);
    return std::vector<int>(out, out + n);
}

TEST(ChannelFind, QueriesOverTheFixture)
{
    list_fixture();
    // Tolerance counts in whole 10 Hz units. Channel 5 is found from 446.00313 but not from
    // 446.00312, which fits half of a 6.25 kHz step, 3.125 kHz, cut to 3.12 below 446.00625. A
    // range has no tolerance: 145.5 - 145.5 leaves out channel 9, which 145.5060 finds.
    const struct {
        const char* typed;
        std::vector<int> matches;
    } cases[] = {
        // A frequency: within half the step (6.25 kHz for 12.5 kHz), else 10 Hz.
        {"145.5", {0, 41}},
        {"145.50625", {0, 41}},
        {"145.50626", {}},
        {"145.49375", {0, 41}},
        {"145.49374", {}},
        {"145.5060", {0, 9, 41}},
        {"145.50599", {0, 9, 41}},
        {"145.50598", {0, 41}},
        {"  446.00625 ", {5}},
        {"446.00313", {5}},
        {"446.00312", {}},
        {"146", {7}},
        {"146.00001", {7}},
        {"146.00002", {}},
        // A range, both ends included, not in use never matching.
        {"144-146", {0, 1, 7, 9, 41, 1199}},
        {"145.5 - 145.5", {0, 41}},
        {"118.1-118.1", {40}},
        {"400-500", {5}},
        {"1-2", {}},
        // A text: contained in the label, case ignored; quotes make a text.
        {"rpt", {0, 41}},
        {"RPT GB3", {0}},
        {"t", {0, 40, 41, 1199}},
        {"146 exac", {7}},
        {"unused", {}},
        {"\"146\"", {7}},
        {"\"  \"", {1, 5, 9, 40, 1199}},
        {"much too long", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(all_of(c.typed), c.matches) << c.typed;
}

TEST(ChannelFind, NextMatchWrapsAfterTheLastChannel)
{
    list_fixture();
    find_query q;
    char error[128];
    ASSERT_EQ(parse_find_query("144-146", q, error, sizeof error), 0);
    // The index counts from 1 among the matches 0, 1, 7, 9, 41 and 1199, so channel 41 is the
    // fifth. Starting after -1 includes channel 0.
    const struct {
        int after, chan;
        bool wrapped;
        int index;
    } cases[] = {
        {-1, 0, false, 1}, {0, 1, false, 2}, {9, 41, false, 5},
        {41, 1199, false, 6}, {1199, 0, true, 1}, {1198, 1199, false, 6},
    };
    for (const auto& c : cases) {
        const find_result r = find_next(q, c.after);
        EXPECT_EQ(r.chan, c.chan) << c.after;
        EXPECT_EQ(r.wrapped, c.wrapped) << c.after;
        EXPECT_EQ(r.index, c.index) << c.after;
        EXPECT_EQ(r.count, 6) << c.after;
    }
    ASSERT_EQ(parse_find_query("LAST", q, error, sizeof error), 0);
    const find_result only = find_next(q, 1199);
    EXPECT_EQ(only.chan, 1199);
    EXPECT_TRUE(only.wrapped) << "the one match is the cursor's channel: found again from A0:00";
    ASSERT_EQ(parse_find_query("145.6", q, error, sizeof error), 0);
    EXPECT_EQ(find_next(q, 0).chan, -1);
    EXPECT_EQ(find_next(q, 0).count, 0);
}

TEST(ChannelFind, UnreadableQueriesSayWhyAndKeepTheLastQuery)
{
    find_query q;
    char error[128];
    ASSERT_EQ(parse_find_query("CALL", q, error, sizeof error), 0);
    // Input such as 14 5, with neither letters nor quotes, is read as an attempt at numbers and
    // refused, not searched as text. A sixth decimal is refused too, whereas make_freq drops it.
    const struct {
        const char* typed;
        const char* error;
    } cases[] = {
        {"", "Nothing to find: type a frequency, a range such as 144-146 or a text."},
        {"   ", "Nothing to find: type a frequency, a range such as 144-146 or a text."},
        {"\"\"", "Nothing to find: the quotes hold no text."},
        {"146-144", "146-144: the range starts above its end; give the lower frequency first."},
        {"145..5", "145..5: not a frequency (145.5) or a range (144-146) in MHz."},
        {"144-", "144-: not a frequency (145.5) or a range (144-146) in MHz."},
        {"1-2-3", "1-2-3: not a frequency (145.5) or a range (144-146) in MHz."},
        {"145.123456", "145.123456: not a frequency (145.5) or a range (144-146) in MHz."},
        {"14 5", "14 5: not a frequency (145.5) or a range (144-146) in MHz."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(parse_find_query(c.typed, q, error, sizeof error), -1) << c.typed;
        EXPECT_STREQ(error, c.error);
    }
    // One check after the loop covers every failed parse, since nothing in the loop would set the
    // query back to CALL.
    EXPECT_EQ(q.kind, find_kind::text);
    EXPECT_STREQ(q.text, "CALL");
}

}  // namespace
