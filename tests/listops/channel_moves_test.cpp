/*
 * Exercises insert, delete, swap and sort on the global image x10: each test fills it, makes its
 * calls and compares the result with a copy or an expected order. Insert, delete and swap carry
 * the records over while the padding byte stays with its slot, and a slot left free gets fixed
 * cleared values. For the change mark, the insert and delete tests settle the area first, run the
 * call between edit_turn_begins and edit_turn_ends, and read the mark after that.
 */
#include "image/change_record.h"
#include "listops/channel_moves.h"

#include "image/codecs.h"
#include "image/radio_image.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Every channel distinct: frequency from its number, label "L<number>" with
// junk after the terminator, padding its own number's low byte.
void fill_channels()
{
    std::memset(&x10, 0, sizeof x10);
    for (int i = 0; i < NUM_CHANNELS; i++) {
        channel_rec& c = x10.channel[i];
        insert_freq(c.freq, 10000000u + static_cast<uint32_t>(i) * 100u);
        c.mode = static_cast<uint8_t>(i % 8);
        // Steps run from 0 to 20, so the 21 of a cleared channel cannot come from a filled one.
        c.step = static_cast<uint8_t>(i % 21);
        c.flags = static_cast<uint8_t>(FLAG_INUSE | FLAG_BIT1 | ((i % 3) ? FLAG_SKIP : 0) | FLAG_ATT);
        // Neighbours differ by 7 modulo 256, so a padding byte that travelled one slot with its
        // record would show.
        c.padding = static_cast<uint8_t>(i * 7);
        std::snprintf(c.label, LABEL_SIZE, "L%d", i);
        // The longest label, L1199, ends at index 5, so this byte is beyond every terminator and
        // tells a copy of all label bytes from a copy of the text.
        c.label[7] = '#';
    }
}

std::string label_of(int chan)
{
    return std::string(x10.channel[chan].label, LABEL_SIZE);
}

// The whole flag byte is compared, so high_bits must name every switch that survives clearing; the
// in-use bit may not be among the remains.
void expect_cleared(int chan, uint8_t high_bits)
{
    const channel_rec& c = x10.channel[chan];
    EXPECT_EQ(get_long_freq(c.freq), 10000u) << chan;
    EXPECT_EQ(c.mode, 7) << chan;
    EXPECT_EQ(c.step, 21) << chan;
    EXPECT_EQ(c.flags, high_bits) << chan;
    EXPECT_EQ(label_of(chan), "********") << chan;
}

TEST(ChannelMoves, InsertMovesDownAndClearsKeepingSwitches)
{
    fill_channels();
    radio_image before = x10;
    settle_area(area_chan);
    edit_turn_begins();
    ASSERT_EQ(shift_structure_down(5), 0);
    edit_turn_ends(true);
    EXPECT_EQ(area_changed(area_chan), 1);
    // Channel 6 must hold the old 5, and so on up to 1199 with the old 1198; the old 1199 has
    // dropped out.
    for (int i = 6; i < NUM_CHANNELS; i++) {
        EXPECT_EQ(0, std::memcmp(x10.channel[i].freq, before.channel[i - 1].freq, 4)) << i;
        EXPECT_EQ(x10.channel[i].flags, before.channel[i - 1].flags) << i;
        // All label bytes are compared, the '#' included: insertion keeps what follows the
        // terminator, unlike the deletion below.
        EXPECT_EQ(label_of(i), std::string(before.channel[i - 1].label, LABEL_SIZE)) << i;
        EXPECT_EQ(x10.channel[i].padding, before.channel[i].padding) << i;   // padding stays put
    }
    // channel 5 had skip and attenuator on: the cleared channel keeps them
    expect_cleared(5, FLAG_SKIP | FLAG_ATT);
    EXPECT_EQ(x10.channel[5].padding, before.channel[5].padding);
    EXPECT_EQ(0, std::memcmp(&x10.channel[0], &before.channel[0], 5 * sizeof(channel_rec)));
    // The PMR list refers to channels by number, and the insert does not renumber it.
    EXPECT_EQ(0, std::memcmp(x10.pmrdata, before.pmrdata, sizeof x10.pmrdata));
}

TEST(ChannelMoves, InsertAtLastChannelMovesNothing)
{
    fill_channels();
    radio_image before = x10;
    // Nothing follows the last slot, so its own record is lost and the slot cleared, and the call
    // still succeeds.
    ASSERT_EQ(shift_structure_down(1199), 0);
    expect_cleared(1199, FLAG_SKIP | FLAG_ATT);
    EXPECT_EQ(0, std::memcmp(x10.channel, before.channel, 1199 * sizeof(channel_rec)));
}

TEST(ChannelMoves, DeleteMovesUpAndClearsTheLast)
{
    fill_channels();
    radio_image before = x10;
    settle_area(area_chan);
    edit_turn_begins();
    ASSERT_EQ(shift_structure_up(0), 0);
    edit_turn_ends(true);
    EXPECT_EQ(area_changed(area_chan), 1);
    for (int i = 0; i < NUM_CHANNELS - 1; i++) {
        EXPECT_EQ(0, std::memcmp(x10.channel[i].freq, before.channel[i + 1].freq, 4)) << i;
        EXPECT_EQ(x10.channel[i].mode, before.channel[i + 1].mode) << i;
        EXPECT_EQ(x10.channel[i].flags, before.channel[i + 1].flags) << i;
        EXPECT_EQ(x10.channel[i].padding, before.channel[i].padding) << i;
        // the label moves as its text: the junk after its terminator goes
        std::string expect(before.channel[i + 1].label);
        // The old channel 1 gives L1 and six zero bytes, although its source ends in '#'.
        expect.resize(LABEL_SIZE, '\0');
        EXPECT_EQ(label_of(i), expect) << i;
    }
    // The slot keeps its own old flags without the two low bits; 1199 leaves 2 when divided by 3,
    // so skip is on and has to survive.
    expect_cleared(1199, static_cast<uint8_t>(before.channel[1199].flags & ~3));
}

TEST(ChannelMoves, OutOfRangeNumbersChangeNothing)
{
    fill_channels();
    radio_image before = x10;
    EXPECT_EQ(shift_structure_down(-1), -1);
    EXPECT_EQ(shift_structure_down(1200), -1);
    EXPECT_EQ(shift_structure_up(1200), -1);
    EXPECT_EQ(swap_channel_data(0, 1200), -1);
    EXPECT_EQ(sort_by_freq(-5, 10), -1);
    EXPECT_EQ(sort_by_freq(0, 1200), -1);
    // One comparison of the whole image after all six calls shows that none of them wrote anything
    // before refusing.
    EXPECT_EQ(0, std::memcmp(&x10, &before, sizeof x10));
}

TEST(ChannelMoves, SwapKeepsPadding)
{
    fill_channels();
    radio_image before = x10;
    // Channels 3 and 900 have modes 3 and 4 and padding 21 and 156, so a missing exchange and a
    // padding byte that moved would both show.
    ASSERT_EQ(swap_channel_data(3, 900), 0);
    EXPECT_EQ(label_of(3), std::string(before.channel[900].label, LABEL_SIZE));
    EXPECT_EQ(label_of(900), std::string(before.channel[3].label, LABEL_SIZE));
    EXPECT_EQ(x10.channel[3].mode, before.channel[900].mode);
    EXPECT_EQ(x10.channel[900].flags, before.channel[3].flags);
    EXPECT_EQ(x10.channel[3].padding, before.channel[3].padding);
    EXPECT_EQ(x10.channel[900].padding, before.channel[900].padding);
}

TEST(ChannelMoves, SortIsStableAndAscending)
{
    std::memset(&x10, 0, sizeof x10);
    const struct {
        uint32_t f;
        const char* label;
    } in[] = {{14500000, "first"}, {10000, "cleared"}, {43300000, "uhf"}, {14500000, "second"}, {0, "zero"}};
    for (int i = 0; i < 5; i++) {
        insert_freq(x10.channel[i].freq, in[i].f);
        std::strncpy(x10.channel[i].label, in[i].label, LABEL_SIZE);
    }
    insert_freq(x10.channel[5].freq, 1);   // outside the range: stays
    settle_area(area_chan);

    // Channels 4 and 5 have low frequencies but lie outside 0..3 and must stay; the two at
    // 14500000 keep their order.
    ASSERT_EQ(sort_by_freq(0, 3), 0);
    const char* order[] = {"cleared", "first", "second", "uhf", "zero"};
    for (int i = 0; i < 5; i++)
        EXPECT_EQ(std::string(x10.channel[i].label), order[i]) << i;
    // Records did move, but the sort ran outside an edit turn, and no change mark is up.
    EXPECT_EQ(area_changed(area_chan), 0);

    // Now the keys 0 and 1 come in and go to the front; the empty label belongs to the channel
    // with frequency 1.
    ASSERT_EQ(sort_by_freq(0, 5), 0);
    const char* all[] = {"zero", "", "cleared", "first", "second", "uhf"};
    for (int i = 0; i < 6; i++)
        EXPECT_EQ(std::string(x10.channel[i].label, strnlen(x10.channel[i].label, 8)), all[i]) << i;

    radio_image before = x10;
    EXPECT_EQ(sort_by_freq(4, 4), 0);
    // A range that runs backwards sorts nothing and returns 0, while a number outside the table
    // returns -1.
    EXPECT_EQ(sort_by_freq(5, 0), 0);
    EXPECT_EQ(0, std::memcmp(&x10, &before, sizeof x10));
}

TEST(ChannelMoves, SortWholeListOfDescendingFrequencies)
{
    std::memset(&x10, 0, sizeof x10);
    for (int i = 0; i < NUM_CHANNELS; i++)
        insert_freq(x10.channel[i].freq, static_cast<uint32_t>(0xFFFFFFFFu - i));
    // The keys start in exact reverse order, so every record has to move; channel 0 must end with
    // the smallest, 0xFFFFFB50, which needs all 32 bits kept.
    ASSERT_EQ(sort_by_freq(0, NUM_CHANNELS - 1), 0);
    for (int i = 0; i < NUM_CHANNELS; i++)
        EXPECT_EQ(get_long_freq(x10.channel[i].freq), 0xFFFFFFFFu - (NUM_CHANNELS - 1) + i) << i;
}

}  // namespace
