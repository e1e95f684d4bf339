// FILE, COMPARE: a data file from the file list set beside the image, the
// differences in a window that scrolls.
#include "editors/compare_dialog.h"

#include "clone/record_transfer.h"
#include "image/change_record.h"
#include "image/codecs.h"
#include "listops/image_merge.h"
#include "tests/editors/editor_fixture.h"

#include <cstring>
#include <filesystem>

namespace {

class compare_dialog_test : public editor_test {
protected:
    void keys_then_wait(std::initializer_list<const char*> names)
    {
        for (const char* n : names)
            con.push_key(n);
        EXPECT_THROW(run(), headless_console::out_of_keys);
    }
    void back_to_main()
    {
        cleanup();
        open_window(main_window_def());
        start();
    }
    // A data file like the image but with count channels from A0:00 on in use.
    void other_file(int count)
    {
        radio_image img = x10;
        for (int c = 0; c < count; c++) {
            insert_freq(img.channel[c].freq, 14500000 + 1250 * uint32_t(c));
            img.channel[c].flags |= FLAG_INUSE;
        }
        dir.put("OTHER.DAT", std::string(reinterpret_cast<const char*>(&img), sizeof img));
    }
};

TEST_F(compare_dialog_test, lists_what_differs_and_keeps_the_data_file_name)
{
    other_file(1);
    start();
    keys_then_wait({"ALT-F", "c", "Enter", "Enter"});   // COMPARE, no name: the only file in the list
    EXPECT_TRUE(on_screen("DIFFERENCES"));
    EXPECT_TRUE(on_screen("1 record differs between the computer and OTHER.DAT:"));
    EXPECT_TRUE(on_screen("channel A0:00: frequency empty in the computer, 145.0000 in OTHER.DAT"));
    back_to_main();
    keys({"ALT-F", "c", "Enter", "Enter", "Esc"});
    EXPECT_EQ(num_onscreen, 1);
    EXPECT_STREQ(infspc, "RIR10.DAT");

    // A name typed, a backup's in its folder: the same contents, said in one line.
    std::filesystem::create_directory(dir.file("backups"));
    dir.put("backups/SAME.DAT", image());
    con.push_key("ALT-F");
    con.push_key("c");
    con.push_text("backups/SAME.DAT");
    keys_then_wait({"Enter"});
    EXPECT_TRUE(on_screen("backups/SAME.DAT holds the same as the computer."));

    // A name too long for the title's row shows its end there.
    back_to_main();
    radio_image img = x10;
    img.channel[0].flags ^= FLAG_INUSE;
    dir.put("backups/RIR10-20261222-110136-write-12.DAT",
            std::string(reinterpret_cast<const char*>(&img), sizeof img));
    con.push_key("ALT-F");
    con.push_key("c");
    con.push_text("backups/RIR10-20261222-110136-write-12.DAT");
    keys_then_wait({"Enter"});
    EXPECT_TRUE(on_screen("1 record differs between the computer and ..."));
    EXPECT_TRUE(on_screen("-110136-write-12.DAT:"));
    EXPECT_FALSE(on_screen("between the computer and backups/"));
}

TEST_F(compare_dialog_test, the_list_scrolls_a_page_and_to_its_end)
{
    other_file(40);
    start();
    keys_then_wait({"ALT-F", "c", "Enter", "Enter"});
    EXPECT_TRUE(on_screen("40 records differ between the computer and OTHER.DAT:"));
    EXPECT_TRUE(on_screen("channel A0:00: "));
    EXPECT_FALSE(on_screen("channel A0:39: "));
    back_to_main();
    keys_then_wait({"ALT-F", "c", "Enter", "Enter", "PageDn"});
    EXPECT_FALSE(on_screen("channel A0:00: "));
    EXPECT_TRUE(on_screen("channel A0:17: "));
    back_to_main();
    keys_then_wait({"ALT-F", "c", "Enter", "Enter", "End"});
    EXPECT_TRUE(on_screen("channel A0:39: frequency empty in the computer, 145.4875 in OTHER.DAT"));
    back_to_main();
    keys_then_wait({"ALT-F", "c", "Enter", "Enter", "End", "Home"});
    EXPECT_TRUE(on_screen("channel A0:00: "));
    for (const char* help : {"F1", "ALT-K"}) {
        back_to_main();
        keys_then_wait({"ALT-F", "c", "Enter", "Enter", help});
        EXPECT_TRUE(on_screen("ENTER also leaves.")) << help;
    }
}

// T takes the line's record from the other file, A every difference of its
// part; the lines show as taken, each take is an undo step of its own.
TEST_F(compare_dialog_test, t_and_a_take_the_other_files_records_one_undo_step_each)
{
    const radio_image before = x10;
    other_file(3);
    radio_image other = x10;
    for (int c = 0; c < 3; c++) {
        insert_freq(other.channel[c].freq, 14500000 + 1250 * uint32_t(c));
        other.channel[c].flags |= FLAG_INUSE;
    }
    std::memset(other.bannerdata, 'B', BANNER_SIZE);
    dir.put("OTHER.DAT", std::string(reinterpret_cast<const char*>(&other), sizeof other));
    start();
    keys_then_wait({"ALT-F", "c", "Enter", "Enter", "Down", "t"});
    EXPECT_TRUE(on_screen("[taken] channel A0:01: frequency empty in the computer"));
    EXPECT_TRUE(on_screen(" channel A0:00: frequency"));
    EXPECT_FALSE(on_screen("[taken] channel A0:00"));
    EXPECT_TRUE(on_screen("T takes the record, A its section"));

    back_to_main();
    x10 = before;
    keys({"ALT-F", "c", "Enter", "Enter", "Down", "t", "a", "End", "t", "Esc"});
    EXPECT_EQ(std::memcmp(&x10, &other, sizeof x10), 0);
    keys({"ALT-U"});   // the banner back
    EXPECT_EQ(std::memcmp(x10.bannerdata, before.bannerdata, BANNER_SIZE), 0);
    EXPECT_EQ(std::memcmp(x10.channel, other.channel, sizeof x10.channel), 0);
    keys({"ALT-U"});   // A0:00 and A0:02 back
    EXPECT_EQ(std::memcmp(&x10.channel[0], &before.channel[0], sizeof(channel_rec)), 0);
    EXPECT_EQ(std::memcmp(&x10.channel[1], &other.channel[1], sizeof(channel_rec)), 0);
    keys({"ALT-U"});
    EXPECT_EQ(std::memcmp(&x10, &before, sizeof x10), 0);
}

// A record taken from what the receiver holds equals it: the fast write's
// changed records are the others alone.
TEST_F(compare_dialog_test, a_record_taken_from_the_receiver_is_no_longer_changed)
{
    radio_image receiver = x10;
    for (int c = 5; c < 8; c++) {
        insert_freq(receiver.channel[c].freq, 14500000 + 1250 * uint32_t(c));
        receiver.channel[c].flags |= FLAG_INUSE;
    }
    receiver_holds_image(receiver);
    EXPECT_EQ(changed_records(section_bit(sec_channels)), 3);
    take_record(receiver, diff_part::channel, 6);
    EXPECT_EQ(changed_records(section_bit(sec_channels)), 2);
    EXPECT_FALSE(record_changed(sec_channels, 6));
    take_part(receiver, diff_part::channel);
    EXPECT_EQ(changed_records(section_bit(sec_channels)), 0);
    forget_receiver();
}

}  // namespace
