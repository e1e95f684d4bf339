// The start-up and shutdown of a screen run on a headless console: the
// command-line words, the configuration file's moment, the line mode, the
// title, the INFO run and the exit question.
#include "editors/channel_screen.h"
#include "app/command_words.h"
#include "app/editor_start.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#include <fstream>
#include <string>
#include <vector>

#include "base/settings.h"
#include "platform/headless_console.h"
#include "serial/uart.h"
#include "tests/support/headless_screen.h"
#include "tests/support/temp_dir.h"
#include "winlib/errors.h"
#include "winlib/screen.h"
#include "winlib/wdefs.h"
#include "winlib/windows.h"

namespace {

// Keeps what the screen showed each time the program waited for a key.
class recording_console : public headless_console {
public:
    std::vector<std::string> shown;      // one copy of the cells per wait
    std::vector<bool> port_open;         // whether a COM port was open, per wait

    key_stroke wait_key() override
    {
        shown.emplace_back(reinterpret_cast<const char*>(cells), VIDEO_BYTES);
        port_open.push_back(com_isopen());
        return headless_console::wait_key();
    }

    static std::string text(const std::string& screen, int x, int y, int len)
    {
        return screen.substr(size_t(y * ROW_BYTES + x * 2), size_t(len * 2));
    }
};

std::string chars(const std::string& cells)
{
    std::string s;
    for (size_t i = 0; i < cells.size(); i += 2)
        s += cells[i];
    return s;
}

uint8_t attr_at(const std::string& screen, int x, int y)
{
    return uint8_t(screen[size_t(y * ROW_BYTES + x * 2 + 1)]);
}

// The whole row y as characters.
std::string row(const std::string& screen, int y)
{
    return chars(recording_console::text(screen, 0, y, 80));
}

class startup_test : public ::testing::Test {
protected:
    recording_console con;
    temp_dir dir;
    in_directory cwd{dir.path()};
    int16_t saved_defs[NUM_WINDOW_DEFS * WDEF_SIZE + 1];

    void SetUp() override
    {
        std::memcpy(saved_defs, window_data, sizeof saved_defs);
        write_config("");
        set_console(&con);
        lcdscreen = monoscreen = 0;
        norun = 0;
        set_program_exit(throw_program_end);
    }

    void TearDown() override
    {
        cleanup();
        set_program_exit(nullptr);
        set_console(nullptr);
        std::memcpy(window_data, saved_defs, sizeof saved_defs);
        set_default_settings();
        set_channel_screen_lines(0);
    }

    // Every COM slot names a device that does not exist, so no test touches
    // a real serial port; extra lines follow.
    static void write_config(const std::string& extra)
    {
        std::ofstream f("RIR10.INI");
        for (int i = 1; i <= 4; i++)
            f << "[COM" << i << "]\n/nonexistent/rir10-com" << i << "\n";
        f << extra;
    }

    int run(std::vector<const char*> words, std::vector<const char*> keys)
    {
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>("rir10"));
        for (const char* w : words)
            argv.push_back(const_cast<char*>(w));
        argv.push_back(nullptr);
        for (const char* k : keys)
            con.push_key(k);
        return run_screen_program(int(argv.size()) - 1, argv.data());
    }
};

// Leaves the channel screen: FILE menu, EXIT, then Y to the question.
const std::vector<const char*> quit_keys = {"ALT-F", "x", "y"};

std::vector<const char*> keys_then_quit(std::vector<const char*> keys)
{
    keys.insert(keys.end(), quit_keys.begin(), quit_keys.end());
    return keys;
}

TEST_F(startup_test, plain_start_shows_main_frame_and_title_then_asks_to_quit)
{
    EXPECT_EQ(run({}, keys_then_quit({"Enter"})), 0);
    ASSERT_EQ(con.shown.size(), 4u);
    const std::string& title = con.shown[0];
    EXPECT_NE(row(title, 9).find("rir10"), std::string::npos);
    EXPECT_NE(row(title, 13).find(std::string("Version: ") + RIR10_VERSION), std::string::npos);
    EXPECT_NE(row(title, 7).find("CREDITS"), std::string::npos);
    EXPECT_EQ(uint8_t(title[0]), 218);             // the main window's corner
    EXPECT_EQ(attr_at(title, 0, 0), 17);
    EXPECT_EQ(attr_at(title, 1, 1), 30);          // its interior, colour 0
    EXPECT_NE(row(con.shown[3], 10).find("Are you sure you want to quit? (Y/N)"), std::string::npos);
    EXPECT_EQ(maxdispy, 24);
    EXPECT_EQ(portnum, 1);
    EXPECT_STREQ(infspc, "RIR10.DAT");
    EXPECT_STREQ(textoutfspc, "RIR10.OUT");
    // Shut down: no window left, the cleared screen back, the cursor on.
    EXPECT_EQ(num_onscreen, 0);
    EXPECT_EQ(vid_mem[0], ' ');
    EXPECT_EQ(vid_mem[1], 7);
    EXPECT_TRUE(con.cursor_visible);
}

TEST_F(startup_test, info_shows_title_then_version_and_ends_with_status_1)
{
    EXPECT_EQ(run({"info"}, {"Enter", "Enter"}), 1);
    ASSERT_EQ(con.shown.size(), 2u);
    EXPECT_NE(row(con.shown[1], 6).find("Version number:"), std::string::npos);
    EXPECT_EQ(num_onscreen, 0);
    EXPECT_EQ(con.keys_left(), 0u);
}

TEST_F(startup_test, line_mode_from_the_words_and_the_configuration_file)
{
    struct {
        std::vector<const char*> words;
        const char* config;
        int rows_available;
        int maxdispy;
        bool told;          // the 50-line refusal notice was shown
    } cases[] = {
        {{}, "", 50, 24, false},
        {{"50"}, "", 50, 49, false},
        {{"25"}, "[50LINES]\nYES\n", 50, 24, false},    // the typed word wins
        {{"50"}, "[50LINES]\nNO\n", 50, 49, false},
        {{}, "[50LINES]\nYES\n", 50, 49, false},
        {{"bogus", "50"}, "", 50, 24, false},     // only the first word counts
        {{"bogus"}, "", 50, 24, false},
        {{"50"}, "", 30, 24, true},
    };
    for (auto& c : cases) {
        write_config(c.config);
        con.rows_available = c.rows_available;
        con.shown.clear();
        std::vector<const char*> keys = keys_then_quit({"Enter"});
        if (c.told)
            keys.insert(keys.begin(), "Enter");
        EXPECT_EQ(run(c.words, keys), 0);
        ASSERT_FALSE(con.shown.empty());
        const std::string& first = con.shown[0];
        bool notice_shown = row(first, 9).find("fewer than 50 lines") != std::string::npos;
        EXPECT_EQ(notice_shown, c.told) << c.config << c.rows_available;
        // The frame's bottom corner sits on the last row of the mode.
        EXPECT_EQ(uint8_t(first[size_t(c.maxdispy * ROW_BYTES + 79 * 2)]), 217)
            << c.config << c.maxdispy;
        EXPECT_EQ(con.rows_presented, c.maxdispy + 1) << c.config << c.maxdispy;
        std::memcpy(window_data, saved_defs, sizeof saved_defs);
    }
}

// What the configuration file could not take is told once the screen is up,
// before the title.
TEST_F(startup_test, configuration_problem_is_told_on_the_screen)
{
    write_config("[COM2]\n/nonexistent/" + std::string(300, 'p') + "\n");
    std::vector<const char*> keys = keys_then_quit({"Enter"});
    keys.insert(keys.begin(), "Enter");
    EXPECT_EQ(run({}, keys), 0);
    ASSERT_FALSE(con.shown.empty());
    EXPECT_NE(row(con.shown[0], 9).find("the [COM2] device path is longer than 255"), std::string::npos)
        << row(con.shown[0], 9);
    EXPECT_STREQ(com_device[1], "");   // no other device in its place
}

// The only test that may use MONO or LCD: the substitution runs once per
// program run.
TEST_F(startup_test, mono_word_gives_the_monochrome_colour_set)
{
    EXPECT_EQ(run({"MONO"}, keys_then_quit({"Enter"})), 0);
    const std::string& title = con.shown[0];
    EXPECT_EQ(attr_at(title, 1, 1), 15);        // colour 0 of the main window
    EXPECT_EQ(attr_at(title, 0, 0), 31);        // its border
}

int16_t port_seen_by_hook = -1;

TEST_F(startup_test, configuration_file_is_read_before_the_port_opens)
{
    write_config("[COMPORT]\nCOM3\n[DATAFILE]\nMINE.DAT\n");
    for (const char* k : keys_then_quit({"Enter"}))
        con.push_key(k);
    char name[] = "rir10";
    char* argv[] = {name, nullptr};
    auto hook = [] { port_seen_by_hook = portnum; };
    EXPECT_EQ(run_screen_program(1, argv, hook), 0);
    EXPECT_EQ(portnum, 2);
    EXPECT_STREQ(infspc, "MINE.DAT");
    EXPECT_EQ(port_seen_by_hook, 2);
}

// Opening a serial port raises DTR: start-up only looks at the slots, and
// the port in use, here a pseudo-terminal, stays closed until a transfer.
TEST_F(startup_test, no_port_is_opened_before_a_transfer)
{
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(master, 0);
    ASSERT_EQ(grantpt(master) | unlockpt(master), 0);
    write_config(std::string("[COM2]\n") + ptsname(master) + "\n");
    EXPECT_EQ(run({}, keys_then_quit({"Enter", "F2", "Esc"})), 0);
    EXPECT_EQ(c2, 1);
    ASSERT_FALSE(con.port_open.empty());
    for (bool open : con.port_open)
        EXPECT_FALSE(open);
    close(master);
}

TEST_F(startup_test, no_text_screen_is_fault_7)
{
    set_console(nullptr);
    testing::internal::CaptureStdout();
    try {
        run({}, {});
        FAIL() << "started without a screen";
    } catch (const program_ended& e) {
        EXPECT_EQ(e.code, 1);
    }
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "\nERROR.   INITIALIZE(): MINOR. VIDEO MODE MUST BE SET TO TEXT MODE.\n"
              "Recommendation: Use the DOS command MODE CO80 or MODE MONO\n"
              "                to set the proper video mode.\n");
}

}  // namespace
