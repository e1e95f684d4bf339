// A program on a pseudo-terminal of its own, for the benchmarks that count
// what a terminal is sent: it starts in a folder with a terminal type and a
// size, keys go in as the terminal's bytes, and its output is read until it
// has been quiet for a while.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

inline int64_t pty_now_us()
{
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return int64_t(ts.tv_sec) * 1000000 + ts.tv_nsec / 1000;
}

class pty_program {
public:
    // Starts argv[0] with argv in dir on a cols x rows terminal of type term,
    // in a UTF-8 locale. started() tells whether it ran.
    pty_program(const std::vector<std::string>& argv, const std::string& dir, const char* term, int cols = 80,
                int rows = 25)
    {
        master_ = posix_openpt(O_RDWR | O_NOCTTY);
        if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0)
            return;
        const char* slave_name = ptsname(master_);
        winsize ws{};
        ws.ws_col = static_cast<unsigned short>(cols);
        ws.ws_row = static_cast<unsigned short>(rows);
        start_us_ = pty_now_us();
        pid_ = fork();
        if (pid_ == 0) {
            setsid();
            int slave = open(slave_name, O_RDWR);
            ioctl(slave, TIOCSCTTY, 0);
            ioctl(slave, TIOCSWINSZ, &ws);
            dup2(slave, 0);
            dup2(slave, 1);
            dup2(slave, 2);
            if (slave > 2)
                close(slave);
            if (chdir(dir.c_str()) != 0)
                _exit(127);
            setenv("TERM", term, 1);
            setenv("LC_ALL", "C.UTF-8", 1);
            std::vector<char*> args;
            for (const std::string& a : argv)
                args.push_back(const_cast<char*>(a.c_str()));
            args.push_back(nullptr);
            execv(args[0], args.data());
            _exit(127);
        }
    }

    ~pty_program() { stop(); }
    pty_program(const pty_program&) = delete;
    pty_program& operator=(const pty_program&) = delete;

    bool started() const { return pid_ > 0; }
    pid_t pid() const { return pid_; }
    int64_t start_us() const { return start_us_; }

    void send(const std::string& bytes)
    {
        if (write(master_, bytes.data(), bytes.size()) < 0) {
        }
    }

    // What the program writes until it has written nothing for quiet_ms
    // (or for first_ms before its first byte).
    std::string read_until_quiet(int quiet_ms, int first_ms = 5000)
    {
        std::string got;
        for (;;) {
            pollfd fd = {master_, POLLIN, 0};
            if (poll(&fd, 1, got.empty() ? first_ms : quiet_ms) <= 0)
                return got;
            char buf[8192];
            ssize_t n = read(master_, buf, sizeof buf);
            if (n <= 0)
                return got;
            got.append(buf, size_t(n));
        }
    }

    int master() const { return master_; }

    void stop()
    {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            int status = 0;
            waitpid(pid_, &status, 0);
            pid_ = -1;
        }
        if (master_ >= 0)
            close(master_);
        master_ = -1;
    }

private:
    int master_ = -1;
    pid_t pid_ = -1;
    int64_t start_us_ = 0;
};
