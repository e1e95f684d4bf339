// Nothing lost by accident: quitting, LOAD and READ ask first when the edits
// are neither saved nor in the receiver; SAVE AS asks before it replaces a
// file, and says so when it saves nothing.
#include "editors/load_save.h"
#include "editors/unsaved.h"

#include "image/change_record.h"
#include "image/data_file.h"
#include "tests/editors/editor_fixture.h"

#include <filesystem>

namespace {

class unsaved_test : public editor_test {
protected:
    static std::string file_image(uint8_t mode)
    {
        radio_image img{};
        img.channel[0].mode = mode;
        return std::string(reinterpret_cast<const char*>(&img), sizeof img);
    }
    // Compared without printing 25,656 bytes on a failure.
    static bool is_image(const std::string& bytes) { return image() == bytes; }
    // Types the keys and expects the loop to wait for one more (a question).
    void keys_then_wait(std::initializer_list<const char*> names)
    {
        for (const char* n : names)
            con.push_key(n);
        EXPECT_THROW(run(), headless_console::out_of_keys);
    }
    void back_to_main()
    {
        std::snprintf(infspc, sizeof infspc, "RIR10.DAT");
        cleanup();
        open_window(main_window_def());
        start();
    }
};

TEST_F(unsaved_test, quitting_asks_the_other_question_while_edits_would_be_lost)
{
    struct {
        const char* name;
        void (*state)();
        const char* question;
    } const cases[] = {
        {"nothing edited", [] {}, "Are you sure you want to quit? (Y/N)"},
        {"edited", [] { x10.channel[5].mode = 3; }, "Changes not saved. Quit anyway? (Y/N)"},
        {"edited, then saved", [] { x10.channel[5].mode = 3; save_image("RIR10.DAT"); },
         "Are you sure you want to quit? (Y/N)"},
        {"edited, then the receiver got it", [] { x10.channel[5].mode = 3; receiver_holds_image(x10); },
         "Are you sure you want to quit? (Y/N)"},
        {"the receiver got it, then edited again", [] { receiver_holds_image(x10); x10.vfo[0].mode = 1; },
         "Changes not saved. Quit anyway? (Y/N)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::memset(&x10, 0, sizeof x10);
        mark_image_saved();
        forget_receiver();
        std::remove("RIR10.DAT");
        c.state();
        back_to_main();
        keys_then_wait({"ALT-F", "x"});
        EXPECT_TRUE(on_screen(c.question));
        // N stays, Y quits.
        back_to_main();
        keys({"ALT-F", "x", "n"});
        EXPECT_FALSE(quit);
        keys({"ALT-F", "x", "y"});
        EXPECT_TRUE(quit);
        quit = false;
    }
}

TEST_F(unsaved_test, load_and_read_ask_and_n_keeps_the_edits)
{
    dir.put("OTHER.DAT", file_image(4));
    start();
    keys({"Right", "Space"});   // the mode of A0:00 changed
    const std::string edited = image();
    ASSERT_TRUE(changes_at_risk());

    // LOAD: the question comes once the file is there to load; N keeps all.
    con.push_key("F7");
    con.push_text("OTHER.DAT");
    keys_then_wait({"Enter"});
    EXPECT_TRUE(on_screen("Changes not saved. Load anyway? (Y/N)"));
    back_to_main();
    con.push_key("F7");
    con.push_text("OTHER.DAT");
    keys({"Enter", "n"});
    EXPECT_TRUE(is_image(edited));
    EXPECT_STREQ(infspc, "RIR10.DAT");
    // A name with no file behind it loads nothing and asks nothing (it only
    // says so).
    con.push_key("F7");
    con.push_text("NONE.DAT");
    keys({"Enter", "Space"});
    EXPECT_EQ(num_onscreen, 1);
    EXPECT_TRUE(is_image(edited));

    // READ: the question, and after N the transfer's own never comes.
    keys_then_wait({"F9"});
    EXPECT_TRUE(on_screen("Changes not saved. Read anyway? (Y/N)"));
    back_to_main();
    keys({"F9", "n"});
    EXPECT_FALSE(on_screen("Do you want to do this?"));
    EXPECT_TRUE(is_image(edited));
    // The READ menu's letter D has no entry: it reads nothing and asks
    // nothing.
    keys({"ALT-R", "r", "d"});
    EXPECT_FALSE(on_screen("Changes not saved. Read anyway? (Y/N)"));
    EXPECT_TRUE(is_image(edited));

    // Y to LOAD's question loads the file.
    con.push_key("F7");
    con.push_text("OTHER.DAT");
    keys({"Enter", "y"});
    EXPECT_TRUE(is_image(file_image(4)));
    EXPECT_FALSE(changes_at_risk());
}

TEST_F(unsaved_test, save_as_asks_before_replacing_a_file_and_tells_when_nothing_was_saved)
{
    dir.put("KEEP.DAT", "old contents");
    start();
    x10.channel[0].mode = 2;
    // N: the file and the current name stay.
    con.push_text("keep.dat");
    con.push_key("Enter");
    EXPECT_THROW(save_file(1), headless_console::out_of_keys);
    EXPECT_TRUE(on_screen("keep.dat exists."));
    EXPECT_TRUE(on_screen("Replace it? (Y/N)"));
    back_to_main();
    x10.channel[0].mode = 2;
    con.push_text("keep.dat");
    con.push_key("Enter");
    con.push_key("n");
    EXPECT_EQ(save_file(1), -1);
    EXPECT_EQ(read_file(dir.file("KEEP.DAT")), "old contents");
    EXPECT_STREQ(infspc, "RIR10.DAT");
    // Y: replaced, under the name it was found by.
    con.push_text("keep.dat");
    for (const char* k : {"Enter", "y", "Space"})
        con.push_key(k);
    EXPECT_EQ(save_file(1), 0);
    EXPECT_TRUE(is_image(read_file(dir.file("KEEP.DAT"))));
    EXPECT_FALSE(changes_at_risk());

    // An empty name, or one of blanks only, saves nothing, and says so.
    for (const char* typed : {"", "   "}) {
        SCOPED_TRACE(std::string("typed '") + typed + "'");
        con.push_text(typed);
        con.push_key("Enter");
        EXPECT_THROW(save_file(1), headless_console::out_of_keys);
        EXPECT_TRUE(on_screen("Nothing was saved: no file name was given."));
        back_to_main();
        con.push_text(typed);
        con.push_key("Enter");
        con.push_key("Space");
        EXPECT_EQ(save_file(1), -1);
        EXPECT_STREQ(infspc, "RIR10.DAT");
    }
    EXPECT_FALSE(std::filesystem::exists(dir.file("   ")));
}

}  // namespace
