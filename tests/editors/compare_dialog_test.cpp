// FILE, COMPARE: a data file from the file list set beside the image, the
// differences in a window that scrolls.
#include "editors/compare_dialog.h"

#include "image/codecs.h"
#include "tests/editors/editor_fixture.h"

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

}  // namespace
