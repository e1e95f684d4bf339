// The channel screen in a real terminal as its size and its neighbours
// change: 50-line mode on a terminal that shrinks, a terminal too small for
// anything, CTRL-L after something wrote over the screen, and the same
// cells whether the terminal scrolls regions or not.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/e2e/tmux_session.h"

namespace {

namespace fs = std::filesystem;

class screen_in_tmux : public tmux_test {
protected:
    screen_in_tmux() : tmux_test(20) {}

    // The editor on an empty root and devices that do not exist, with
    // words after its name and assignments before it.
    void start(int cols, int rows, const std::string& words = "", const std::string& env = "")
    {
        {
            std::ofstream f(dir / "RIR10.INI");
            for (int i = 1; i <= 4; i++)
                f << "[COM" << i << "]\n" << (dir / ("no-such-com" + std::to_string(i))).string() << "\n";
        }
        fs::create_directory(dir / "sysroot");
        std::string program = std::string(RIR10_BINARY_DIR) + "/rir10";
        open("cd " + shell_quote(dir.string()) + " && " + env + " RIR10_SYSROOT=" +
                 shell_quote((dir / "sysroot").string()) + " " + shell_quote(program) + " " + words +
                 "; echo status=$?; sleep 120",
             cols, rows);
        ASSERT_TRUE(wait_for("Press a key to continue")) << screen();
        keys("Enter");
        ASSERT_TRUE(wait_for("Interface Status: Idle")) << screen();
    }

    // The row of channel name, from the name to the end of the line.
    std::string row_of(const std::string& name)
    {
        std::string s = screen();
        size_t at = s.find(name);
        return at == std::string::npos ? "" : s.substr(at, s.find('\n', at) - at);
    }

    void resize(int cols, int rows)
    {
        tmux("resize-window -t 0 -x " + std::to_string(cols) + " -y " + std::to_string(rows));
    }

    // The line of the status panel's last row, counted from 1: 24 in
    // 25-line mode, 49 in 50-line mode.
    int lines_shown()
    {
        std::string s = screen();
        size_t at = s.find("Sort limit");
        return at == std::string::npos ? 0 : int(std::count(s.begin(), s.begin() + long(at), '\n')) + 1;
    }
};

TEST_F(screen_in_tmux, fifty_lines_fall_back_to_twenty_five_and_come_back)
{
    start(80, 50, "50");
    for (int i = 0; i < 30; i++)
        keys("Down");
    keys("1 4 5 . 5 Right Right");
    ASSERT_TRUE(wait_for("Space to cycle steps")) << screen();
    ASSERT_NE(row_of("A0:30").find("145.5000"), std::string::npos) << screen();
    ASSERT_EQ(lines_shown(), 49) << screen();

    resize(80, 30);
    ASSERT_TRUE(wait_for("25-line mode until enlarged")) << screen();
    EXPECT_EQ(lines_shown(), 24) << screen();
    EXPECT_NE(row_of("A0:30"), "") << screen();   // the cursor's channel is in view
    std::string before = row_of("A0:30");
    keys("Space");                                // the STEP column still: Space cycles the step
    ASSERT_TRUE(wait_until([&] { return row_of("A0:30") != before; })) << screen();

    resize(80, 50);
    ASSERT_TRUE(wait_for("50-line mode again.")) << screen();
    EXPECT_EQ(lines_shown(), 49) << screen();
    EXPECT_NE(row_of("A0:30"), "") << screen();
}

TEST_F(screen_in_tmux, a_terminal_too_small_for_anything_still_saves_and_redraws)
{
    start(80, 25);
    keys("1 4 5 . 5 Down");
    ASSERT_TRUE(wait_until([&] { return row_of("A0:00").find("145.5000") != std::string::npos; })) << screen();
    resize(60, 20);
    ASSERT_TRUE(wait_for("please enlarge it.")) << screen();
    ASSERT_TRUE(wait_for("F8 saves")) << screen();
    EXPECT_NE(screen().find("CTRL-C"), std::string::npos) << screen();
    keys("1 2 F1");   // blind keys are dropped
    keys("F8");
    ASSERT_TRUE(wait_until([&] { return fs::exists(dir / "RIR10.DAT"); })) << screen();
    EXPECT_EQ(fs::file_size(dir / "RIR10.DAT"), 25656u);
    resize(80, 25);
    ASSERT_TRUE(wait_for("RIR10.DAT written.")) << screen();   // the save's result, on the status line
    EXPECT_NE(row_of("A0:00").find("145.5000"), std::string::npos) << screen();
    EXPECT_EQ(row_of("A0:01").find("12"), std::string::npos) << screen();
}

TEST_F(screen_in_tmux, ctrl_l_draws_over_what_another_program_wrote)
{
    start(80, 25);
    std::string clean = screen();
    std::string tty = tmux("display-message -p -t 0 '#{pane_tty}'");
    tty.erase(tty.find_last_not_of("\n") + 1);
    {
        std::ofstream other(tty);
        other << "\x1b[5;10HSOMEONE ELSE WROTE THIS" << std::flush;
    }
    ASSERT_TRUE(wait_for("SOMEONE ELSE")) << screen();
    keys("C-l");
    ASSERT_TRUE(wait_gone("SOMEONE ELSE")) << screen();
    EXPECT_EQ(screen(), clean);
}

// The same keys on a terminal that scrolls regions and on one whose entry
// has no csr: after every key, the same cells and colours.
TEST_F(screen_in_tmux, region_scrolls_show_the_same_screens)
{
    // Down past the table's last row scrolls it up a row at a time, Up past
    // its first row down again; between them, an entry, a window and a bank.
    std::vector<std::string> session;
    for (int i = 0; i < 18; i++)
        session.push_back("Down");
    for (const char* k : {"1", "4", "5", "Right", "Space", "Left", "F1", "Escape"})
        session.push_back(k);
    for (int i = 0; i < 18; i++)
        session.push_back("Up");
    for (const char* k : {"PageDown", "Down", "End", "Up", "Home"})
        session.push_back(k);
    std::vector<std::string> screens[2];
    for (int run = 0; run < 2; run++) {
        SetUp();
        std::string env;
        if (run == 1) {
            // tmux's own entry without csr, made in the test's folder.
            fs::path terminfo = dir / "terminfo";
            fs::path src = dir / "nocsr.src";
            std::string make = "infocmp -x tmux-256color | sed -e 's/^tmux-256color|/tmux-nocsr|/' -e 's/csr=[^,]*,//' > " +
                               shell_quote(src.string()) + " && tic -x -o " + shell_quote(terminfo.string()) + " " +
                               shell_quote(src.string());
            ASSERT_EQ(std::system(make.c_str()), 0);
            env = "TERMINFO=" + shell_quote(terminfo.string()) + " TERM=tmux-nocsr";
        }
        start(80, 25, "", env);
        std::string last = screen(true);
        for (const std::string& k : session) {
            keys(k);
            // The key's frame, then a moment for nothing more to come.
            wait_until([&] { return screen(true) != last; }, 2);
            std::this_thread::sleep_for(std::chrono::milliseconds(150));
            last = screen(true);
            screens[run].push_back(last);
        }
        TearDown();
    }
    for (size_t i = 0; i < session.size(); i++)
        EXPECT_EQ(screens[0][i], screens[1][i]) << "after key " << i << " (" << session[i] << ")";
}

}  // namespace
