/*
 * Checks the bookkeeping that tells which areas of the global image x10 were changed and which
 * entries differ from the receiver's copy or the saved file. The fixture gives every test a
 * uniform image without marks, an unknown receiver and a saved state equal to the image. The tests
 * then alter x10 directly or report an address range, and read the marks back as a set, so a
 * missing mark and a surplus one both fail.
 */
#include "image/change_record.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <utility>

namespace {

using entry = std::pair<int, int>;   // section, entry

class ChangeRecord : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The fill comes before mark_image_saved, which takes the image as it stands for the
        // file's content. The forget calls drop state left by an earlier test.
        std::memset(&x10, 0x11, sizeof x10);
        forget_changes();
        forget_image_filled();
        forget_receiver();
        mark_image_saved();
    }

    static std::set<int> marked_areas()
    {
        std::set<int> out;
        for (int a = 0; a < NUM_AREAS; a++)
            if (area_changed(image_area(a)))
                out.insert(a);
        return out;
    }
};

// A turn marks exactly the entries whose bytes it changed; one that changes
// bytes and puts them back marks nothing.
TEST_F(ChangeRecord, TurnsMarkTheEntriesTheyChangedAndNothingElse)
{
    const struct {
        const char* name;
        void (*edit)();
        std::set<int> areas;
    } cases[] = {
        {"one channel byte", [] { x10.channel[7].mode ^= 1; }, {area_chan}},
        {"a pass slot", [] { x10.pmspass[999].freq[0] ^= 1; }, {area_pms}},
        {"the banner's last byte", [] { x10.bannerdata[BANNER_SIZE - 1] ^= 1; }, {area_banner}},
        {"the last link entry", [] { x10.linktable[NUM_LINKS - 1].freq[0] ^= 1; }, {area_linktable}},
        {"VFO B and the system", [] { x10.vfo[1].mode ^= 1; x10.systembits.prio ^= 1; }, {area_vfo, area_system}},
        {"changed and put back", [] { x10.prio.mode ^= 1; x10.prio.mode ^= 1; }, {}},
    };
    for (const auto& c : cases) {
        forget_changes();
        // The turn must begin before the edit, so that its end has the old bytes to compare with.
        edit_turn_begins();
        c.edit();
        EXPECT_EQ(edit_turn_ends(true), !c.areas.empty()) << c.name;
        EXPECT_EQ(marked_areas(), c.areas) << c.name;
    }
}

TEST_F(ChangeRecord, SettlingAnAreaClearsItsSectionsAndKeepsTheOthers)
{
    // No byte of x10 changes here: image_changed marks by address and length alone, and one byte
    // inside an entry is enough. The pms and pmspass sections share area_pms, so settling it
    // clears both.
    image_changed(&x10.pms[3], sizeof x10.pms[3]);
    image_changed(&x10.pmspass[40], 1);
    image_changed(&x10.channel[1199].label[7], 1);
    EXPECT_EQ(marked_areas(), (std::set<int>{area_chan, area_pms}));
    settle_area(area_pms);
    EXPECT_EQ(marked_areas(), (std::set<int>{area_chan}));
    // A settled mark still counts as having filled the image.
    settle_area(area_chan);
    EXPECT_TRUE(marked_areas().empty());
    EXPECT_TRUE(image_filled());
}

// An undo marks what it puts back and says so.
TEST_F(ChangeRecord, UndoMarksWhatItPutsBack)
{
    const radio_image before = x10;
    x10.channel[2].freq[1] ^= 4;
    x10.bandplan[9].step ^= 1;
    // Called while x10 still holds the edited bytes; after the assignment the two images would be
    // equal, with no difference left to mark.
    undo_puts_back(before);
    x10 = before;
    EXPECT_EQ(marked_areas(), (std::set<int>{area_chan, area_bandplan}));
    EXPECT_TRUE(touched_by_last_undo(sec_channels, 2));
    EXPECT_TRUE(touched_by_last_undo(sec_bandplan, 9));
    EXPECT_FALSE(touched_by_last_undo(sec_channels, 3));
}

TEST_F(ChangeRecord, TheReceiverAndTheFileAreComparedEntryByEntry)
{
    EXPECT_TRUE(differs_from_receiver(sec_vfo, 0));   // nothing known
    receiver_holds(sec_vfo, 0);
    EXPECT_FALSE(differs_from_receiver(sec_vfo, 0));
    x10.vfo[0].mode ^= 1;
    EXPECT_TRUE(differs_from_receiver(sec_vfo, 0));
    x10.vfo[0].mode ^= 1;
    EXPECT_FALSE(differs_from_receiver(sec_vfo, 0));
    receiver_unsure(sec_vfo, 0);
    EXPECT_TRUE(differs_from_receiver(sec_vfo, 0));

    receiver_holds_image(x10);
    EXPECT_TRUE(receiver_has_sections(1u << sec_channels));
    // A label cut short by a zero byte and the same label padded are one.
    std::memcpy(x10.channel[5].label, "AB\0\0\0\0\0\0", LABEL_SIZE);
    mark_image_saved();
    receiver_holds_image(x10);
    std::memcpy(x10.channel[5].label, "AB      ", LABEL_SIZE);
    // The entry check against the receiver tells the two label forms apart, whereas the section
    // check and the file checks take them as equal until the mode bit is flipped.
    EXPECT_TRUE(differs_from_receiver(sec_channels, 5));
    EXPECT_TRUE(receiver_has_sections(1u << sec_channels));
    EXPECT_FALSE(differs_from_file(sec_channels, 5));
    EXPECT_TRUE(image_saved());
    x10.channel[5].mode ^= 1;
    EXPECT_TRUE(differs_from_file(sec_channels, 5));
    EXPECT_FALSE(differs_from_file(sec_channels, 6));
    EXPECT_FALSE(image_saved());
    EXPECT_FALSE(receiver_has_sections(1u << sec_channels));
    EXPECT_TRUE(receiver_has_sections(1u << sec_vfo));
}

}  // namespace
