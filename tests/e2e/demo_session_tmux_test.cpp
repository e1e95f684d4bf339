// A user's session with rir10 --demo in a real terminal: tmux runs the
// program with the simulated receiver behind its COM slot, keys go in with
// send-keys and the screen comes back with capture-pane. Each test has its
// own tmux server (-L) and its own directory; every wait has a deadline.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

namespace {

namespace fs = std::filesystem;

std::string shell_quoted(const std::string& s)
{
    std::string q = "'";
    for (char c : s)
        q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

std::string output_of(const std::string& cmd)
{
    std::string out;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p)
        return out;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0)
        out.append(buf, n);
    pclose(p);
    return out;
}

std::string contents(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class demo_session : public ::testing::Test {
protected:
    std::string server;
    fs::path dir;

    void SetUp() override
    {
        if (std::system("command -v tmux >/dev/null 2>&1") != 0)
            GTEST_SKIP() << "tmux is not installed";
        server = "rir10-e1-" + std::to_string(getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name();
        char tmpl[] = "/tmp/rir10-demo-XXXXXX";
        dir = mkdtemp(tmpl);
    }

    void TearDown() override
    {
        if (!server.empty())
            tmux("kill-server >/dev/null 2>&1");
        if (!dir.empty())
            fs::remove_all(dir);
    }

    // The configuration: the slots not in use on devices that do not exist,
    // and the given extra lines.
    void config(const std::string& extra)
    {
        std::ofstream f(dir / "RIR10.INI");
        for (int i = 1; i <= 4; i++)
            f << "[COM" << i << "]\n" << (dir / ("no-such-com" + std::to_string(i))).string() << "\n";
        f << extra;
    }

    std::string tmux(const std::string& args) { return output_of("tmux -L " + shell_quoted(server) + " " + args); }

    // The program in an 80 x 25 terminal. A marker line before it shows
    // what the terminal showed first; the terminal's modes are kept before
    // and after it, and its exit status is printed.
    void start()
    {
        std::string program = std::string(RIR10_BINARY_DIR) + "/rir10";
        std::string script = "cd " + shell_quoted(dir.string()) + " && stty -g > modes.before && echo BEFORE-RIR10 && " +
                             shell_quoted(program) + " --demo; echo \"status=$?\"; stty -g > modes.after; sleep 120";
        tmux("-f /dev/null new-session -d -x 80 -y 25 " + shell_quoted("sh -c " + shell_quoted(script)));
    }

    std::string screen() { return tmux("capture-pane -p -t 0"); }

    bool wait_for(const std::string& text, int seconds = 20)
    {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        while (std::chrono::steady_clock::now() < deadline) {
            if (screen().find(text) != std::string::npos)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
        }
        return false;
    }

    // Waits until text is gone from the screen.
    bool wait_gone(const std::string& text, int seconds = 60)
    {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        while (std::chrono::steady_clock::now() < deadline) {
            if (screen().find(text) == std::string::npos)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
        }
        return false;
    }

    void keys(const std::string& k) { tmux("send-keys -t 0 " + k); }

    // The screen line that shows channel name ("A0:00").
    std::string channel_line(const std::string& name)
    {
        std::string s = screen();
        size_t at = s.find(name);
        if (at == std::string::npos)
            return "";
        return s.substr(at, s.find('\n', at) - at);
    }

    bool wait_line(const std::string& name, const std::string& text, int seconds = 60)
    {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        while (std::chrono::steady_clock::now() < deadline) {
            if (channel_line(name).find(text) != std::string::npos)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
        }
        return false;
    }

    // From the title screen to the idle channel screen.
    void past_title()
    {
        ASSERT_TRUE(wait_for("Press a key to continue")) << screen();
        keys("Enter");
        ASSERT_TRUE(wait_for("Interface Status: Idle")) << screen();
    }

    // A transfer from its key: the question, Y, then the idle status again.
    void transfer(const char* key)
    {
        keys(key);
        ASSERT_TRUE(wait_for("Do you want to do this? (Y/N)")) << screen();
        keys("y");
        ASSERT_TRUE(wait_gone("STAND BY", 120)) << screen();
        ASSERT_TRUE(wait_for("Interface Status: Idle")) << screen();
    }
};

TEST_F(demo_session, edit_save_write_read_export_import_and_quit)
{
    config("[READDELAY]\n0\n[WRITEDELAY]\n0\n");
    start();
    past_title();

    // A frequency and a label for A0:00.
    keys("1 4 5 . 5 2 5");
    ASSERT_TRUE(wait_line("A0:00", "145.5250")) << screen();
    keys("Left");
    keys("E 2 E");
    ASSERT_TRUE(wait_line("A0:00", "E2E")) << screen();

    // Saved under the data file's name.
    keys("F8");
    ASSERT_TRUE(wait_for("RIR10.DAT written.")) << screen();
    keys("Enter");
    std::string saved = contents(dir / "RIR10.DAT");
    ASSERT_EQ(saved.size(), 25656u);
    EXPECT_EQ(saved.substr(252, 4), std::string("\x00\xde\x0d\xb4", 4));   // 14,552,500
    EXPECT_EQ(saved.substr(260, 3), "E2E");

    // Into the receiver, then changed here, then read back from it.
    transfer("F10");
    keys("Right");
    keys("4 3 3 . 1 2 5");
    ASSERT_TRUE(wait_line("A0:00", "433.1250")) << screen();
    transfer("F9");
    ASSERT_TRUE(wait_line("A0:00", "145.5250")) << screen();
    EXPECT_NE(channel_line("A0:00").find("E2E"), std::string::npos) << screen();

    // SHIFT/CTRL/ALT-E: a terminal sends Ctrl+Alt+E for it.
    keys("C-M-e");
    ASSERT_TRUE(wait_for("exported to EXPORT.CSV")) << screen();
    keys("Enter");
    std::string csv = contents(dir / "export.csv");
    EXPECT_NE(csv.find(" 145.5250,"), std::string::npos) << csv;
    EXPECT_NE(csv.find("E2E"), std::string::npos) << csv;

    {
        std::ofstream in(dir / "IMPORT.CSV");
        in << "CHANNEL,X,FREQ,X,X,X,LABEL,\n2,x,433.125,x,x,x,IMPORTED,\n";
    }
    keys("C-M-i");
    ASSERT_TRUE(wait_for("IMPORT.CSV imported successfully.")) << screen();
    keys("Enter");
    ASSERT_TRUE(wait_line("A0:01", "IMPORTED")) << screen();
    EXPECT_NE(channel_line("A0:01").find("433.1250"), std::string::npos) << screen();

    keys("M-f");
    keys("x");
    ASSERT_TRUE(wait_for("Are you sure you want to quit? (Y/N)")) << screen();
    keys("y");
    ASSERT_TRUE(wait_for("status=0")) << screen();
    EXPECT_NE(screen().find("BEFORE-RIR10"), std::string::npos);
    EXPECT_EQ(contents(dir / "modes.before"), contents(dir / "modes.after"));
}

TEST_F(demo_session, control_c_in_a_transfer_restores_the_terminal_and_keeps_the_data_file)
{
    // The ordinary delays: a read takes minutes, time enough to break it.
    config("");
    std::string data(25656, '\0');
    for (size_t i = 0; i < data.size(); i++)
        data[i] = char(i * 7 + 3);
    {
        std::ofstream f(dir / "RIR10.DAT", std::ios::binary);
        f << data;
    }
    start();
    past_title();
    keys("F9");
    ASSERT_TRUE(wait_for("Do you want to do this? (Y/N)")) << screen();
    keys("y");
    ASSERT_TRUE(wait_for("STAND BY")) << screen();
    ASSERT_TRUE(wait_for("Reading")) << screen();
    keys("C-c");
    ASSERT_TRUE(wait_for("status=1")) << screen();
    std::string s = screen();
    size_t before = s.find("BEFORE-RIR10");
    size_t lines = s.find("Tarnwick control-break handler activated.");
    ASSERT_NE(before, std::string::npos) << s;
    ASSERT_NE(lines, std::string::npos) << s;
    EXPECT_LT(before, lines);
    EXPECT_EQ(s.find("STAND BY"), std::string::npos) << s;
    EXPECT_EQ(contents(dir / "RIR10.DAT"), data);
    EXPECT_EQ(contents(dir / "modes.before"), contents(dir / "modes.after"));
}

}  // namespace
