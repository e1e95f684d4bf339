/*
 * Checks edits over runs of channels by comparing the whole memory image after each one with an
 * expectation built by hand. The edits work on the global x10, so every test case first refills it
 * from the fixture, and the expected image is made by changing a copy. Tables of cases go through
 * one runner, which also compares the return value and the change flags of the channel and PMR
 * areas. Channels count from 0 to 1199 in banks of 40, so A1 starts at 40 and C9 at 1160. A full
 * list and shared frequencies have tests of their own outside the runner.
 */
#include "image/change_record.h"
#include "listops/range_edits.h"

#include "image/channel_clear.h"
#include "listops/channel_block.h"
#include "listops/duplicates.h"
#include "tests/listops/list_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// A result of -1 means the edit was refused; otherwise it is 0 or a count of channels. The count
// takes in channels whose bytes stayed as they were, so a case may return 8 and still set no flag.
struct edit_case {
    const char* name;
    std::function<int()> run;                        // the operation; its result
    int result;
    std::function<void(radio_image&)> expect;        // the image it must leave, from the one before
    bool chan_flag, pmr_flag;                        // the change flags it must set
};

// Each case from the fixture with A0:00 and A0:05 in the PMR list: the whole
// image after it, the channels whose bytes changed and the change flags.
void run_cases(const std::vector<edit_case>& cases)
{
    for (const edit_case& c : cases) {
        SCOPED_TRACE(c.name);
        list_fixture();
        add_to_pmr(0);
        add_to_pmr(5);
        // Copied after both list additions, so that before and want start with the same PMR list
        // as x10.
        const radio_image before = x10;
        radio_image want = x10;
        c.expect(want);
        // Settled only now, after the additions above and those list_as makes on x10 inside
        // c.expect, so that the flags read at the end belong to c.run.
        settle_area(area_chan);
        settle_area(area_pmr);
        edit_turn_begins();
        EXPECT_EQ(c.run(), c.result);
        edit_turn_ends(true);
        // Tells which channels differ when a case fails; the comparison after it covers the rest,
        // the PMR list and the padding included.
        EXPECT_EQ(changed_channels(before, x10), changed_channels(before, want));
        EXPECT_EQ(std::memcmp(&x10, &want, sizeof x10), 0) << "the whole image";
        EXPECT_EQ(area_changed(area_chan), c.chan_flag);
        EXPECT_EQ(area_changed(area_pmr), c.pmr_flag);
    }
}

// Rewrites the PMR list of img to hold chans in the order given. add_to_pmr works on x10, so img
// takes its place for the while and x10 is put back at the end.
void list_as(radio_image& img, std::initializer_list<int> chans)
{
    const radio_image keep = x10;
    x10 = img;
    std::memset(x10.pmrdata, 0xFF, sizeof x10.pmrdata);
    // An empty list has zero in its first two places and 0xFF in all others. Clearing A0:00..A0:07
    // must leave exactly this form, as the images are compared byte for byte.
    x10.pmrdata[0].bank[0] = x10.pmrdata[0].bank[1] = 0;
    for (int c : chans)
        add_to_pmr(c);
    img = x10;
    x10 = keep;
}

TEST(RangeEdits, SetClearAndSwapChangeExactlyTheirChannels)
{
    // Each record fills in just the field its case sets. The zeros in its other fields must not
    // reach the channels.
    channel_rec nfm{};
    nfm.mode = 2;
    channel_rec wfm_auto{};
    wfm_auto.mode = 3;
    channel_rec step_25k{};
    step_25k.step = 12;
    channel_rec skip_on{};
    skip_on.flags = FLAG_SKIP;
    channel_rec att_off{};
    run_cases({
        {"MODE to WFM in A0", [&] { return set_field_in_range(range_field::mode, wfm_auto, 0, 39); }, 5,
         [](radio_image& w) {
             // The five channels of A0 in use. A0:12 is not in use, so it is neither changed nor
             // counted.
             for (int c : {0, 1, 5, 7, 9})
                 w.channel[c].mode = 3;
         },
         true, false},
        // Every channel in use there is NFM already: nothing changes.
        {"MODE to NFM in A0:00..A0:05", [&] { return set_field_in_range(range_field::mode, nfm, 0, 5); }, 3,
         [](radio_image&) {}, false, false},
        {"STEP to 25 kHz, AS off", [&] { return set_field_in_range(range_field::step, step_25k, 0, 1); }, 2,
         [](radio_image& w) {
             w.channel[0].step = w.channel[1].step = 12;
         },
         true, false},
        {"SKIP on in the whole memory", [&] { return set_field_in_range(range_field::skip, skip_on, 0, 1199); }, 8,
         [](radio_image& w) {
             // Channel 1199 is among them: the last channel of a range belongs to it.
             for (int c : {0, 1, 5, 7, 9, 40, 41, 1199})
                 w.channel[c].flags |= FLAG_SKIP;
         },
         true, false},
        {"ATT off changes nothing", [&] { return set_field_in_range(range_field::att, att_off, 0, 1199); }, 8,
         [](radio_image&) {}, false, false},
        {"a range upside down", [&] { return set_field_in_range(range_field::mode, wfm_auto, 39, 0); }, -1,
         [](radio_image&) {}, false, false},
        {"clear A0:00..A0:07", [] { return clear_range(0, 7); }, 4,
         [](radio_image& w) {
             // Every channel of the range is cleared, but the result 4 counts only those in use:
             // 0, 1, 5 and 7.
             for (int c = 0; c <= 7; c++)
                 clear_channel(w.channel[c]);
             // Both listed channels lie in the range, so their entries go too and the list ends
             // empty.
             list_as(w, {});
         },
         true, true},
        {"clear A0:08..A0:39: A0:12 not in use", [] { return clear_range(8, 39); }, 1,
         [](radio_image& w) {
             for (int c = 8; c <= 39; c++)
                 clear_channel(w.channel[c]);
         },
         true, false},
        {"clear past the end", [] { return clear_range(1190, 1200); }, -1, [](radio_image&) {}, false, false},
        {"swap A0 with C9", [] { return swap_banks(0, 29); }, 0,
         [](radio_image& w) {
             // Swapped field by field because the padding bytes stay in their places; swapping
             // whole records would carry them along.
             for (int i = 0; i < 40; i++) {
                 std::swap(w.channel[i].freq, w.channel[1160 + i].freq);
                 std::swap(w.channel[i].label, w.channel[1160 + i].label);
                 std::swap(w.channel[i].mode, w.channel[1160 + i].mode);
                 std::swap(w.channel[i].step, w.channel[1160 + i].step);
                 std::swap(w.channel[i].flags, w.channel[1160 + i].flags);
             }
             // The entries follow their channels: 0 becomes 1160 and 5 becomes 1165, in the same
             // order.
             list_as(w, {1160, 1165});
         },
         true, true},
        {"swap a bank with itself", [] { return swap_banks(3, 3); }, 0, [](radio_image&) {}, false, false},
        {"swap with bank 30", [] { return swap_banks(0, 30); }, -1, [](radio_image&) {}, false, false},
    });
}

TEST(RangeEdits, PasteCarriesTheBlockAndItsListEntries)
{
    // Static, so that the lambdas can use it without a capture. Each case takes its own block into
    // it first.
    static channel_block bank_a0;
    run_cases({
        // A0 onto A1: A1:00 and A1:01 are overwritten, A1:00 and A1:05 come
        // into the list after the entries that were there; A0 keeps its own.
        {"A0 onto A1", [] {
             take_channel_block(bank_a0, 0, 39);
             int no_room = -1;
             const int n = put_channel_records(40, bank_a0.rec, bank_a0.listed, bank_a0.count, &no_room);
             EXPECT_EQ(no_room, 0);
             return n;
         },
         40,
         [](radio_image& w) {
             for (int i = 0; i < 40; i++) {
                 // A paste keeps the target's padding and copies everything else, channels not in
                 // use included, hence the count of 40.
                 const uint8_t pad = w.channel[40 + i].padding;
                 w.channel[40 + i] = w.channel[i];
                 w.channel[40 + i].padding = pad;
             }
             list_as(w, {0, 5, 40, 45});
         },
         true, true},
        // Cut at C9:39: A0:00..A0:04 land on C9:35..C9:39, A0:00's entry
        // goes with it; C9:39 was not listed.
        {"A0 at C9:35, cut", [] {
             take_channel_block(bank_a0, 0, 39);
             return put_channel_records(1195, bank_a0.rec, bank_a0.listed, bank_a0.count, nullptr);
         },
         5,
         [](radio_image& w) {
             // A full block would end at 1195 + 39 = 1234. Only the five records up to 1199 are
             // written and counted, where clear_range refuses such a range altogether.
             for (int i = 0; i < 5; i++) {
                 const uint8_t pad = w.channel[1195 + i].padding;
                 w.channel[1195 + i] = w.channel[i];
                 w.channel[1195 + i].padding = pad;
             }
             list_as(w, {0, 5, 1195});
         },
         true, true},
        // A channel not listed pasted onto a listed one takes it out.
        {"A0:01 onto A0:05", [] {
             take_channel_block(bank_a0, 1, 1);
             return put_channel_records(5, bank_a0.rec, bank_a0.listed, bank_a0.count, nullptr);
         },
         1,
         [](radio_image& w) {
             const uint8_t pad = w.channel[5].padding;
             w.channel[5] = w.channel[1];
             w.channel[5].padding = pad;
             list_as(w, {0});
         },
         true, true},
        {"a block onto itself", [] {
             take_channel_block(bank_a0, 0, 39);
             return put_channel_records(0, bank_a0.rec, bank_a0.listed, bank_a0.count, nullptr);
         },
         40, [](radio_image&) {}, false, false},
        {"a range past the end is not taken", [] { return take_channel_block(bank_a0, 1199, 1200); }, -1,
         [](radio_image&) {}, false, false},
    });
}

TEST(RangeEdits, APasteIntoAFullListSaysHowManyFoundNoRoom)
{
    list_fixture();
    // These hundred entries fill the list exactly; each addition must succeed.
    for (int c = 100; c < 200; c++)
        ASSERT_EQ(add_to_pmr(c), 0);
    add_to_pmr(0);   // full: stays out
    static channel_block b;
    ASSERT_EQ(take_channel_block(b, 100, 103), 0);
    int no_room = 0;
    // The result counts records written, no_room the entries left out: all four channels are
    // pasted though none of them could be listed.
    EXPECT_EQ(put_channel_records(40, b.rec, b.listed, b.count, &no_room), 4);
    EXPECT_EQ(no_room, 4);
    // The first entry is still 100, so the paste pushed nothing out to make room.
    EXPECT_EQ(x10.pmrdata[0].bank[0], 100);
    EXPECT_EQ(is_in_pmr(40), 0);
}

TEST(Duplicates, GroupsTheSameFrequencyInUse)
{
    list_fixture();
    put_channel(600, 11810000, 1, 12, "tower 2");
    const std::vector<duplicate_group> groups = find_duplicates();
    ASSERT_EQ(groups.size(), 2u);
    // The lower frequency comes first, although its first channel is 40 and the other group holds
    // channel 0.
    EXPECT_EQ(groups[0].freq, 11810000u);
    EXPECT_EQ(groups[0].channels, (std::vector<int>{40, 600}));
    EXPECT_EQ(groups[1].freq, 14550000u);
    EXPECT_EQ(groups[1].channels, (std::vector<int>{0, 41})) << "A0:12 is not in use";
    // This leaves one channel on each frequency, 0 and 40, and a single channel makes no group.
    clear_channel(x10.channel[41]);
    clear_channel(x10.channel[600]);
    EXPECT_TRUE(find_duplicates().empty());
}

}  // namespace
