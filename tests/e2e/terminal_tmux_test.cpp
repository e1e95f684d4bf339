// The terminal console in a real terminal: the key probe runs in tmux, keys
// go in with send-keys, the probe logs the codes it read, and the screen
// comes back with capture-pane. Each test has its own tmux server.
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/e2e/tmux_session.h"

namespace {

namespace fs = std::filesystem;

class probe_in_tmux : public tmux_test {
protected:
    fs::path log;

    void SetUp() override
    {
        tmux_test::SetUp();
        log = dir / "keys.log";
    }

    // The probe in a cols x rows terminal. A marker before it shows what
    // the terminal showed before; after it, whether the terminal's modes
    // came back unchanged and the exit status.
    void start(int cols = 80, int rows = 25, const std::string& words = "", const std::string& env = "")
    {
        std::string probe = std::string(RIR10_BINARY_DIR) + "/key_probe";
        std::string script = "echo BEFORE-PROBE; s1=$(stty -g); " + env + " " + shell_quote(probe) + " " +
                             shell_quote(log.string()) + " " + words +
                             "; st=$?; [ \"$s1\" = \"$(stty -g)\" ] && echo TTY-RESTORED; "
                             "echo status=$st; sleep 60";
        open(script, cols, rows);
    }

    std::vector<std::string> log_lines()
    {
        std::vector<std::string> lines;
        std::ifstream f(log);
        std::string l;
        while (std::getline(f, l))
            if (l.rfind("PID ", 0) != 0)
                lines.push_back(l);
        return lines;
    }

    int probe_pid()
    {
        std::ifstream f(log);
        std::string word;
        int pid = 0;
        f >> word >> pid;
        return pid;
    }

    bool cursor_shown() { return tmux("display-message -p -t 0 '#{cursor_flag}'").rfind("1", 0) == 0; }

    void expect_restored(const std::string& last_line)
    {
        ASSERT_TRUE(wait_for("status=")) << screen();
        std::string s = screen();
        size_t before = s.find("BEFORE-PROBE");
        size_t last = s.find(last_line);
        ASSERT_NE(last, std::string::npos) << s;
        EXPECT_LT(before, last) << s;
        EXPECT_NE(s.find("TTY-RESTORED"), std::string::npos) << s;
        EXPECT_EQ(s.find("KEY PROBE"), std::string::npos) << s;
        EXPECT_TRUE(cursor_shown());
    }
};

TEST_F(probe_in_tmux, every_key_family_arrives_as_its_pc_code)
{
    start();
    ASSERT_TRUE(wait_for("READY")) << screen();
    // tmux key, then what the probe logs: code, extended, SHIFT, CTRL, ALT.
    const std::pair<const char*, const char*> cases[] = {
        {"F1", "59 1 0 0 0"},        {"F5", "63 1 0 0 0"},         {"F10", "68 1 0 0 0"},
        {"S-F1", "84 1 1 0 0"},      {"M-f", "33 1 0 0 1"},        {"M-y", "21 1 0 0 1"},
        {"M-i", "23 1 0 0 1"},       {"M-0", "129 1 0 0 1"},       {"M-1", "120 1 0 0 1"},
        {"C-M-f", "33 1 1 1 1"},     {"C-M-e", "18 1 1 1 1"},      {"C-M-i", "23 1 1 1 1"},
        {"C-PageUp", "132 1 0 1 0"}, {"C-PageDown", "118 1 0 1 0"},
        {"C-Home", "132 1 0 1 0"},   {"C-End", "118 1 0 1 0"},
        {"PageUp", "73 1 0 0 0"},    {"PageDown", "81 1 0 0 0"},   {"Home", "71 1 0 0 0"},
        {"End", "79 1 0 0 0"},       {"Up", "72 1 0 0 0"},         {"Down", "80 1 0 0 0"},
        {"Left", "75 1 0 0 0"},      {"Right", "77 1 0 0 0"},      {"IC", "82 1 0 0 0"},
        {"DC", "83 1 0 0 0"},        {"BTab", "15 1 1 0 0"},       {"Tab", "9 0 0 0 0"},
        {"BSpace", "8 0 0 0 0"},     {"Escape", "27 0 0 0 0"},     {"Enter", "13 0 0 0 0"},
        {"H", "72 0 1 0 0"},         {"h", "104 0 0 0 0"},         {"+", "-2 1 1 0 0"},
        {"-", "-3 1 0 0 0"},         {"KP+", "-2 1 0 0 0"},        {"KP-", "-3 1 0 0 0"},
        {"Space", "32 0 0 0 0"},     {"C-a", "1 0 0 1 0"},
    };
    size_t seen = 0;
    for (const auto& [key, want] : cases) {
        press(key);
        ASSERT_TRUE(wait_until([&] { return log_lines().size() > seen; })) << key;
        std::vector<std::string> lines = log_lines();
        ASSERT_EQ(lines.size(), seen + 1) << key;
        EXPECT_EQ(lines.back(), want) << key;
        seen = lines.size();
    }
    // A lone ESC followed, after the wait, by a letter is two keys.
    press("Escape");
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    press("f");
    ASSERT_TRUE(wait_until([&] { return log_lines().size() >= seen + 2; }));
    std::vector<std::string> lines = log_lines();
    EXPECT_EQ(lines[seen], "27 0 0 0 0");
    EXPECT_EQ(lines[seen + 1], "102 0 0 0 0");
}

TEST_F(probe_in_tmux, keys_typed_while_busy_are_dropped_and_ctrl_c_still_breaks)
{
    start();
    ASSERT_TRUE(wait_for("READY")) << screen();
    press("%");
    ASSERT_TRUE(wait_for("BUSY")) << screen();
    keys("Space 5 F1");
    std::ofstream(log.string() + ".go").put('\n');
    ASSERT_TRUE(wait_for("IDLE")) << screen();
    press("c");
    ASSERT_TRUE(wait_until([&] { return !log_lines().empty(); }));
    EXPECT_EQ(log_lines(), std::vector<std::string>{"99 0 0 0 0"});

    // Busy again, without an end: CTRL-C breaks it.
    fs::remove(log.string() + ".go");
    press("%");
    ASSERT_TRUE(wait_for("BUSY")) << screen();
    press("C-c");
    expect_restored("PROBE BREAK");
}

TEST_F(probe_in_tmux, esc_held_down_is_one_esc_key_a_byte)
{
    start();
    ASSERT_TRUE(wait_for("READY")) << screen();
    keys("Escape Escape Escape Escape");
    ASSERT_TRUE(wait_until([&] { return log_lines().size() >= 4; }, 3)) << log_lines().size();
    EXPECT_EQ(log_lines(), std::vector<std::string>(4, "27 0 0 0 0"));
}

TEST_F(probe_in_tmux, box_characters_glyphs_and_colours)
{
    start();
    ASSERT_TRUE(wait_for("READY")) << screen();
    std::string s = screen();
    EXPECT_NE(s.find("\u2554\u2550\u2550"), std::string::npos) << s;      // top left, double
    EXPECT_NE(s.find("\u2550KEY PROBE\u2550"), std::string::npos) << s;
    EXPECT_NE(s.find("\u255a\u2550"), std::string::npos) << s;
    EXPECT_NE(s.find("\u2551 READY"), std::string::npos) << s;
    // NUL blank, then the glyphs of 01, 07, 0A, 0D, 11, 1B, 7F, B0, DB, E1;
    // the row after stays in place, so no byte acted as a control.
    EXPECT_NE(s.find("   \u263a\u2022\u25d9\u266a\u25c4\u2190\u2302\u2591\u2588\u00df"),
              std::string::npos) << s;
    std::istringstream rows(s);
    std::string row;
    std::vector<std::string> all;
    while (std::getline(rows, row))
        all.push_back(row);
    ASSERT_GE(all.size(), 25u);
    EXPECT_EQ(all[2].rfind("  GLYPHS-END", 0), 0u) << s;
    EXPECT_EQ(all[24].rfind("BOTTOM-ROW", 0), 0u) << s;

    std::string c = screen(true);
    std::istringstream crow(c);
    std::vector<std::string> coloured;
    while (std::getline(crow, row))
        coloured.push_back(row);
    ASSERT_GE(coloured.size(), 8u);
    // Row 0: yellow (bright) on blue; the box: yellow on red (the same
    // foreground, so only the background changes there), its header light
    // cyan on red.
    EXPECT_NE(coloured[0].find("93m"), std::string::npos) << coloured[0];
    EXPECT_NE(coloured[0].find("44m"), std::string::npos) << coloured[0];
    EXPECT_NE(coloured[7].find("41m"), std::string::npos) << coloured[7];
    EXPECT_NE(coloured[5].find("96m"), std::string::npos) << coloured[5];
    EXPECT_FALSE(cursor_shown());
}

TEST_F(probe_in_tmux, a_locale_without_utf8_gets_line_drawing_and_ascii)
{
    start(80, 25, "", "LC_ALL=C LANG=C");
    ASSERT_TRUE(wait_for("READY")) << screen();
    std::string s = screen();
    // tmux shows the cells of its line-drawing set by their vt100 letters.
    EXPECT_NE(s.find("lqqqqqqqqqqqqqqKEY PROBEqqqq"), std::string::npos) << s;
    EXPECT_NE(s.find("x READY"), std::string::npos) << s;
    EXPECT_NE(s.find("\n   o*#d<<^"), std::string::npos) << s;
    bool ascii = true;
    for (unsigned char c : s)
        ascii = ascii && c < 0x80;
    EXPECT_TRUE(ascii) << s;
    // ... and marks the cells that are in it with SO: the letters are
    // lines on the screen, because enacs switched the set on.
    std::string c = screen(true);
    EXPECT_NE(c.find("\x0elqqqqqqqqqqqqqq"), std::string::npos) << c;
}

TEST_F(probe_in_tmux, a_terminal_without_colours_gets_bold_and_reverse)
{
    start(80, 25, "", "TERM=vt100");
    ASSERT_TRUE(wait_for("READY")) << screen();
    std::string c = screen(true);
    // Black on light grey is reverse video; no colour is ever asked for.
    size_t bottom = c.find("BOTTOM-ROW");
    ASSERT_NE(bottom, std::string::npos) << c;
    size_t line = c.rfind('\n', bottom);
    EXPECT_NE(c.substr(line, bottom - line).find("7m"), std::string::npos) << c;
    for (const char* colour : {"[41m", "[44m", "[47m", "[93m", "[97m", ";41m", ";44m"})
        EXPECT_EQ(c.find(colour), std::string::npos) << colour << c;
}

TEST_F(probe_in_tmux, no_usable_terminal_is_error_7)
{
    // The program itself: on a terminal it cannot drive it reports the
    // text-mode fault, and without a terminal it says that it needs one;
    // either way it ends with status 1, drawing nothing.
    std::string program = std::string(RIR10_BINARY_DIR) + "/rir10";
    const struct {
        const char* how;
        const char* text;
    } cases[] = {
        {"TERM=dumb", "ERROR.   INITIALIZE(): MINOR. VIDEO MODE MUST BE SET TO TEXT MODE."},
        {"TERM=no-such-terminal", "ERROR.   INITIALIZE(): MINOR. VIDEO MODE MUST BE SET TO TEXT MODE."},
        {"</dev/null", "rir10: the editor needs a terminal; standard input is not one (rir10 -h)"},
    };
    for (const auto& [how, text] : cases) {
        SetUp();
        std::string cmd = std::string(how).rfind("TERM=", 0) == 0 ? std::string(how) + " " + shell_quote(program)
                                                                  : shell_quote(program) + " " + how;
        std::string script = "cd " + shell_quote(dir.string()) + "; " + cmd + "; echo status=$?; sleep 60";
        open(script);
        ASSERT_TRUE(wait_for("status=")) << how << screen();
        std::string s = screen();
        EXPECT_NE(s.find(text), std::string::npos) << how << s;
        EXPECT_NE(s.find("status=1"), std::string::npos) << how << s;
        TearDown();
    }
}

TEST_F(probe_in_tmux, normal_end_restores_the_screen_modes_and_cursor)
{
    start();
    ASSERT_TRUE(wait_for("READY")) << screen();
    press("q");
    expect_restored("PROBE END");
    EXPECT_NE(screen().find("status=0"), std::string::npos);
}

TEST_F(probe_in_tmux, control_c_runs_the_break_handler)
{
    start();
    ASSERT_TRUE(wait_for("READY")) << screen();
    press("C-c");
    expect_restored("PROBE BREAK");
    EXPECT_NE(screen().find("status=1"), std::string::npos);
}

TEST_F(probe_in_tmux, terminating_signals_run_the_break_handler)
{
    for (int sig : {SIGTERM, SIGINT, SIGHUP}) {
        SetUp();
        start();
        ASSERT_TRUE(wait_for("READY")) << screen();
        int pid = probe_pid();
        ASSERT_GT(pid, 0);
        kill(pid, sig);
        expect_restored("PROBE BREAK");
        EXPECT_NE(screen().find("status=1"), std::string::npos) << sig;
        TearDown();
    }
}

TEST_F(probe_in_tmux, a_stop_gives_the_terminal_back_and_a_continue_takes_it_again)
{
    start();
    ASSERT_TRUE(wait_for("READY")) << screen();
    int pid = probe_pid();
    ASSERT_GT(pid, 0);
    kill(pid, SIGTSTP);
    ASSERT_TRUE(wait_for("BEFORE-PROBE")) << screen();
    EXPECT_EQ(screen().find("KEY PROBE"), std::string::npos);
    kill(pid, SIGCONT);
    ASSERT_TRUE(wait_for("READY")) << screen();
    press("F3");
    ASSERT_TRUE(wait_until([&] { return !log_lines().empty(); }));
    EXPECT_EQ(log_lines().front(), "61 1 0 0 0");
    press("q");
    expect_restored("PROBE END");
}

TEST_F(probe_in_tmux, faults_give_the_terminal_back)
{
    for (const char* key : {"!", "*"}) {
        SetUp();
        start();
        ASSERT_TRUE(wait_for("READY")) << screen();
        press(key);
        ASSERT_TRUE(wait_for("status=")) << key << screen();
        std::string s = screen();
        EXPECT_NE(s.find("TTY-RESTORED"), std::string::npos) << key << s;
        EXPECT_EQ(s.find("KEY PROBE"), std::string::npos) << key << s;
        EXPECT_EQ(s.find("status=0"), std::string::npos) << key << s;
        EXPECT_TRUE(cursor_shown()) << key;
        TearDown();
    }
}

TEST_F(probe_in_tmux, a_small_terminal_gets_a_message_until_it_is_enlarged)
{
    start(60, 20);
    ASSERT_TRUE(wait_for("This terminal is 60 x 20.")) << screen();
    EXPECT_NE(screen().find("needs at least 80 x 25"), std::string::npos) << screen();
    EXPECT_EQ(screen().find("READY"), std::string::npos);
    press("F1");   // dropped: the user cannot see what it would do
    tmux("resize-window -t 0 -x 80 -y 25");
    ASSERT_TRUE(wait_for("READY")) << screen();
    EXPECT_NE(screen().find("\u2554\u2550"), std::string::npos);
    press("F2");
    ASSERT_TRUE(wait_until([&] { return !log_lines().empty(); }));
    EXPECT_EQ(log_lines().front(), "60 1 0 0 0");
    // Made small again, and large again: the picture comes back whole.
    tmux("resize-window -t 0 -x 79 -y 25");
    ASSERT_TRUE(wait_for("This terminal is 79 x 25.")) << screen();
    tmux("resize-window -t 0 -x 100 -y 30");
    ASSERT_TRUE(wait_for("READY")) << screen();
    EXPECT_NE(screen().find("BOTTOM-ROW"), std::string::npos);
}

TEST_F(probe_in_tmux, a_narrow_terminal_shows_the_whole_instruction)
{
    // The message wraps at the width; where it has not lines enough, the
    // instruction stays and the size goes.
    struct {
        int cols, rows;
        const char* size;
    } cases[] = {{30, 20, "This terminal is 30 x 20."}, {12, 9, "This terminal is 12 x 9."}, {30, 2, ""}};
    for (const auto& c : cases) {
        SetUp();
        start(c.cols, c.rows);
        ASSERT_TRUE(wait_for("enlarge it.")) << c.cols << "x" << c.rows << "\n" << screen();
        std::string words;
        std::istringstream rows(screen());
        for (std::string row; std::getline(rows, row);) {
            size_t first = row.find_first_not_of(' ');
            if (first != std::string::npos)
                words += std::string(words.empty() ? "" : " ") + row.substr(first, row.find_last_not_of(' ') + 1 - first);
        }
        std::string want = std::string(c.size) + (*c.size ? " " : "") +
                           "The program needs at least 80 x 25: please enlarge it.";
        EXPECT_EQ(words, want) << c.cols << "x" << c.rows << "\n" << screen();
        // A size is never broken over two lines.
        EXPECT_NE(screen().find("80 x 25:"), std::string::npos) << c.cols << "x" << c.rows << "\n" << screen();
        TearDown();
    }
}

TEST_F(probe_in_tmux, fifty_lines_need_fifty_rows)
{
    start(80, 25, "50");
    ASSERT_TRUE(wait_for("needs at least 80 x 50")) << screen();
    tmux("resize-window -t 0 -x 80 -y 50");
    ASSERT_TRUE(wait_for("READY")) << screen();
    EXPECT_NE(screen().find("BOTTOM-ROW"), std::string::npos);
}

}  // namespace
