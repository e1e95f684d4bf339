/*
 * Checks the PMR list kept in x10: 100 slots filled from slot 100 down, with slot 0 holding the
 * count twice. Adding, removing and toggling leave the entries packed at the top in their order
 * and the count up to date, and a full list refuses additions. The tests read the list back as
 * text by position, where position 1 is slot 100, and look at the raw bytes where the packing
 * matters.
 */
#include "listops/pmr_list.h"

#include "image/radio_image.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

void empty_list()
{
    std::memset(&x10, 0, sizeof x10);
    // A bank byte of 0xFF marks a free slot; zeros would name channel A0-00 instead.
    std::memset(x10.pmrdata, 0xFF, sizeof x10.pmrdata);
    x10.pmrdata[0].bank[0] = x10.pmrdata[0].bank[1] = 0;
}

// The shown list, positions 1.. up to the first empty one, blank-separated.
std::string shown()
{
    std::string s;
    for (int p = 1; p <= NUM_PMR; p++) {
        char text[8];
        get_pmrdata(p, text);
        // Entries are packed, so the first empty position ends the list.
        if (std::string(text) == "**-**")
            break;
        s += std::string(s.empty() ? "" : " ") + text;
    }
    return s;
}

int header()
{
    EXPECT_EQ(x10.pmrdata[0].bank[0], x10.pmrdata[0].bank[1]);
    return x10.pmrdata[0].bank[0];
}

TEST(PmrList, AddRemoveAndToggle)
{
    empty_list();
    ASSERT_EQ(add_to_pmr(5), 0);      // A0-05
    ASSERT_EQ(add_to_pmr(455), 0);    // B1-15
    ASSERT_EQ(add_to_pmr(1199), 0);   // C9-39
    EXPECT_EQ(shown(), "A0-05 B1-15 C9-39");
    EXPECT_EQ(header(), 3);
    // The answer is the slot number, which also serves as a truth value: 100 for the first entry,
    // 99 for the next, 0 when the channel is not listed.
    EXPECT_EQ(is_in_pmr(5), 100);
    EXPECT_EQ(is_in_pmr(455), 99);
    EXPECT_EQ(is_in_pmr(6), 0);

    ASSERT_EQ(delete_from_pmr(5), 0);   // the first of three
    EXPECT_EQ(shown(), "B1-15 C9-39");
    EXPECT_EQ(header(), 2);
    EXPECT_EQ(delete_from_pmr(5), -1);  // not in the list: nothing changes
    EXPECT_EQ(shown(), "B1-15 C9-39");

    // toggling a listed channel twice moves it to the end of the list
    ASSERT_EQ(toggle_chan_in_pmr(455), 0);
    // The first call takes B1-15 out and the second appends it behind C9-39.
    ASSERT_EQ(toggle_chan_in_pmr(455), 0);
    EXPECT_EQ(shown(), "C9-39 B1-15");
    EXPECT_EQ(header(), 2);
}

TEST(PmrList, ScatteredSlotsArePackedInOrder)
{
    empty_list();
    x10.pmrdata[97].bank[0] = 0x00, x10.pmrdata[97].bank[1] = 1;
    x10.pmrdata[60].bank[0] = 0x12, x10.pmrdata[60].bank[1] = 2;
    x10.pmrdata[3].bank[0] = 0x29, x10.pmrdata[3].bank[1] = 3;
    x10.pmrdata[50].bank[1] = 9;   // bank byte 0xFF: counts as empty whatever the place
    // Adding packs first, from the highest slot to the lowest: 97, 60 and 3 move to 100, 99 and
    // 98, and the new channel gets 97. The count started at 0, so the 4 comes from the slots and
    // not from the old header.
    ASSERT_EQ(add_to_pmr(40), 0);  // A1-00
    EXPECT_EQ(shown(), "A0-01 B2-02 C9-03 A1-00");
    EXPECT_EQ(header(), 4);
    for (int s = 1; s <= 96; s++)
        EXPECT_EQ(x10.pmrdata[s].bank[0], 0xFF) << s;
    // The packing returns the highest slot still free, 96 after four entries, and 0 when the list
    // is full.
    EXPECT_EQ(sort_pmr(), 96);
}

TEST(PmrList, FullListStaysIntact)
{
    empty_list();
    // Multiples of 12 up to 1188 give 100 different channels, and the 7 tried next is not among
    // them.
    for (int i = 0; i < NUM_PMR; i++)
        ASSERT_EQ(add_to_pmr(i * 12), 0) << i;
    EXPECT_EQ(header(), 100);
    radio_image before = x10;
    EXPECT_EQ(add_to_pmr(7), -1);
    EXPECT_EQ(toggle_chan_in_pmr(7), -1);
    EXPECT_EQ(0, std::memcmp(x10.pmrdata, before.pmrdata, sizeof x10.pmrdata));
    EXPECT_EQ(sort_pmr(), 0);
    // a listed channel can still be taken out
    EXPECT_EQ(toggle_chan_in_pmr(12), 0);
    EXPECT_EQ(header(), 99);
    EXPECT_EQ(is_in_pmr(12), 0);
}

TEST(PmrList, AllZeroImageNamesA0Everywhere)
{
    std::memset(&x10, 0, sizeof x10);
    EXPECT_EQ(is_in_pmr(0), 100);
    // Every slot names channel 0, so the list is full and 41 is refused, but the count is still
    // written.
    EXPECT_EQ(add_to_pmr(41), -1);
    EXPECT_EQ(header(), 100);   // the packing set it
    for (int s = 1; s <= NUM_PMR; s++)
        EXPECT_TRUE(x10.pmrdata[s].bank[0] == 0 && x10.pmrdata[s].bank[1] == 0) << s;
    // Only one of the hundred equal entries goes; the others move up and free slot 1.
    EXPECT_EQ(toggle_chan_in_pmr(0), 0);   // removes the one at slot 100
    EXPECT_EQ(header(), 99);
    EXPECT_EQ(x10.pmrdata[1].bank[0], 0xFF);
}

TEST(PmrList, TextForms)
{
    empty_list();
    x10.pmrdata[100].bank[0] = 0x15, x10.pmrdata[100].bank[1] = 7;
    x10.pmrdata[99].bank[0] = 0x2C, x10.pmrdata[99].bank[1] = 3;   // no bank letter
    char text[8];
    get_pmrdata(1, text);
    EXPECT_STREQ(text, "B5-07");
    get_pmrdata(2, text);
    // The low four bits are 12, not a decimal digit, so the bank is left out of the text and only
    // the place remains.
    EXPECT_STREQ(text, "-03");
    get_pmrdata(3, text);
    EXPECT_STREQ(text, "**-**");
    get_pmrdata(0, text);
    EXPECT_STREQ(text, "");
    // Positions outside 1..100 give an empty text, which differs from the stars of a free slot.
    get_pmrdata(101, text);
    EXPECT_STREQ(text, "");

    struct parse_case {
        const char* text;
        uint8_t bank, chan;
    };
    // Text that names no channel gives 0xFF in both bytes, the mark of a free slot. The letter
    // must be a capital A to C, the bank a decimal digit and the place at most 39; with nothing
    // after the dash the place is 0.
    const parse_case cases[] = {
        {"B5-07", 0x15, 7}, {"A0-00", 0x00, 0}, {"C9-39", 0x29, 39}, {"**-**", 0xFF, 0xFF},
        {"*", 0xFF, 0xFF},  {"A0-40", 0xFF, 0xFF}, {"D0-05", 0xFF, 0xFF}, {"CA-05", 0xFF, 0xFF},
        {"a0-05", 0xFF, 0xFF}, {"A0--5", 0xFF, 0xFF}, {"A0", 0xFF, 0xFF}, {"", 0xFF, 0xFF},
        {"A0-99999999999999999999", 0xFF, 0xFF}, {"A0-", 0x00, 0},
    };
    for (const auto& c : cases) {
        // Both start at 1, which no case expects, so a byte left unwritten would fail.
        uint8_t bank = 1, chan = 1;
        make_pmr_data(c.text, &bank, &chan);
        EXPECT_EQ(bank, c.bank) << c.text;
        EXPECT_EQ(chan, c.chan) << c.text;
    }
}

}  // namespace
