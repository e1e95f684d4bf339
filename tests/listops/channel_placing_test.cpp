/*
 * Checks how a list of channels is planned and then written into the image, for a range to
 * replace, a starting channel, or the place after the last one in use. Each case first asks
 * plan_channels for the counts, then lets place_channels do the work on the same image, and both
 * must give the same result. A list that does not fit is refused whole, but its plan still reports
 * what would have been lost or left out. After a success the complete image is compared with one
 * built by hand.
 */
#include "listops/channel_placing.h"

#include "image/channel_clear.h"
#include "image/codecs.h"
#include "image/radio_image.h"
#include "listops/pmr_list.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// Channels 0..99 in use except every fourth; padding bytes distinct;
// channels 41 and 60 and 90 in the PMR list.
radio_image fixture()
{
    radio_image img{};
    std::memset(img.pmrdata, 0xFF, sizeof img.pmrdata);
    img.pmrdata[0].bank[0] = img.pmrdata[0].bank[1] = 3;
    const int listed[] = {41, 60, 90};
    // The list fills from the highest slot down: 41 goes to slot 100 as bank byte 1, place 1. The
    // simple division serves only banks A0 to A9, whose high four bits are zero.
    for (int k = 0; k < 3; k++)
        img.pmrdata[NUM_PMR - k] = pmr_entry{{uint8_t(listed[k] / 40), uint8_t(listed[k] % 40)}};
    for (int i = 0; i < NUM_CHANNELS; i++) {
        channel_rec& c = img.channel[i];
        c.padding = uint8_t(i);
        // Clearing comes before the fields are set, since it would wipe them; the padding byte set
        // just above outlives it, as the comparisons below rely on.
        clear_channel(c);
        // Numbers 3, 7, 11 up to 99 stay free, so 75 channels are in use and the last is 98.
        if (i < 100 && i % 4 != 3) {
            insert_freq(c.freq, 10000000u + uint32_t(i) * 100u);
            c.flags = FLAG_INUSE | FLAG_SKIP;
            std::memcpy(c.label, "OLD     ", LABEL_SIZE);
        }
    }
    return img;
}

std::vector<channel_rec> list_of(int n)
{
    std::vector<channel_rec> recs(static_cast<size_t>(n));
    for (int i = 0; i < n; i++) {
        channel_rec& c = recs[size_t(i)];
        insert_freq(c.freq, 14500000u + uint32_t(i) * 1250u);
        c.mode = 1;
        c.step = 9;
        c.flags = FLAG_INUSE;
        c.padding = 0xEE;   // never placed
        char name[16];
        // The text is exactly eight characters and fills the label without a terminator; the
        // larger buffer has room for the one snprintf adds.
        std::snprintf(name, sizeof name, "NEW%05d", i);
        std::memcpy(c.label, name, LABEL_SIZE);
    }
    return recs;
}

// For a refused case, written is the part of the target inside the table, and left_out counts the
// records beyond it.
struct place_case {
    const char* what;
    channel_place where;
    int count;
    int result;
    channel_range written;
    int overwritten, emptied, left_out;
};

TEST(ChannelPlacing, PlansAndPlacesOrRefusesWhole)
{
    // In the first case 14 records go to 40..53, where 43, 47 and 51 are free, so 11 are
    // overwritten; of the 26 places left, 54..79, seven are free and 19 are emptied. Starting at
    // 1190, 14 records would reach 1203, which leaves out 4. An empty list after channel 98 gives
    // 99..98, a range of no channels.
    const place_case cases[] = {
        {"14 into a 40-channel range", {place_how::replace_range, {40, 79}}, 14, 0, {40, 79}, 11, 19, 0},
        {"a full range", {place_how::replace_range, {0, 39}}, 40, 0, {0, 39}, 30, 0, 0},
        {"more than the range holds", {place_how::replace_range, {40, 79}}, 41, -1, {40, 79}, 30, 0, 1},
        {"at a channel", {place_how::at_channel, {90, 90}}, 20, 0, {90, 109}, 7, 0, 0},
        {"at a channel, past C9:39", {place_how::at_channel, {1190, 1190}}, 14, -1, {1190, 1199}, 0, 0, 4},
        {"after the last in use", {place_how::after_last_used, {}}, 5, 0, {99, 103}, 0, 0, 0},
        {"nothing after the last in use", {place_how::after_last_used, {}}, 0, 0, {99, 98}, 0, 0, 0},
        {"replace with nothing empties", {place_how::replace_range, {0, 7}}, 0, 0, {0, 7}, 0, 6, 0},
    };
    for (const place_case& c : cases) {
        x10 = fixture();
        const radio_image before = x10;
        const std::vector<channel_rec> recs = list_of(c.count);
        placing plan;
        // The plan has to be taken before the placing, which changes the channels in use that it
        // counts.
        EXPECT_EQ(plan_channels(x10, c.count, c.where, plan), c.result) << c.what;
        placing done;
        ASSERT_EQ(place_channels(recs.data(), nullptr, c.count, c.where, &done), c.result) << c.what;
        EXPECT_EQ(plan.written.first, c.written.first) << c.what;
        EXPECT_EQ(plan.written.last, c.written.last) << c.what;
        EXPECT_EQ(plan.overwritten, c.overwritten) << c.what;
        EXPECT_EQ(plan.emptied, c.emptied) << c.what;
        EXPECT_EQ(plan.left_out, c.left_out) << c.what;
        EXPECT_EQ(done.in_use(), plan.in_use()) << c.what;
        if (c.result != 0) {
            EXPECT_EQ(std::memcmp(&x10, &before, sizeof x10), 0) << c.what;
            continue;
        }
        // The whole image: the list in order, the rest of the range
        // emptied, every other byte as it was, every padding byte kept;
        // the places written are out of the PMR list, the others stay.
        radio_image want = before;
        for (int i = 0; i < plan.written.count(); i++) {
            channel_rec& w = want.channel[plan.written.first + i];
            if (i < c.count) {
                // The list's records carry 0xEE as padding, so the slot's own byte is saved and
                // put back over it.
                const uint8_t pad = w.padding;
                w = recs[size_t(i)];
                w.padding = pad;
            } else {
                clear_channel(w);
            }
        }
        // Replacing 40..79 takes 41 and 60 out of the list and leaves 90; starting at channel 90
        // takes out only 90.
        for (const int chan : {41, 60, 90})
            EXPECT_EQ(is_in_pmr(chan) != 0, !plan.written.holds(chan)) << c.what << " " << chan;
        // Membership was checked just above, so the list's bytes are taken as they are and the
        // comparison covers everything else.
        std::memcpy(want.pmrdata, x10.pmrdata, sizeof want.pmrdata);
        EXPECT_EQ(std::memcmp(&x10, &want, sizeof x10), 0) << c.what;
    }
}

TEST(ChannelPlacing, ARangeThatIsNoneIsRefused)
{
    const radio_image img = fixture();
    placing plan;
    EXPECT_EQ(plan_channels(img, 1, {place_how::replace_range, {50, 40}}, plan), -1);
    EXPECT_EQ(plan_channels(img, 1, {place_how::at_channel, {-1, -1}}, plan), -1);
    EXPECT_EQ(plan_channels(img, 1, {place_how::replace_range, {1190, 1200}}, plan), -1);
}

}  // namespace
