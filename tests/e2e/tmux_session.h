// A real terminal for a test: a tmux server of its own runs one shell script
// in a detached cols x rows window, keys go in with send-keys and the screen
// comes back with capture-pane. Every open takes a new server name: a server
// just killed may still hold its socket name for a moment, and a second
// server under that name would fail to start. Every wait has a deadline.
// The server starts from an environment of its own, not the caller's: the
// terminal is a UTF-8 one (LANG=C.UTF-8, built into every Debian), its TERM
// is tmux-256color, HOME and the current directory are the test's folder.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>

#include "tests/support/temp_dir.h"

// s in single quotes for sh, quotes inside it kept.
inline std::string shell_quote(const std::string& s)
{
    std::string q = "'";
    for (char c : s)
        q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// What cmd writes on its standard output, run by the shell.
inline std::string command_output(const std::string& cmd)
{
    std::string out;
    if (FILE* p = popen(cmd.c_str(), "r")) {
        char buf[4096];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, p)) > 0)
            out.append(buf, n);
        pclose(p);
    }
    return out;
}

class tmux_session {
public:
    // patience: the seconds a wait lasts when its caller names none.
    explicit tmux_session(int patience = 10) : patience_(patience) {}
    ~tmux_session() { close(); }
    tmux_session(const tmux_session&) = delete;
    tmux_session& operator=(const tmux_session&) = delete;

    static bool installed() { return std::system("command -v tmux >/dev/null 2>&1") == 0; }

    // Runs script with sh -c in a new terminal of cols x rows on a new
    // server; the server open before is killed first. tmux starts that sh
    // itself (a command of several words is not handed to the user's login
    // shell), so the pane's process is the sh running script whatever shell
    // the user has.
    void open(const std::string& script, int cols = 80, int rows = 25)
    {
        close();
        static int opened = 0;
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        server_ = "rir10-" + std::to_string(getpid()) + "-" + std::to_string(++opened);
        if (test)
            server_ += '-' + std::string(test->name()).substr(0, 40);
        tmux("-f /dev/null start-server \\; set-option -g default-terminal tmux-256color \\; new-session -d -c " +
             shell_quote(dir_) + " -x " + std::to_string(cols) + " -y " + std::to_string(rows) + " " +
             "sh -c " + shell_quote(script));
    }

    // The folder the terminal starts in, also its HOME.
    void use_directory(const std::string& dir) { dir_ = dir; }

    // Kills the server and what runs in it.
    void close()
    {
        if (!server_.empty())
            tmux("kill-server >/dev/null 2>&1");
        server_.clear();
    }

    // A tmux command (its words as the shell splits them) to this server.
    std::string tmux(const std::string& args) const
    {
        return command_output(environment() + " tmux -L " + shell_quote(server_) + " " + args);
    }

    // The window's text; with colours, with the escape sequences of its
    // attributes.
    std::string screen(bool colours = false) const
    {
        return tmux(std::string("capture-pane -p ") + (colours ? "-e " : "") + "-t 0");
    }

    // Keys by their tmux names, separated by blanks ("Left", "E 2 E").
    void keys(const std::string& names) const { tmux("send-keys -t 0 " + names); }
    // One key, quoted, so that the shell leaves characters such as * alone.
    void press(const std::string& name) const { keys(shell_quote(name)); }

    // Polls done every 20 ms until it holds or seconds have passed.
    template <class F>
    bool wait_until(F done, int seconds = 0) const
    {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds > 0 ? seconds : patience_);
        while (std::chrono::steady_clock::now() < deadline) {
            if (done())
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }

    bool wait_for(const std::string& text, int seconds = 0) const
    {
        return wait_until([&] { return screen().find(text) != std::string::npos; }, seconds);
    }

    bool wait_gone(const std::string& text, int seconds = 0) const
    {
        return wait_until([&] { return screen().find(text) == std::string::npos; }, seconds);
    }

private:
    int patience_;
    std::string server_;
    std::string dir_ = std::filesystem::temp_directory_path().string();

    // env words that start tmux with only what the terminal needs; the
    // sanitizers' settings pass on to the programs run in it.
    std::string environment() const
    {
        std::string words = "env -i LANG=C.UTF-8 HOME=" + shell_quote(dir_);
        for (const char* name : {"PATH", "ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"})
            if (const char* value = std::getenv(name))
                words += ' ' + std::string(name) + "=" + shell_quote(value);
        return words;
    }
};

// A test with a terminal of its own and a fresh directory dir; skipped where
// tmux is not installed. A test that starts over calls SetUp and TearDown
// again: it gets a new directory, the one before is removed.
class tmux_test : public ::testing::Test, protected tmux_session {
protected:
    std::filesystem::path dir;

    explicit tmux_test(int patience = 10) : tmux_session(patience) {}

    void SetUp() override
    {
        if (!installed())
            GTEST_SKIP() << "tmux is not installed";
        dir = tmp_.emplace().path();
        use_directory(dir.string());
    }

    void TearDown() override
    {
        close();
        tmp_.reset();
    }

private:
    std::optional<temp_dir> tmp_;
};
