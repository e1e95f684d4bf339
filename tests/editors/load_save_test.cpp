#include "image/change_record.h"
#include "editors/load_save.h"

#include "base/file_lock.h"
#include "image/data_file.h"
#include "tests/editors/editor_fixture.h"

#include <filesystem>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class load_save_test : public editor_test {
protected:
    // A data file whose channel 0 is 145.5 MHz "SAVED" and whose banner is set.
    static std::string data_file()
    {
        radio_image img{};
        insert_freq(img.channel[0].freq, 14550000);
        img.channel[0].flags = FLAG_INUSE;
        std::memcpy(img.channel[0].label, "SAVED", 5);
        std::memcpy(img.bannerdata, "HELLO", 5);
        return std::string(reinterpret_cast<const char*>(&img), sizeof img);
    }
};

TEST_F(load_save_test, load_reads_the_file_sets_every_flag_and_returns_to_bank_a0)
{
    struct {
        const char* on_disk;
        const char* typed;
    } cases[] = {{"TEST.DAT", "TEST.DAT"}, {"TEST.DAT", "test.dat"}};
    for (auto& c : cases) {
        std::memset(&x10, 0, sizeof x10);
        forget_changes();
        mark_image_saved();
        dir.put(c.on_disk, data_file());
        start();
        keys({"PageDn", "Down"});
        con.push_key("F7");
        con.push_text(c.typed);
        con.push_key("Enter");
        run();
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(image(), data_file());
        EXPECT_EQ(area_changed(area_chan) + area_changed(area_vfo) + area_changed(area_pmr) + area_changed(area_prio) + area_changed(area_system) + area_changed(area_pms) +
                      area_changed(area_bandplan) + area_changed(area_banner) + area_changed(area_linktable),
                  9);
        EXPECT_STREQ(infspc, c.typed);
        EXPECT_EQ(t.bookmark, 0);
        EXPECT_EQ(ch_offset, 0);
        EXPECT_EQ(current(), 1);
        EXPECT_EQ(wtext(62, 1, 5), "SAVED");
        EXPECT_EQ(wtext(2, maxdispy - 6, 5), "HELLO");
        EXPECT_EQ(wtext(24, maxdispy - 6, 12), "    TEST.DAT");
        EXPECT_EQ(num_onscreen, 1);
    }
}

TEST_F(load_save_test, esc_at_the_prompt_changes_nothing_and_keeps_the_bank)
{
    set_channel(45, 14550000);
    start();
    keys({"PageDn", "Down"});
    const std::string img = image();
    con.push_key("F7");
    con.push_text("OTHER");
    con.push_key("Esc");
    run();
    EXPECT_EQ(image(), img);
    EXPECT_STREQ(infspc, "RIR10.DAT");
    EXPECT_EQ(current(), 41);
    EXPECT_EQ(wtext(0, 1, 10), "A1:00 0040");
}

TEST_F(load_save_test, empty_name_opens_the_file_list_and_leaving_it_asks_again)
{
    dir.put("ONLY.DAT", data_file());
    start();
    // Empty name: the list; ESC there: the prompt again; ESC: nothing.
    con.push_key("F7");
    con.push_key("Enter");
    con.push_key("Esc");
    con.push_key("Esc");
    run();
    EXPECT_STREQ(infspc, "RIR10.DAT");
    EXPECT_EQ(freq_of(0), 0u);
    EXPECT_EQ(num_onscreen, 1);

    // Empty name, then ENTER in the list picks its only file.
    con.push_key("F7");
    con.push_key("Enter");
    con.push_key("Enter");
    run();
    EXPECT_STREQ(infspc, "ONLY.DAT");
    EXPECT_EQ(image(), data_file());
}

TEST_F(load_save_test, the_file_list_keys_do_not_reach_the_column_editor)
{
    // F7 is scan code 65, the letter A: the file list reads keys of its own,
    // and the loop must still treat F7 as the key it was.
    std::string file = data_file();
    reinterpret_cast<radio_image*>(file.data())->channel[0].mode = 2;
    dir.put("ONLY.DAT", file);
    start();
    keys({"Right"});
    keys({"F7", "Enter", "Enter"});
    EXPECT_EQ(x10.channel[0].mode, 2);
    EXPECT_EQ(image(), file);
}

TEST_F(load_save_test, load_tells_what_it_did_with_a_missing_short_or_odd_file)
{
    const std::string full = data_file();
    dir.put("SHORT.DAT", full.substr(0, 100));
    dir.put("LONG.DAT", full + std::string(1000, 'x'));
    dir.put("EMPTY.DAT", "");
    ASSERT_EQ(mkfifo(dir.file("PIPE.DAT").c_str(), 0600), 0);
    struct {
        const char* typed;
        const char* line1;
        const char* line2;
        size_t loaded;   // bytes of data_file() in the image afterwards
        const char* data_file;   // the name SAVE writes to afterwards
    } cases[] = {
        {"TYPO.DAT", "TYPO.DAT: no such file; nothing was loaded.", nullptr, 0, "RIR10.DAT"},
        {"short.dat", "short.dat is 100 bytes long, not 25,656.", "The image was filled from its start.", 100,
         "short.dat"},
        {"long.dat", "long.dat is 26,656 bytes long, not 25,656.", "The image was filled from its start.", 25656,
         "long.dat"},
        {"empty.dat", "empty.dat is empty: it holds no image.", "Nothing was loaded.", 0, "RIR10.DAT"},
        // A FIFO would block the read for ever: refused at once.
        {"PIPE.DAT", "PIPE.DAT: it is a FIFO, not a file.", "Nothing was loaded.", 0, "RIR10.DAT"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        std::snprintf(infspc, sizeof infspc, "RIR10.DAT");   // none: start loads nothing
        std::memset(&x10, 0xEE, sizeof x10);
        mark_image_saved();   // nothing at risk: LOAD asks nothing first
        const std::string before = image();
        start();
        con.push_key("F7");
        con.push_text(c.typed);
        EXPECT_THROW(keys({"Enter"}), headless_console::out_of_keys);
        EXPECT_TRUE(on_screen(c.line1));
        if (c.line2) {
            EXPECT_TRUE(on_screen(c.line2));
        }
        EXPECT_TRUE(image() == full.substr(0, c.loaded) + before.substr(c.loaded));
        EXPECT_STREQ(infspc, c.data_file);
        cleanup();
    }
}

// At start a missing data file is the first run and says nothing; one that
// is there but cannot be used is told as LOAD tells it.
TEST_F(load_save_test, start_tells_a_data_file_it_cannot_use)
{
    start();
    EXPECT_EQ(num_onscreen, 1);

    struct {
        std::function<void()> make;
        const char* line1;
    } cases[] = {
        {[&] { ASSERT_EQ(mkfifo(dir.file("RIR10.DAT").c_str(), 0600), 0); }, "RIR10.DAT: it is a FIFO, not a file."},
        {[&] { dir.put("RIR10.DAT", std::string(100, 'x')); }, "RIR10.DAT is 100 bytes long, not 25,656."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line1);
        std::filesystem::remove(dir.file("RIR10.DAT"));
        c.make();
        EXPECT_THROW(start(), headless_console::out_of_keys);
        EXPECT_TRUE(on_screen(c.line1));
        cleanup();
    }
}

TEST_F(load_save_test, save_writes_the_image_and_says_so)
{
    set_channel(7, 14550000, 1, 5, FLAG_INUSE, "KEEP");
    start();
    // F8 never prompts: the message waits for its key.
    EXPECT_THROW(keys({"F8"}), headless_console::out_of_keys);
    EXPECT_TRUE(on_screen("RIR10.DAT written."));
    EXPECT_EQ(read_file(dir.file("RIR10.DAT")), image());
    cleanup();
}

// Another program's change of the data file since it was loaded is not
// saved over without asking, and a run saving it this moment is told.
TEST_F(load_save_test, save_asks_before_it_goes_over_a_change_made_meanwhile)
{
    dir.put("RIR10.DAT", data_file());
    start();
    std::string other = data_file();
    other[300] = 'X';
    dir.put("OTHER.DAT", other);
    std::filesystem::rename(dir.file("OTHER.DAT"), dir.file("RIR10.DAT"));   // as a batch run saves
    EXPECT_THROW(save_file(0), headless_console::out_of_keys);
    EXPECT_TRUE(on_screen("RIR10.DAT was changed by another program"));
    EXPECT_TRUE(on_screen("since it was loaded. Save over it? (Y/N)"));
    cleanup();
    open_window(main_window_def());
    con.push_text("N");
    EXPECT_EQ(save_file(0), -1);
    EXPECT_EQ(read_file(dir.file("RIR10.DAT")), other);
    con.push_text("Y");
    con.push_key("Space");   // the "written." message
    EXPECT_EQ(save_file(0), 0);
    EXPECT_EQ(read_file(dir.file("RIR10.DAT")), image());
    // Saved now: the next save asks nothing.
    con.push_key("Space");
    EXPECT_EQ(save_file(0), 0);

    file_lock held;
    int holder = 0;
    ASSERT_EQ(lock_for_change("RIR10.DAT", held, &holder), 0);
    EXPECT_THROW(save_file(0), headless_console::out_of_keys);
    EXPECT_TRUE(on_screen("RIR10.DAT is being changed by another rir10 (pid " + std::to_string(getpid()) + ")."));
    EXPECT_TRUE(on_screen("Nothing was saved."));
    cleanup();
}

TEST_F(load_save_test, save_as_asks_for_the_name_and_esc_writes_nothing)
{
    start();
    con.push_text("NEW.DAT");
    con.push_key("Enter");
    con.push_key("Space");    // the "written." message
    EXPECT_EQ(save_file(1), 0);
    EXPECT_STREQ(infspc, "NEW.DAT");
    EXPECT_EQ(read_file(dir.file("NEW.DAT")).size(), size_t(IMAGE_SIZE));

    con.push_text("ELSE.DAT");
    con.push_key("Esc");
    EXPECT_EQ(save_file(1), -1);
    EXPECT_STREQ(infspc, "NEW.DAT");
    EXPECT_FALSE(dir.exists("ELSE.DAT"));
    EXPECT_EQ(num_onscreen, 1);
}

TEST_F(load_save_test, the_name_prompt_takes_a_linux_name_of_255_characters)
{
    // The longest name a Linux directory holds, typed with an arrow key in
    // the middle: saved under exactly the name typed, its end in the field.
    const std::string name = std::string(251, 'n') + ".DAT";
    start();
    con.push_text(name.substr(0, 100).c_str());
    con.push_key("Left");
    con.push_text(name.substr(100).c_str());
    con.push_text("MORE");     // past 255: not taken
    con.push_key("Enter");
    con.push_key("Space");     // the "written." message
    EXPECT_EQ(save_file(1), 0);
    EXPECT_EQ(std::string(infspc), name);
    EXPECT_EQ(read_file(dir.file(name)), image());

    con.push_text(name.c_str());
    EXPECT_THROW(save_file(1), headless_console::out_of_keys);
    EXPECT_EQ(wtext(34, 9, 13), "nnnnnnnn.DAT ") << "the field shows the end of the name";
    cleanup();
}

TEST_F(load_save_test, the_name_prompt_saves_under_the_name_it_shows)
{
    // A typed é is code page byte 0x82 on the screen; on disk it would make
    // a name that neither the prompt nor ls shows. It is not taken.
    start();
    con.push_text("caf\x82.DAT");
    con.push_key("Enter");
    con.push_key("Space");
    EXPECT_EQ(save_file(1), 0);
    EXPECT_STREQ(infspc, "caf.DAT");
    EXPECT_EQ(read_file(dir.file("caf.DAT")), image());
    cleanup();
}

TEST_F(load_save_test, a_file_that_cannot_be_written_is_told_and_not_reported_written)
{
    start();
    std::snprintf(infspc, sizeof infspc, "no-such-dir/X.DAT");
    EXPECT_THROW(save_file(0), headless_console::out_of_keys);
    EXPECT_TRUE(on_screen("Can't save no-such-dir/X.DAT: No such file or directory."));
    EXPECT_TRUE(on_screen("Nothing was saved."));
    cleanup();
    open_window(main_window_def());
    con.push_key("Space");
    EXPECT_EQ(save_file(0), -1);
    EXPECT_FALSE(on_screen("written."));
}

TEST_F(load_save_test, written_message_fits_its_line_whatever_the_name)
{
    std::string long_name(200, 'x');
    long_name += "/END.DAT";
    struct {
        std::string name;
        std::string text;
    } cases[] = {
        {"RIR10.DAT", "RIR10.DAT written."},
        {std::string(46, 'a'), std::string(46, 'a') + " written."},
        {std::string(47, 'a'), "..." + std::string(43, 'a') + " written."},
        {long_name, "..." + long_name.substr(long_name.size() - 43) + " written."},
    };
    for (auto& c : cases) {
        char out[56];
        written_message(c.name.c_str(), out, 55);
        EXPECT_EQ(out, c.text) << c.name;
        EXPECT_LE(std::strlen(out), 55u);
    }
}

}  // namespace
