// The program in a real terminal: tmux runs it, keys go in with send-keys
// and the screen comes back with capture-pane. Each test has its own tmux
// server and its own directory with a configuration file whose COM slots
// name devices that do not exist, so no serial port is touched.
#include <gtest/gtest.h>

#include <signal.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "image/freq.h"
#include "tests/e2e/tmux_session.h"

namespace {

class tmux_run : public tmux_test {
protected:
    void SetUp() override
    {
        tmux_test::SetUp();
        if (IsSkipped())
            return;
        std::ofstream f(dir / "RIR10.INI");
        for (int i = 1; i <= 4; i++)
            f << "[COM" << i << "]\n" << (dir / ("no-such-com" + std::to_string(i))).string() << "\n";
    }

    // Starts the program with words in a cols x rows terminal; a marker line
    // before it shows what the terminal showed before the program, and the
    // exit status is printed after it.
    void start(const std::string& words, int cols = 80, int rows = 25)
    {
        std::string program = std::string(RIR10_BINARY_DIR) + "/rir10";
        std::string script = "cd " + shell_quote(dir.string()) + " && echo BEFORE-RIR10 && " +
                             shell_quote(program) + " " + words + "; echo \"status=$?\"; sleep 60";
        open(script, cols, rows);
    }

    // From the channel screen: FILE menu, EXIT; the exit question is up.
    void quit_question()
    {
        keys("M-f");
        keys("x");
        ASSERT_TRUE(wait_for("Are you sure you want to quit? (Y/N)")) << screen();
    }

    // The program's process: the only child of the pane's shell.
    int program_pid()
    {
        std::string shell = tmux("display-message -p -t 0 '#{pane_pid}'");
        std::ifstream children("/proc/" + std::to_string(std::atoi(shell.c_str())) + "/task/" +
                               std::to_string(std::atoi(shell.c_str())) + "/children");
        int pid = 0;
        children >> pid;
        return pid;
    }
};

TEST_F(tmux_run, title_main_frame_exit_question_and_restored_screen)
{
    start("");
    ASSERT_TRUE(wait_for("CREDITS")) << screen();
    std::string s = screen();
    EXPECT_NE(s.find("rir10"), std::string::npos);
    EXPECT_NE(s.find(std::string("Version: ") + RIR10_VERSION), std::string::npos);
    EXPECT_NE(s.find("Press a key to continue"), std::string::npos);
    EXPECT_NE(s.find("\u250c"), std::string::npos) << s;          // box corner, CP437 218
    EXPECT_NE(s.find("\u2500"), std::string::npos);               // horizontal line, 196
    EXPECT_EQ(s.find("BEFORE-RIR10"), std::string::npos);         // the alternate screen
    // The credits window is white on blue.
    EXPECT_NE(screen(true).find("44m"), std::string::npos);

    keys("Enter");
    quit_question();
    EXPECT_NE(screen().find("PROGRAM EXIT"), std::string::npos);
    keys("y");
    ASSERT_TRUE(wait_for("status=0")) << screen();
    s = screen();
    EXPECT_NE(s.find("BEFORE-RIR10"), std::string::npos);
    EXPECT_EQ(s.find("PROGRAM EXIT"), std::string::npos);
    EXPECT_EQ(s.find("\u250c"), std::string::npos);
}

TEST_F(tmux_run, info_word_shows_the_version_window_and_ends_with_status_1)
{
    start("info");
    ASSERT_TRUE(wait_for("CREDITS")) << screen();
    keys("Enter");
    ASSERT_TRUE(wait_for("Version number:")) << screen();
    EXPECT_NE(screen().find("(VERSION)"), std::string::npos);
    keys("Space");
    ASSERT_TRUE(wait_for("status=1")) << screen();
    EXPECT_NE(screen().find("BEFORE-RIR10"), std::string::npos);
}

TEST_F(tmux_run, control_c_ends_with_the_break_lines_on_the_normal_screen)
{
    start("");
    ASSERT_TRUE(wait_for("CREDITS")) << screen();
    keys("Enter");
    quit_question();
    keys("C-c");
    ASSERT_TRUE(wait_for("status=1")) << screen();
    std::string s = screen();
    size_t before = s.find("BEFORE-RIR10");
    size_t lines = s.find("Tarnwick control-break handler activated.\nProgram terminated by operator.");
    ASSERT_NE(lines, std::string::npos) << s;
    EXPECT_LT(before, lines);
    EXPECT_EQ(s.find("PROGRAM EXIT"), std::string::npos);
}

// CTRL-C still ends at once, but edits that neither the data file nor the
// receiver holds are saved first, and the user is told where.
TEST_F(tmux_run, control_c_keeps_unsaved_edits_in_a_backup)
{
    // A closed window or a dropped link (SIGHUP) keeps them the same way.
    for (const int sig : {0, SIGHUP}) {
        SCOPED_TRACE(sig);
        std::filesystem::remove_all(dir / "backups");
        const std::string blank(25656, '\0');
        std::ofstream(dir / "RIR10.DAT", std::ios::binary) << blank;
        start("");
        ASSERT_TRUE(wait_for("CREDITS")) << screen();
        keys("Enter");
        ASSERT_TRUE(wait_for("F1=HELP")) << screen();
        keys("1 4 5 . 5 Enter");
        ASSERT_TRUE(wait_for("145.5000")) << screen();
        if (sig == 0)
            keys("C-c");
        else
            kill(program_pid(), sig);
        ASSERT_TRUE(wait_for("status=1")) << screen();
        std::string s = screen();
        const size_t lines = s.find("Program terminated by operator.\nThe unsaved edits were saved as backups/RIR10-");
        ASSERT_NE(lines, std::string::npos) << s;
        EXPECT_NE(s.find("-unsaved.DAT.\nTo go on with them, start rir10 and LOAD that file (F7)."), std::string::npos)
            << s;
        std::filesystem::path saved;
        for (const auto& e : std::filesystem::directory_iterator(dir / "backups"))
            if (e.path().extension() == ".DAT")
                saved = e.path();
        ASSERT_FALSE(saved.empty());
        EXPECT_NE(s.find(saved.filename().string()), std::string::npos) << s;
        std::ifstream in(saved, std::ios::binary);
        const std::string image((std::istreambuf_iterator<char>(in)), {});
        ASSERT_EQ(image.size(), blank.size());
        // The edited image: channel A0:00 at 145.5 MHz, nothing else changed.
        EXPECT_EQ(get_long_freq(reinterpret_cast<const uint8_t*>(image.data()) + 252), 14550000u);
        EXPECT_EQ(image.substr(0, 252), blank.substr(0, 252));
        EXPECT_EQ(image.substr(268), blank.substr(268));
        std::ifstream note(saved.replace_extension(".txt"));
        const std::string note_text((std::istreambuf_iterator<char>(note)), {});
        EXPECT_NE(note_text.find("kind: unsaved\n"), std::string::npos) << note_text;
        close();
    }
}

TEST_F(tmux_run, terminating_signals_end_in_the_same_orderly_way)
{
    for (int sig : {SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM}) {
        start("");
        ASSERT_TRUE(wait_for("CREDITS")) << screen();
        int pid = program_pid();
        ASSERT_GT(pid, 0);
        kill(pid, sig);
        ASSERT_TRUE(wait_for("status=1")) << sig << "\n" << screen();
        std::string s = screen();
        EXPECT_NE(s.find("Program terminated by operator."), std::string::npos) << sig << "\n" << s;
        EXPECT_NE(s.find("BEFORE-RIR10"), std::string::npos) << sig;
        EXPECT_EQ(s.find("CREDITS"), std::string::npos) << sig;
        close();
    }
}

TEST_F(tmux_run, key_help_pages_and_program_information)
{
    start("");
    ASSERT_TRUE(wait_for("CREDITS")) << screen();
    keys("Enter");
    ASSERT_TRUE(wait_for("F1=HELP")) << screen();
    keys("F1");
    ASSERT_TRUE(wait_for("Use arrow keys, ENTER, TAB, SHIFT/TAB to move around.")) << screen();
    keys("Enter");
    ASSERT_TRUE(wait_for("Program Options.")) << screen();
    EXPECT_NE(screen().find("F10   Write data to radio."), std::string::npos) << screen();
    keys("Enter");
    ASSERT_TRUE(wait_for("SHIFT/CTRL/ALT-F  Factory reset radio.")) << screen();
    keys("Enter");
    ASSERT_TRUE(wait_for("Jump to previous channel bank.")) << screen();
    EXPECT_NE(screen().find("Arrow keys, ENTER, TAB, SHIFT/TAB to move around."), std::string::npos);
    keys("Enter");
    ASSERT_TRUE(wait_for("CTRL-G  Find the next match of the last search.")) << screen();
    keys("Enter");
    ASSERT_TRUE(wait_for("F1=HELP"));
    EXPECT_EQ(screen().find("\u2500HELP\u2500"), std::string::npos) << screen();

    keys("M-i");
    ASSERT_TRUE(wait_for("CREDITS")) << screen();
    keys("Enter");
    ASSERT_TRUE(wait_for("COM Port: COM2")) << screen();
    // The device path is longer than its line: it shows its end after "...".
    EXPECT_NE(screen().find("Serial Device: ..."), std::string::npos) << screen();
    EXPECT_NE(screen().find("no-such-com2"), std::string::npos) << screen();
    EXPECT_NE(screen().find("RIR10 Data File: RIR10.DAT"), std::string::npos);
    EXPECT_NE(screen().find("Config File: RIR10.INI"), std::string::npos) << screen();
    keys("Enter");
    quit_question();
    keys("y");
    ASSERT_TRUE(wait_for("status=0")) << screen();
}

TEST_F(tmux_run, fifty_lines_on_a_short_terminal_fall_back_to_25)
{
    start("50", 80, 30);
    ASSERT_TRUE(wait_for("fewer than 50 lines")) << screen();
    keys("Enter");
    ASSERT_TRUE(wait_for("CREDITS")) << screen();
    keys("Enter");
    quit_question();
    // The main frame's bottom corner is on row 24.
    std::istringstream rows(screen());
    std::string line;
    for (int r = 0; r <= 24 && std::getline(rows, line); r++) {
    }
    EXPECT_NE(line.find("\u2518"), std::string::npos) << line;
    keys("y");
    ASSERT_TRUE(wait_for("status=0")) << screen();
}

// Every attribute the program sends under MONO and LCD, from the first frame
// on, is one a monochrome display has: normal, bright, underline, blink,
// reverse; no colour at all, not even white on black.
TEST_F(tmux_run, mono_and_lcd_send_attributes_only)
{
    for (const std::string word : {"MONO", "LCD"}) {
        const std::filesystem::path sent = dir / ("sent-" + word);
        const std::filesystem::path go = dir / ("go-" + word);
        // The program starts once the pane's output is being recorded.
        std::string program = std::string(RIR10_BINARY_DIR) + "/rir10";
        open("cd " + shell_quote(dir.string()) + " && while [ ! -e " + shell_quote(go.string()) +
             " ]; do sleep 0.05; done; " + shell_quote(program) + " " + word + "; echo \"status=$?\"; sleep 60");
        tmux("pipe-pane -o -t 0 " + shell_quote("cat >> " + shell_quote(sent.string())));
        std::ofstream(go.string()).put('\n');
        ASSERT_TRUE(wait_for("CREDITS")) << word << "\n" << screen();
        keys("Enter");
        ASSERT_TRUE(wait_for("F1=HELP")) << word;
        keys("M-f");   // a menu and a help window
        ASSERT_TRUE(wait_for("EXIT")) << word;
        keys("Escape");
        ASSERT_TRUE(wait_gone("EXIT")) << word;
        keys("F1");
        ASSERT_TRUE(wait_for("Use arrow keys")) << word;
        for (const char* page : {"Program Options.", "Factory reset radio.", "Jump to previous channel bank.",
                                 "Find the next match of the last search."}) {
            keys("Enter");
            ASSERT_TRUE(wait_for(page)) << word;
        }
        keys("Enter");
        ASSERT_TRUE(wait_gone("\u2500HELP\u2500")) << word;
        quit_question();
        keys("y");
        ASSERT_TRUE(wait_for("status=0")) << word << "\n" << screen();

        std::ifstream in(sent);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        int attributes = 0;
        for (size_t at = bytes.find("\x1b["); at != std::string::npos; at = bytes.find("\x1b[", at + 1)) {
            const size_t end = bytes.find_first_not_of("0123456789;", at + 2);
            if (end == std::string::npos || bytes[end] != 'm')
                continue;
            std::istringstream params(bytes.substr(at + 2, end - at - 2));
            for (std::string p; std::getline(params, p, ';');)
                EXPECT_TRUE(p == "" || p == "0" || p == "1" || p == "4" || p == "5" || p == "7")
                    << word << ": " << bytes.substr(at + 1, end - at);
            attributes++;
        }
        EXPECT_GT(attributes, 10) << word;
        close();
    }
}

}  // namespace
