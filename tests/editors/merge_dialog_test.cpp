// FILE, MERGE: channels or a section of another data file taken into the
// image, asking before channels in use are overwritten or a range is cut at
// C9:39; each merge one undo step.
#include "editors/merge_dialog.h"

#include "image/codecs.h"
#include "listops/pmr_list.h"
#include "tests/editors/editor_fixture.h"

#include <cstring>

namespace {

class merge_dialog_test : public editor_test {
protected:
    // OTHER.DAT: the image with bank B3 in use, B3:02 in the PMR list, and
    // other PMS ranges.
    radio_image other_file()
    {
        radio_image img = x10;
        for (int c = 520; c < 560; c++) {
            insert_freq(img.channel[c].freq, 14500000 + 1250 * uint32_t(c));
            img.channel[c].flags = FLAG_INUSE;
            std::memcpy(img.channel[c].label, "OTHER   ", LABEL_SIZE);
        }
        img.pmrdata[NUM_PMR] = pmr_entry{{0x13, 2}};
        img.pmrdata[0].bank[0] = img.pmrdata[0].bank[1] = 1;
        std::memset(img.pms, 0x5A, sizeof img.pms);
        dir.put("OTHER.DAT", std::string(reinterpret_cast<const char*>(&img), sizeof img));
        return img;
    }
    void merge(const char* what, const char* to, std::initializer_list<const char*> answers)
    {
        con.push_key("ALT-F");
        con.push_key("m");
        con.push_text("OTHER.DAT");
        con.push_key("Enter");
        con.push_text(what);
        con.push_key("Enter");
        if (to) {
            con.push_text(to);
            con.push_key("Enter");
        }
        for (const char* a : answers)
            con.push_key(a);
        run();
    }
};

TEST_F(merge_dialog_test, a_bank_overwrites_after_asking_and_is_one_undo_step)
{
    pmr_unused();
    set_channel(3, 14550000, 2, 5, FLAG_INUSE, "MINE");
    const radio_image before = x10;
    const radio_image other = other_file();
    start();
    merge("B3", "A0:00", {"n"});
    EXPECT_EQ(std::memcmp(&x10, &before, sizeof x10), 0);   // N: nothing

    merge("b3", "a0", {"y"});
    for (int i = 0; i < 40; i++) {
        EXPECT_EQ(std::memcmp(x10.channel[i].freq, other.channel[520 + i].freq, 4), 0) << i;
        EXPECT_EQ(label_of(i), "OTHER   ") << i;
        EXPECT_EQ(x10.channel[i].padding, before.channel[i].padding) << i;
    }
    EXPECT_NE(is_in_pmr(2), 0);   // listed as its source was
    EXPECT_EQ(is_in_pmr(522), 0);
    for (int c = 40; c < NUM_CHANNELS; c++)
        EXPECT_EQ(std::memcmp(&x10.channel[c], &before.channel[c], sizeof(channel_rec)), 0) << c;

    keys({"ALT-U"});
    EXPECT_EQ(std::memcmp(&x10, &before, sizeof x10), 0);
}

TEST_F(merge_dialog_test, a_range_past_c9_39_is_cut_after_asking_and_a_section_comes_whole)
{
    pmr_unused();
    const radio_image before = x10;
    const radio_image other = other_file();
    start();
    EXPECT_THROW(merge("B3", "C9:30", {}), headless_console::out_of_keys);
    EXPECT_TRUE(on_screen("40 channels from C9:30 run past C9:39: 10 fit."));
    cleanup();
    open_window(main_window_def());
    start();
    merge("B3", "C9:30", {"y"});
    for (int i = 0; i < 10; i++)
        EXPECT_EQ(std::memcmp(x10.channel[1190 + i].freq, other.channel[520 + i].freq, 4), 0) << i;
    for (int c = 0; c < 1190; c++)
        EXPECT_EQ(std::memcmp(&x10.channel[c], &before.channel[c], sizeof(channel_rec)), 0) << c;

    merge("PMS", nullptr, {"y"});
    EXPECT_EQ(std::memcmp(x10.pms, other.pms, sizeof x10.pms), 0);

    // A range that is none: said with the right forms, nothing changed.
    const radio_image now = x10;
    con.push_key("ALT-F");
    con.push_key("m");
    con.push_text("OTHER.DAT");
    con.push_key("Enter");
    con.push_text("B3-B1");
    con.push_key("Enter");
    EXPECT_THROW(run(), headless_console::out_of_keys);
    EXPECT_TRUE(on_screen("ends before it starts"));
    EXPECT_EQ(std::memcmp(&x10, &now, sizeof x10), 0);
}

}  // namespace
