#include "sim/sim_pty.h"


#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

namespace {

int64_t real_now_us()
{
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return int64_t(ts.tv_sec) * 1000000 + ts.tv_nsec / 1000;
}

}  // namespace

bool sim_pty::open(std::string* error)
{
    master = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) {
        if (error)
            *error = std::string("cannot make a pseudo-terminal: ") + std::strerror(errno);
        close();
        return false;
    }
    char name[128];
    if (ptsname_r(master, name, sizeof name) != 0) {
        if (error)
            *error = "cannot name the pseudo-terminal";
        close();
        return false;
    }
    path = name;
    slave = ::open(name, O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (slave < 0) {
        if (error)
            *error = std::string("cannot open ") + name + ": " + std::strerror(errno);
        close();
        return false;
    }
    // Raw from the start: nothing may be cooked or echoed by the terminal
    // layer before the program sets the line up itself.
    termios t;
    if (tcgetattr(slave, &t) == 0) {
        cfmakeraw(&t);
        tcsetattr(slave, TCSANOW, &t);
    }
    return true;
}

void sim_pty::close()
{
    if (slave >= 0)
        ::close(slave);
    if (master >= 0)
        ::close(master);
    slave = master = -1;
}

bool run_sim_loop(sim_pty& pty, sim_wire& wire, int stop_fd, std::mutex* lock)
{
    // Each byte is due at its own microsecond; the default timer slack of
    // 50 us would make the pacing late.
    prctl(PR_SET_TIMERSLACK, 1UL);
    uint8_t buf[4096];
    for (;;) {
        int64_t due;
        {
            std::unique_lock<std::mutex> g;
            if (lock)
                g = std::unique_lock<std::mutex>(*lock);
            if (wire.receiver().want_hangup())
                return false;
            due = wire.next_due_us();
        }
        timespec ts{};
        timespec* tsp = nullptr;
        if (due != INT64_MAX) {
            const int64_t left = due - real_now_us();
            const int64_t l = left > 0 ? left : 0;
            ts.tv_sec = time_t(l / 1000000);
            ts.tv_nsec = long(l % 1000000) * 1000;
            tsp = &ts;
        }
        pollfd p[2] = {{pty.master, POLLIN, 0}, {stop_fd, POLLIN, 0}};
        const int r = ppoll(p, stop_fd >= 0 ? 2 : 1, tsp, nullptr);
        if (r < 0 && errno != EINTR)
            return false;
        if (stop_fd >= 0 && (p[1].revents & POLLIN))
            return true;
        const int64_t now = real_now_us();
        std::unique_lock<std::mutex> g;
        if (lock)
            g = std::unique_lock<std::mutex>(*lock);
        if (p[0].revents & POLLIN) {
            const ssize_t n = ::read(pty.master, buf, sizeof buf);
            if (n > 0)
                wire.input(buf, int(n), now);
        }
        int n;
        while ((n = wire.take_due(real_now_us(), buf, int(sizeof buf))) > 0) {
            // Nobody reading: the bytes are lost, as on a line without a PC.
            if (::write(pty.master, buf, size_t(n)) < 0 && errno != EAGAIN)
                return false;
        }
    }
}

sim_server::sim_server(bool pace) : wire_(receiver, pace) {}

sim_server::~sim_server()
{
    stop();
}

bool sim_server::start(std::string* error)
{
    if (thread_.joinable())
        return true;
    if (!pty_.open(error))
        return false;
    if (pipe2(stop_pipe_, O_CLOEXEC) != 0) {
        pty_.close();
        if (error)
            *error = "cannot make a pipe";
        return false;
    }
    thread_ = std::thread([this] {
        // Ended by the receiver itself (the line is to be cut): unplug.
        if (!run_sim_loop(pty_, wire_, stop_pipe_[0], &mu_))
            pty_.close();
    });
    return true;
}

void sim_server::stop()
{
    if (thread_.joinable()) {
        const char c = 1;
        if (::write(stop_pipe_[1], &c, 1) < 0) {
        }
        thread_.join();
    }
    for (int& fd : stop_pipe_) {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
    pty_.close();
}

namespace {

int child_stop_fd = -1;

void child_signal(int)
{
    const char c = 1;
    if (::write(child_stop_fd, &c, 1) < 0) {
    }
}

// The child's signals: SIGTERM and SIGHUP end its loop through a pipe,
// CTRL-C belongs to the program in front. The pipe's read end, or -1.
int child_stop_read()
{
    int pipefd[2];
    if (pipe2(pipefd, O_CLOEXEC) != 0)
        return -1;
    child_stop_fd = pipefd[1];
    struct sigaction sa{};
    sa.sa_handler = child_signal;
    sigaction(SIGTERM, &sa, nullptr);
    sigaction(SIGHUP, &sa, nullptr);
    signal(SIGINT, SIG_IGN);
    return pipefd[0];
}

// The receiver the child plays, as opt asks; its own, for it never returns.
sim_receiver* child_receiver(const sim_child_options& opt)
{
    auto* rx = new sim_receiver;
    rx->turnaround_ms = opt.turnaround_ms;
    rx->slow_after = opt.slow_after;
    rx->early = opt.early;
    if (!opt.data_file.empty()) {
        load_memory(opt.data_file, rx->mem);
        const std::string file = opt.data_file;
        rx->on_session_end = [file](const sim_receiver& r) { save_memory(file, r.mem); };
    }
    return rx;
}

// The child: it ends with the program that started it (parent), holds
// nothing of it open, and plays the receiver on pty until it is stopped.
[[noreturn]] void run_child(const sim_child_options& opt, sim_pty& pty, pid_t parent)
{
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (getppid() != parent)
        _exit(0);
    // Nothing of the program stays open in the child (a serial port held
    // here would outlive the program's own close).
    for (int fd = 3; fd < 1024; fd++)
        if (fd != pty.master && fd != pty.slave)
            ::close(fd);
    const int stop_read = child_stop_read();
    if (stop_read < 0)
        _exit(1);
    if (!opt.link_path.empty()) {
        unlink(opt.link_path.c_str());
        if (symlink(pty.path.c_str(), opt.link_path.c_str()) != 0) {
        }
    }
    sim_wire wire(*child_receiver(opt), opt.pace);
    run_sim_loop(pty, wire, stop_read, nullptr);
    if (!opt.link_path.empty())
        unlink(opt.link_path.c_str());
    _exit(0);
}

}  // namespace

pid_t start_sim_child(const sim_child_options& opt, std::string* path, std::string* error)
{
    sim_pty pty;
    if (!pty.open(error))
        return -1;
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid < 0) {
        if (error)
            *error = std::string("cannot start the simulated receiver: ") + std::strerror(errno);
        pty.close();
        return -1;
    }
    if (pid > 0) {
        *path = pty.path;
        // Only the child holds the pty: when it ends, the line hangs up.
        pty.close();
        return pid;
    }
    run_child(opt, pty, parent);
}

void stop_sim_child(pid_t pid)
{
    if (pid <= 0)
        return;
    kill(pid, SIGTERM);
    int status;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
}
