// The hot keys that open dialogs, menus and transfers, from the channel
// screen; the radio ones against the simulated receiver on a pseudo-terminal.
#include "image/change_record.h"
#include "image/data_file.h"
#include "editors/hot_keys.h"

#include <vector>

#include "serial/uart.h"
#include "sim/sim_pty.h"
#include "tests/editors/editor_fixture.h"
#include "tests/support/fake_root.h"
#include "tests/support/forty_channels.h"

namespace {

class hot_keys_test : public editor_test {
protected:
    void SetUp() override
    {
        editor_test::SetUp();
        pmr_unused();
        mark_image_saved();   // the image to start from, as if loaded
        // Every COM slot on a device that does not exist: nothing real opens.
        for (int i = 0; i < NUM_COMSLOTS; i++)
            std::snprintf(com_device[i], sizeof com_device[i], "/nonexistent/rir10-com%d", i + 1);
    }
    void TearDown() override
    {
        closeport();
        editor_test::TearDown();
    }

    // Types the keys; the last dialog is still waiting when they run out.
    void keys_then_wait(std::initializer_list<const char*> names)
    {
        for (const char* n : names)
            con.push_key(n);
        EXPECT_THROW(run(), headless_console::out_of_keys);
    }
};

TEST_F(hot_keys_test, section_keys_open_their_window_and_esc_closes_it)
{
    struct {
        const char* key;
        const char* header;
    } cases[] = {{"F3", "RADIO SET DATA"}, {"F5", "PMS DATA"}, {"F6", "BANDPLAN"}};
    x10.pms[3].lastpointer = 7;
    // Bandplan edges that rise: leaving asks nothing.
    for (int i = 0; i < NUM_BANDPLAN; i++)
        insert_freq(x10.bandplan[i].lowfreq, uint32_t(10000 + i));
    for (auto& c : cases) {
        start();
        keys({"Down"});
        const std::string before = snapshot();
        keys_then_wait({c.key});
        EXPECT_TRUE(on_screen(c.header)) << c.key;
        cleanup();
        open_window(main_window_def());
        start();
        keys({"Down"});
        keys({c.key, "Esc"});
        EXPECT_EQ(num_onscreen, 1) << c.key;
        EXPECT_EQ(current(), 1) << c.key;
    }
    EXPECT_EQ(wtext(23, maxdispy - 2, 4), "0007");
}

TEST_F(hot_keys_test, file_menu_exit_asks_and_only_yes_quits)
{
    start();
    keys({"ALT-F", "x", "n"});
    EXPECT_FALSE(quit);
    EXPECT_EQ(t.retval, 0);
    keys({"ALT-F", "Esc"});
    EXPECT_FALSE(quit);
    EXPECT_EQ(t.retval, 0);
    keys({"ALT-R", "Esc", "ALT-E", "Esc"});
    EXPECT_FALSE(quit);
    keys({"ALT-F", "x", "Y"});
    EXPECT_TRUE(quit);
}

TEST_F(hot_keys_test, the_load_entry_returns_to_bank_a0)
{
    set_channel(0, 14550000, 1, 5, FLAG_INUSE, "FIRST");
    start();
    keys({"PageDn", "PageDn", "Down"});
    keys({"ALT-F", "l", "Esc"});        // LOAD, then ESC at its prompt
    EXPECT_EQ(t.bookmark, 0);
    EXPECT_EQ(wtext(0, 1, 10), "A0:00 0000");
    EXPECT_EQ(wtext(62, 1, 5), "FIRST");
    EXPECT_EQ(current(), ch_offset + 1);
}

TEST_F(hot_keys_test, shift_ctrl_alt_e_exports_the_sort_range)
{
    set_channel(0, 14550000, 1, 5, FLAG_INUSE, "ONE");
    set_channel(1, 43300000, 2, 9, FLAG_INUSE, "TWO");
    set_channel(2, 43300000, 2, 9, FLAG_INUSE, "THREE");
    start();
    keys({"Down", "ALT-B"});            // the range is 0..1
    keys({"SHIFT-CTRL-ALT-E", "Enter", "Space"});   // ENTER: rir10's own lines
    std::string csv = read_file(dir.file("export.csv"));
    EXPECT_NE(csv.find("ONE"), std::string::npos);
    EXPECT_NE(csv.find("TWO"), std::string::npos);
    EXPECT_EQ(csv.find("THREE"), std::string::npos);
    EXPECT_EQ(num_onscreen, 1);
    // ALT-E alone is the EDIT menu, which writes nothing.
    std::remove(dir.file("export.csv").c_str());
    keys({"ALT-E", "Esc"});
    EXPECT_FALSE(dir.exists("export.csv"));
}

TEST_F(hot_keys_test, shift_ctrl_alt_i_imports_and_redraws_the_table)
{
    dir.put("IMPORT.CSV", "header line\n3,x,446.00625,x,x,x,PMR1,\n");
    start();
    keys({"SHIFT-CTRL-ALT-I", "Enter", "Space"});
    EXPECT_EQ(freq_of(2), 44600625u);
    EXPECT_EQ(label_of(2).substr(0, 4), "PMR1");
    EXPECT_EQ(wtext(62, 3, 4), "PMR1");
    EXPECT_EQ(wtext(1, maxdispy - 2, 4), "0001");
    EXPECT_EQ(area_changed(area_chan), 1);
    EXPECT_EQ(num_onscreen, 1);
}

// The done-when of the common format in the editor: a list of 40 channels
// from a channel-list program, placed from [CSVFIRST], drawn at once.
TEST_F(hot_keys_test, shift_ctrl_alt_i_imports_a_forty_channel_list)
{
    dir.put("IMPORT.CSV", forty_channel_csv());
    csvfirst = 40;
    start();
    keys({"SHIFT-CTRL-ALT-I", "Enter", "l", "Space"});
    csvfirst = 0;
    const std::vector<forty_row> rows = forty_rows();
    for (int i = 0; i < 40; i++) {
        EXPECT_EQ(freq_of(40 + i), rows[size_t(i)].freq) << i;
        EXPECT_EQ(label_of(40 + i), rows[size_t(i)].label) << i;
        EXPECT_EQ(x10.channel[40 + i].mode, rows[size_t(i)].mode) << i;
        EXPECT_EQ(x10.channel[40 + i].step, rows[size_t(i)].step) << i;
    }
    EXPECT_EQ(freq_of(39), 0u);
    EXPECT_EQ(wtext(1, maxdispy - 2, 4), "0040");   // channels in use, drawn again
    EXPECT_EQ(area_changed(area_chan), 1);
    EXPECT_EQ(num_onscreen, 1);
}

// A bookmark file under a name of its own, placed from the cursor after
// the summary is confirmed; N leaves the image as it was.
TEST_F(hot_keys_test, shift_ctrl_alt_i_places_another_programs_list_from_the_cursor)
{
    dir.put("bm", "# Tag name ; color\nUntagged ; #c0c0c0\n\n# Frequency ; Name ; Modulation ; Bandwidth ; Tags\n"
                  "  198000; Longwave; AM; 9000; Untagged\n 100000000; IQ; Raw I/Q; 1; Untagged\n"
                  "  446006250; PMR; Narrow FM; 12500; Untagged\n");
    start();
    const std::string before = headless_screen_test::text(0, 13, 80);
    keys({"Down", "Down", "SHIFT-CTRL-ALT-I", "b", "m", "Enter", "c", "n"});
    EXPECT_EQ(headless_screen_test::text(0, 13, 80), before) << "the prompt's help leaves nothing behind";
    EXPECT_EQ(freq_of(2), 0u);
    keys_then_wait({"SHIFT-CTRL-ALT-I", "b", "m", "Enter", "c"});
    EXPECT_TRUE(on_screen("2 channels, A0:02 - A0:03.")) << "the summary before Y";
    EXPECT_TRUE(on_screen("1 row not taken: a mode the receiver lacks"));
    EXPECT_EQ(freq_of(2), 0u);
    cleanup();
    open_window(main_window_def());
    start();
    keys({"Down", "Down", "SHIFT-CTRL-ALT-I", "b", "m", "Enter", "c", "y", "Space"});
    EXPECT_EQ(freq_of(2), 19800u);
    EXPECT_EQ(label_of(2), "Longwave");
    EXPECT_EQ(freq_of(3), 44600625u);
    EXPECT_EQ(x10.channel[3].mode, 2);
    EXPECT_EQ(area_changed(area_chan), 1);
    EXPECT_EQ(num_onscreen, 1);
}

// A schedule asks the hour first: what is on the air then comes in, the
// rest is left out; a time that is none changes nothing.
TEST_F(hot_keys_test, shift_ctrl_alt_i_keeps_the_schedules_rows_of_an_hour)
{
    dir.put("sw", "kHz:75;Time(UTC):93;Days:59;ITU:49;Station:201;Lng:49;Target:62;Remarks:135;P:35;Start:60;Stop:60;\n"
                  "5950;0000-0100;;USA;Night;E;NAm;;1;;\n6005;1600-1700;;D;Afternoon;G;Eu;;1;;\n"
                  "7365;2300-0100;;USA;Late;E;NAm;;1;;\n");
    start();
    keys({"SHIFT-CTRL-ALT-I", "s", "w", "Enter", "2", "5", "0", "0", "Enter", "Space"});
    EXPECT_EQ(freq_of(0), 0u) << "25:00 is no time";
    keys({"SHIFT-CTRL-ALT-I", "s", "w", "Enter", "0", "0", "3", "0", "Enter", "a", "y", "Space"});
    EXPECT_EQ(label_of(0), "Night   ");
    EXPECT_EQ(label_of(1), "Late    ");
    EXPECT_EQ(freq_of(2), 0u);
    EXPECT_EQ(num_onscreen, 1);
}

TEST_F(hot_keys_test, alt_i_alone_shows_the_program_information)
{
    start();
    keys_then_wait({"ALT-I", "Space"});
    EXPECT_TRUE(on_screen("RIR10 Data File: RIR10.DAT"));
}

TEST_F(hot_keys_test, shift_ctrl_alt_f_is_the_factory_reset_and_alt_f_the_file_menu)
{
    start();
    keys_then_wait({"SHIFT-CTRL-ALT-F"});
    EXPECT_TRUE(on_screen("WARNING") || on_screen("FACTORY RESET"));
    EXPECT_FALSE(on_screen(" LOAD "));
    cleanup();
    open_window(main_window_def());
    start();
    keys_then_wait({"ALT-F"});
    EXPECT_TRUE(on_screen(" LOAD "));
}

TEST_F(hot_keys_test, f2_opens_the_port_chooser)
{
    start();
    keys_then_wait({"F2"});
    EXPECT_TRUE(on_screen(" COM1: "));
}

// An adapter picked in the chooser is on the interface status line at once.
TEST_F(hot_keys_test, an_adapter_picked_with_f2_shows_on_the_status_line)
{
    fake_sysroot root;
    test_pty a, b;
    root.adapter(a.path, "ttyUSB0", "usb-A-port0");
    root.adapter(b.path, "ttyUSB1", "usb-B-port0");
    start();
    keys({"F2", "6"});
    EXPECT_TRUE(on_screen("Idle  COM2 is " + b.kernel_name()));
    EXPECT_STREQ(com_device[1], "/dev/serial/by-id/usb-B-port0");
}

class radio_keys_test : public hot_keys_test {
protected:
    sim_server sim;

    void SetUp() override
    {
        hot_keys_test::SetUp();
        std::string error;
        ASSERT_TRUE(sim.start(&error)) << error;
        std::snprintf(com_device[portnum], sizeof com_device[portnum], "%s", sim.path().c_str());
        initport(portnum);
        rddelayfactor = 0;
        wrdelayfactor = 0;
    }

    // Back to the channel screen alone, as after a key wait a test ended.
    void restart()
    {
        cleanup();
        open_window(main_window_def());
        start();
    }

    static std::string screen_text()
    {
        std::string s;
        for (int y = 0; y <= maxdispy; y++)
            s += headless_screen_test::text(0, y, SCREEN_COLS) + "\n";
        return s;
    }
};

TEST_F(radio_keys_test, f9_reads_the_receiver_and_the_table_shows_what_was_read)
{
    char label[LABEL_SIZE + 1] = {};
    sim.locked([&](sim_receiver& r) {
        const channel_rec* ch = reinterpret_cast<const channel_rec*>(r.mem + 252);
        std::memcpy(label, ch[0].label, LABEL_SIZE);
    });
    set_channel(0, 14550000, 1, 5, FLAG_INUSE, "MINE");
    mark_image_saved();   // as if loaded: nothing at risk
    start();
    mark_area(area_chan);
    keys({"F9", "y"});
    EXPECT_EQ(std::memcmp(x10.channel[0].label, label, LABEL_SIZE), 0);
    char shown[LABEL_SIZE + 1] = {};
    strncpypad(shown, label, LABEL_SIZE);
    EXPECT_EQ(wtext(62, 1, 8), shown);
    EXPECT_EQ(area_changed(area_chan), 0);
    EXPECT_EQ(num_onscreen, 1);
    EXPECT_EQ(wtext(22, maxdispy - 4, 22), "Interface Status: Idle");
}

TEST_F(radio_keys_test, verify_reads_the_receiver_back_and_lists_what_differs)
{
    start();
    keys({"F9", "y"});
    const std::string read = image();
    // RADIO, VERIFY: the receiver holds what was read.
    keys_then_wait({"ALT-R", "v", "y"});
    EXPECT_TRUE(on_screen("2,426 records read back: the DJ-X10 holds the image.")) << screen_text();
    restart();
    // The receiver's banner changed behind the computer's back.
    sim.locked([](sim_receiver& r) { r.mem[25492] ^= 0x01; });
    keys_then_wait({"ALT-R", "v", "y"});
    EXPECT_TRUE(on_screen("1 record differs between the computer and the DJ-X10:")) << screen_text();
    EXPECT_TRUE(on_screen("banner: text ")) << screen_text();
    restart();
    keys({"ALT-R", "v", "y", "Esc"});
    EXPECT_EQ(num_onscreen, 1);
    EXPECT_TRUE(image() == read) << "the image is left as it was";
}

TEST_F(radio_keys_test, after_a_read_quitting_asks_the_usual_question)
{
    dir.put("RIR10.DAT", std::string(IMAGE_SIZE, '\x11'));
    start();
    keys({"F9", "y"});
    keys_then_wait({"ALT-F", "x"});
    EXPECT_TRUE(on_screen("Are you sure you want to quit? (Y/N)")) << screen_text();
}

TEST_F(radio_keys_test, with_verify_on_a_write_reads_back_what_it_wrote)
{
    start();
    keys({"F9", "y"});
    verifywrite = 1;
    fastclone = 1;
    keys({"Right", "Space"});   // the mode of A0:00
    keys_then_wait({"F10", "y", "Esc"});
    EXPECT_TRUE(on_screen("1 record read back: the DJ-X10 holds the image.")) << screen_text();
    restart();
    keys({"Right", "Space", "F10", "y", "Esc", "Esc"});
    EXPECT_EQ(num_onscreen, 1);
}

TEST_F(radio_keys_test, a_read_from_the_radio_menu_redraws_the_bank_in_view)
{
    char label[LABEL_SIZE + 1] = {};
    sim.locked([&](sim_receiver& r) {
        const channel_rec* ch = reinterpret_cast<const channel_rec*>(r.mem + 252);
        std::memcpy(label, ch[40].label, LABEL_SIZE);
    });
    set_channel(40, 14550000, 1, 5, FLAG_INUSE, "LOCAL");
    mark_image_saved();
    start();
    keys({"PageDn"});
    ASSERT_EQ(wtext(62, 1, 5), "LOCAL");
    keys({"ALT-R", "Enter", "Enter", "y"});    // RADIO, READ FROM RADIO, READ ALL
    char shown[LABEL_SIZE + 1] = {};
    strncpypad(shown, label, LABEL_SIZE);
    ASSERT_STRNE(shown, "LOCAL   ");
    EXPECT_EQ(t.bookmark, 40);
    EXPECT_EQ(wtext(0, 1, 10), "A1:00 0040");
    EXPECT_EQ(wtext(62, 1, 8), shown);
    EXPECT_EQ(num_onscreen, 1);
}

TEST_F(radio_keys_test, f10_writes_the_edited_channel_into_the_receiver_and_says_so)
{
    start();
    text("145.525");
    keys_then_wait({"F10", "y"});   // waits in the message after the write
    EXPECT_TRUE(on_screen(" 2,426 records written to the DJ-X10. ")) << screen_text();
    uint32_t in_receiver = 0;
    sim.locked([&](sim_receiver& r) {
        const channel_rec* ch = reinterpret_cast<const channel_rec*>(r.mem + 252);
        in_receiver = get_long_freq(ch[0].freq);
    });
    EXPECT_EQ(in_receiver, 14552500u);
}

TEST_F(radio_keys_test, keys_typed_during_a_transfer_are_dropped_when_it_ends)
{
    // A Space and a digit typed while the transfer runs would clear or
    // change channel A0:00 once it is over; a message after it would be
    // closed unread.
    for (bool writing : {false, true}) {
        SCOPED_TRACE(writing ? "write" : "read");
        set_channel(0, 14550000, 1, 5, FLAG_INUSE, "MINE");
        mark_image_saved();   // as if loaded: the read asks nothing first
        start();
        con.push_key(writing ? "F10" : "F9");
        con.push_key("y");
        for (const char* k : {"Space", "5", "Enter"})
            con.push_typed_ahead(k);
        if (writing)
            con.push_key("Esc");       // the "records written" message, seen
        run();
        EXPECT_EQ(con.keys_left(), 0u);
        EXPECT_GE(con.discards, 1);
        EXPECT_NE(x10.channel[0].flags & FLAG_INUSE, 0) << "channel A0:00 was cleared";
        EXPECT_EQ(num_onscreen, 1);
    }
}

TEST_F(radio_keys_test, writing_an_image_nothing_filled_asks_twice)
{
    uint8_t before[IMAGE_SIZE];
    sim.locked([&](sim_receiver& r) { std::memcpy(before, r.mem, IMAGE_SIZE); });
    auto receiver_unchanged = [&] {
        bool same = false;
        sim.locked([&](sim_receiver& r) { same = std::memcmp(before, r.mem, IMAGE_SIZE) == 0; });
        return same;
    };
    // F10, WRITE ALL and a single area: the question says so, a Y asks
    // again, and N there sends nothing.
    const std::vector<std::vector<const char*>> ways = {
        {"F10"}, {"ALT-R", "Down", "Enter", "Enter"}, {"ALT-R", "Down", "Enter", "Down", "Enter"}};
    for (const auto& way : ways) {
        SCOPED_TRACE(way.front() + std::to_string(way.size()));
        restart();
        for (const char* k : way)
            con.push_key(k);
        keys_then_wait({});
        EXPECT_TRUE(on_screen("The image is EMPTY: every byte of it is zero.")) << screen_text();
        EXPECT_TRUE(on_screen("Do you want to do this? (Y/N)"));

        restart();
        for (const char* k : way)
            con.push_key(k);
        keys_then_wait({"y"});
        EXPECT_TRUE(on_screen("*** THE COMPUTER'S IMAGE IS EMPTY ***")) << screen_text();
        EXPECT_TRUE(on_screen("Writing it erases the channels, the bandplan and the"));
        EXPECT_TRUE(on_screen("Write the empty image anyway? (Y/N)"));

        restart();
        for (const char* k : way)
            con.push_key(k);
        keys({"y", "n"});
        EXPECT_EQ(num_onscreen, 1);
        EXPECT_TRUE(receiver_unchanged());
    }
    // A loaded file of zero bytes is as empty.
    dir.put("ZERO.DAT", std::string(IMAGE_SIZE, '\0'));
    restart();
    con.push_key("F7");
    con.push_text("ZERO.DAT");
    keys({"Enter"});
    ASSERT_TRUE(image_filled());
    keys_then_wait({"F10"});
    EXPECT_TRUE(on_screen("The image is EMPTY: every byte of it is zero.")) << screen_text();

    // Y twice writes it.
    restart();
    keys({"F10", "y", "y", "Esc"});
    EXPECT_EQ(num_onscreen, 1);
    EXPECT_FALSE(receiver_unchanged());
}

TEST_F(radio_keys_test, a_filled_image_is_asked_about_once)
{
    // Read, loaded or edited: one question, as always; an edited image also
    // once it was written and its change flags are clear.
    std::string file(IMAGE_SIZE, '\0');
    file[252 + 4] = 1;
    dir.put("OTHER.DAT", file);
    struct {
        const char* how;
        std::vector<const char*> keys;
    } cases[] = {
        {"edited", {"1", "4", "5", "Enter"}},
        {"loaded", {"F7", "O", "T", "H", "E", "R", ".", "D", "A", "T", "Enter"}},
        {"read", {"F9", "y"}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.how);
        std::memset(&x10, 0, sizeof x10);
        forget_changes();
        forget_image_filled();
        mark_image_saved();
        restart();
        for (const char* k : c.keys)
            con.push_key(k);
        run();
        // The edit goes to the receiver first; the flags it set are clear.
        const bool written = std::string(c.how) == "edited";
        if (written) {
            keys({"F10", "y", "Esc"});
            EXPECT_EQ(area_changed(area_chan), 0);
        }
        keys_then_wait({"F10"});
        EXPECT_FALSE(on_screen("EMPTY")) << screen_text();
        EXPECT_TRUE(on_screen("Do you want to do this? (Y/N)"));
    }
}

}  // namespace
