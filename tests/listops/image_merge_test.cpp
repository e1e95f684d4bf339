/*
 * Checks that parts of one radio image can be copied into the global x10 without touching anything
 * else. Both images are filled with random bytes, the call is made inside an edit turn, and the
 * result is compared byte by byte with an image built by hand from the two. The change marks are
 * read after the turn has ended and must name the areas that changed and no others. Channel merges
 * also bring over each channel's PMR listing, while section merges and takes copy records as they
 * stand.
 */
#include "listops/image_merge.h"

#include "image/change_record.h"
#include "image/codecs.h"
#include "image/radio_image.h"
#include "listops/channel_placing.h"
#include "listops/pmr_list.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

namespace {

radio_image random_image(unsigned seed)
{
    radio_image img;
    // The seed fixes the sequence, so a failing case repeats exactly; two different seeds give
    // images that differ in every area the tests look at.
    std::mt19937 gen(seed);
    auto* bytes = reinterpret_cast<uint8_t*>(&img);
    for (size_t i = 0; i < sizeof img; i++)
        bytes[i] = uint8_t(gen());
    return img;
}

// An image whose PMR list names the channels given.
void set_pmr(radio_image& img, std::initializer_list<int> chans)
{
    // The random list is wiped first, because its bytes would name arbitrary channels. Entries
    // then go from slot 100 down.
    std::memset(img.pmrdata, 0xFF, sizeof img.pmrdata);
    int slot = NUM_PMR;
    for (const int c : chans)
        img.pmrdata[slot--] = pmr_entry{{uint8_t((c / 400) * 16 + (c / 40) % 10), uint8_t(c % 40)}};
    // Both header bytes hold the number of entries.
    img.pmrdata[0].bank[0] = img.pmrdata[0].bank[1] = uint8_t(chans.size());
}

// The names stand in the order of the area numbers, so the marks come out in that order whatever
// was changed first; the expected texts must follow it.
std::string raised()
{
    std::string s;
    const char* names[] = {"vfo", "pmr", "prio", "system", "chan", "pms", "bandplan", "banner", "links"};
    for (int i = 0; i < 9; i++)
        if (area_changed(image_area(i)))
            s += std::string(s.empty() ? "" : " ") + names[i];
    return s;
}

struct merge_case {
    const char* what;
    image_section section;
    channel_range src;
    int to;
    int copied;
    const char* marks;   // the change flags raised
};

// Each merge against the whole image: the records it names as from holds
// them (channels field by field, each keeping its padding byte), nothing
// else, and exactly the change flags of what changed.
TEST(ImageMerge, ChannelsAndSectionsComeOverWhole)
{
    // For channels, src is inclusive and to is the first target: 0..79 placed at 1180 is cut after
    // 20 channels. Sections ignore both. LINKS raises the system mark too, because two of its
    // three fields lie inside systembits.
    const merge_case cases[] = {
        {"bank B3 to B3", image_section::none, {520, 559}, 520, 40, "pmr chan"},
        {"bank B3 to A0", image_section::none, {520, 559}, 0, 40, "pmr chan"},
        {"a range cut at C9:39", image_section::none, {0, 79}, 1180, 20, "pmr chan"},
        {"PMS", image_section::pms, {}, 0, 0, "pms"},
        {"BANDPLAN", image_section::bandplan, {}, 0, 0, "bandplan"},
        {"LINKS", image_section::links, {}, 0, 0, "system links"},
        {"SYSTEM", image_section::system, {}, 0, 0, "system"},
        {"PMR", image_section::pmr, {}, 0, 0, "pmr"},
        {"VFO", image_section::vfo, {}, 0, 0, "vfo"},
        {"BANNER", image_section::banner, {}, 0, 0, "banner"},
        {"PRIORITY", image_section::priority, {}, 0, 0, "prio"},
    };
    for (const merge_case& c : cases) {
        radio_image from = random_image(1);
        set_pmr(from, {521, 530, 5});
        x10 = random_image(2);
        // Channel 522 is listed only here and lies in the target of the first case, where its
        // listing has to go; channel 1 checks the listing of places outside the target.
        set_pmr(x10, {522, 1});
        const radio_image before = x10;
        // As the editor's turn runs it: what changed is marked.
        forget_changes();
        edit_turn_begins();
        radio_image want = before;
        if (c.section == image_section::none) {
            EXPECT_EQ(merge_channels(from, c.src, c.to, nullptr), c.copied) << c.what;
            for (int i = 0; i < c.copied; i++) {
                channel_rec& w = want.channel[c.to + i];
                const uint8_t pad = w.padding;
                w = from.channel[c.src.first + i];
                w.padding = pad;
                // A listing follows its channel: with B3 copied to A0, the listed 521 and 530 make
                // channels 1 and 10 listed. Copied from bank A0 to 1180, channel 5 makes 1185
                // listed.
                const bool listed = is_in_pmr(from, c.src.first + i) != 0;
                EXPECT_EQ(is_in_pmr(c.to + i) != 0, listed) << c.what << " " << c.to + i;
            }
            // The places outside keep their own listing.
            if (c.to > 1 || c.to + c.copied <= 1) {
                EXPECT_NE(is_in_pmr(1), 0) << c.what;
            }
            // The order of the merged list is not checked, only who is in it, so its bytes are
            // taken over before the comparison.
            std::memcpy(want.pmrdata, x10.pmrdata, sizeof want.pmrdata);
        } else {
            EXPECT_EQ(merge_section(from, c.section), 0) << c.what;
            // Copies as many bytes as the target field has, whole arrays included, so each section
            // below is one field or a few of them.
            auto take = [&](auto& field, const auto& src) { std::memcpy(&field, &src, sizeof field); };
            switch (c.section) {
            // The pass list belongs to the PMS ranges and must come over with them.
            case image_section::pms: take(want.pms, from.pms), take(want.pmspass, from.pmspass); break;
            case image_section::bandplan: take(want.bandplan, from.bandplan); break;
            case image_section::links:
                take(want.systembits.mrlink, from.systembits.mrlink);
                take(want.systembits.pmslink, from.systembits.pmslink);
                take(want.linktable, from.linktable);
                break;
            case image_section::system: take(want.systembits, from.systembits); break;
            case image_section::pmr: take(want.pmrdata, from.pmrdata); break;
            case image_section::vfo: take(want.vfo, from.vfo); break;
            case image_section::banner: take(want.bannerdata, from.bannerdata); break;
            case image_section::priority: take(want.prio, from.prio); break;
            case image_section::none: break;
            }
        }
        EXPECT_EQ(std::memcmp(&x10, &want, sizeof x10), 0) << c.what;
        edit_turn_ends(true);
        EXPECT_EQ(raised(), c.marks) << c.what;
    }
}

TEST(ImageMerge, ARangeOrTargetOutsideTheTableChangesNothing)
{
    const radio_image from = random_image(1);
    x10 = random_image(2);
    const radio_image before = x10;
    // A range that ends before it starts, one that passes 1199 and a target past the table are
    // each refused. A range merely too long for its target is cut instead, as in the test above.
    EXPECT_EQ(merge_channels(from, {40, 39}, 0, nullptr), -1);
    EXPECT_EQ(merge_channels(from, {0, 1200}, 0, nullptr), -1);
    EXPECT_EQ(merge_channels(from, {0, 39}, 1200, nullptr), -1);
    EXPECT_EQ(merge_section(from, image_section::none), -1);
    EXPECT_EQ(std::memcmp(&x10, &before, sizeof x10), 0);
}

}  // namespace

namespace {

// Takes from the differences: one channel, one PMS range (with its pass
// list), a part whole, every difference; each against the whole image and
// the change flags.
TEST(ImageTake, RecordsOfTheDifferencesComeOverWhole)
{
    const radio_image from = random_image(3);
    const radio_image mine = random_image(4);
    // The list is made once, before anything is taken, and still holds the lines already dealt
    // with when the last step walks through it.
    const std::vector<image_difference> diffs = image_difference_list(mine, from, "the computer", "B.DAT");
    auto line_of = [&](diff_part part, int index) {
        for (const image_difference& d : diffs)
            if (d.part == part && d.index == index)
                return d;
        // The lambda has to return something, so a missing line fails the test and the first
        // difference stands in.
        ADD_FAILURE() << "no line";
        return diffs[0];
    };

    x10 = mine;
    forget_changes();   // each take runs as the editor's turn runs it: what changed is marked
    const image_difference ch = line_of(diff_part::channel, 17);
    EXPECT_EQ(ch.text.rfind("channel A0:17: ", 0), 0u);
    edit_turn_begins();
    take_record(from, ch.part, ch.index);
    edit_turn_ends(true);
    radio_image want = mine;
    // A merge of channels would keep the target's padding byte; a take makes the record equal to
    // the source.
    want.channel[17] = from.channel[17];   // the whole record, its padding byte too
    EXPECT_EQ(std::memcmp(&x10, &want, sizeof x10), 0);
    EXPECT_EQ(raised(), "chan");

    const image_difference pass = line_of(diff_part::pms, 3);
    edit_turn_begins();
    take_record(from, pass.part, pass.index);
    edit_turn_ends(true);
    want.pms[3] = from.pms[3];
    // The passes of all ranges lie in one array, so those of range 3 start at 3 * PASS_PER_BANK.
    std::memcpy(&want.pmspass[3 * PASS_PER_BANK], &from.pmspass[3 * PASS_PER_BANK], sizeof(pass_rec) * PASS_PER_BANK);
    EXPECT_EQ(std::memcmp(&x10, &want, sizeof x10), 0);
    // The marks are not dropped between takes, so each check lists the earlier ones as well.
    EXPECT_EQ(raised(), "chan pms");

    edit_turn_begins();
    take_part(from, diff_part::bandplan);
    edit_turn_ends(true);
    std::memcpy(want.bandplan, from.bandplan, sizeof want.bandplan);
    EXPECT_EQ(std::memcmp(&x10, &want, sizeof x10), 0);
    EXPECT_EQ(raised(), "chan pms bandplan");

    // Every difference taken: the image is the other side's.
    edit_turn_begins();
    // A part with several differences is copied once for each of them; repeating the copy changes
    // nothing.
    for (const image_difference& d : diffs)
        take_part(from, d.part);
    edit_turn_ends(true);
    EXPECT_EQ(std::memcmp(&x10, &from, sizeof x10), 0);
    EXPECT_EQ(raised(), "vfo pmr prio system chan pms bandplan banner links");
    // With both sides equal there is nothing left to list, which ties the list to the takes: no
    // difference was missed.
    EXPECT_TRUE(image_difference_list(x10, from, "a", "b").empty());
}

}  // namespace
