/*
 * Checks the parsing of channel ranges typed as one word or two, in bank form or as plain numbers,
 * and of section names where those are accepted as well. A good text gives inclusive channel
 * numbers and 0; a bad one gives -1 and a reason that quotes the text. Banks hold 40 places and
 * letters 10 banks, so B3 starts at 400 + 3 * 40 = 520.
 */
#include "listops/channel_range.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct range_case {
    const char* text;
    int first, last;   // -1: refused
    const char* why;   // the start of the reason when refused
};

TEST(ChannelRange, OneWordForms)
{
    // A bank as the end of a range means its last place, so B3-B5 ends at 600 + 39 = 639. Leading
    // zeros do not make a number octal: 0127 is 127. The two forms mix, as in B3-0599, and a
    // number too long for 32 bits is still reported as beyond the table with its digits intact.
    const range_case cases[] = {
        {"B3", 520, 559, ""},
        {"b3", 520, 559, ""},
        {" B3-B5 ", 520, 639, ""},
        {"A0-C9", 0, 1199, ""},
        {"B3:00-B3:19", 520, 539, ""},
        {"B3:7", 527, 527, ""},
        {"C9:39", 1199, 1199, ""},
        {"0120-0199", 120, 199, ""},
        {"0-1199", 0, 1199, ""},
        {"0127", 127, 127, ""},
        {"B3-0599", 520, 599, ""},
        {"", -1, -1, "no channel given"},
        {"B5-B3", -1, -1, "the range B5 - B3 ends before it starts"},
        {"0199-0120", -1, -1, "the range 0199 - 0120 ends before it starts"},
        {"0120-1200", -1, -1, "channel 1200 is beyond C9:39"},
        {"99999999999", -1, -1, "channel 99999999999 is beyond C9:39"},
        {"D1", -1, -1, "\"D1\" names no bank"},
        {"B3:40", -1, -1, "\"B3:40\" names no channel: the places of a bank are 00 to 39"},
        {"B3:123", -1, -1, "\"B3:123\" is not a channel"},
        {"B3:", -1, -1, "\"B3:\" is not a channel"},
        {"B33", -1, -1, "\"B33\" is not a channel"},
        {"-5", -1, -1, "\"-5\" is not a range"},
        {"B3-", -1, -1, "\"B3-\" is not a range"},
        {"1-2-3", -1, -1, "\"1-2-3\" is not a range"},
        {"PMS", -1, -1, "\"PMS\" is not a channel"},
    };
    for (const range_case& c : cases) {
        channel_range r;
        std::string why;
        const int got = parse_channel_range(c.text, r, why);
        if (c.first < 0) {
            EXPECT_EQ(got, -1) << c.text;
            // rfind from position 0 matches only at the start, so the table may give just the
            // beginning of a reason.
            EXPECT_EQ(why.rfind(c.why, 0), 0u) << c.text << ": " << why;
        } else {
            ASSERT_EQ(got, 0) << c.text << ": " << why;
            EXPECT_EQ(r.first, c.first) << c.text;
            EXPECT_EQ(r.last, c.last) << c.text;
        }
    }
}

TEST(ChannelRange, FirstAndLastAsTwoWords)
{
    channel_range r;
    std::string why;
    ASSERT_EQ(parse_first_last("B3", "B5", r, why), 0);
    EXPECT_EQ(r.first, 520);
    EXPECT_EQ(r.last, 639);
    // Single numbers stand for themselves here, so 0 and 39 make 40 channels, both ends counted.
    ASSERT_EQ(parse_first_last("0", "39", r, why), 0);
    EXPECT_EQ(r.count(), 40);
    EXPECT_EQ(parse_first_last("0", "1200", r, why), -1);
    EXPECT_EQ(r.count(), 40);   // left as it was
}

TEST(ChannelRange, SectionNamesWhereASectionIsTaken)
{
    const std::pair<const char*, image_section> names[] = {
        {"BANDPLAN", image_section::bandplan}, {"pms", image_section::pms},   {"System", image_section::system},
        {"PRIORITY", image_section::priority}, {"VFO", image_section::vfo},   {"BANNER", image_section::banner},
        {"PMR", image_section::pmr},           {" LINKS ", image_section::links},
    };
    for (const auto& [text, section] : names) {
        // The result is fresh for each name, so a section left by the previous one cannot hide a
        // failure.
        range_or_section r;
        std::string why;
        ASSERT_EQ(parse_range_or_section(text, r, why), 0) << text;
        EXPECT_EQ(r.section, section) << text;
    }
    range_or_section r;
    std::string why;
    ASSERT_EQ(parse_range_or_section("B3", r, why), 0);
    // A plain range leaves the section at none, which is how a caller tells the two kinds of
    // answer apart.
    EXPECT_EQ(r.section, image_section::none);
    EXPECT_EQ(r.channels.first, 520);
    // A section name has to match as a whole word; with one letter more the text is read as a
    // channel, and the reason says so.
    EXPECT_EQ(parse_range_or_section("BANDPLANS", r, why), -1);
    EXPECT_EQ(why, "\"BANDPLANS\" is not a channel");
    // The help text lists the section words only when asked for them, in this order.
    EXPECT_NE(range_forms(true).find("BANDPLAN PMS SYSTEM PRIORITY VFO BANNER PMR LINKS"), std::string::npos);
    EXPECT_EQ(range_forms(false).find("BANDPLAN"), std::string::npos);
    EXPECT_STREQ(section_word(image_section::links), "LINKS");
}

}  // namespace
