#include "platform/terminal_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "base/stop_signals.h"
#include "platform/console.h"
#include "platform/terminal_mode.h"

namespace {

int pipe_fds[2] = {-1, -1};
volatile std::sig_atomic_t resized = 0;

void wake()
{
    int saved = errno;
    char c = 0;
    if (write(pipe_fds[1], &c, 1) < 0) {
        // Full pipe: a wake-up is already waiting.
    }
    errno = saved;
}

void on_break_signal(int)
{
    if (break_requested()) {
        // The first request was not acted on: the program is stuck in a
        // computation or a wait that does not look. End it now.
        terminal_leave();
        _exit(1);
    }
    request_break();
    wake();
}

void on_resize(int)
{
    resized = 1;
    wake();
}

void on_stop(int)
{
    terminal_leave();
    signal(SIGTSTP, SIG_DFL);
    raise(SIGTSTP);
}

void on_continue(int)
{
    struct sigaction sa{};
    sa.sa_handler = on_stop;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGTSTP, &sa, nullptr);
    terminal_reenter();
    resized = 1;
    wake();
}

void install(int sig, void (*fn)(int))
{
    struct sigaction sa{};
    sa.sa_handler = fn;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = 0;   // no SA_RESTART: a blocked wait wakes up and looks
    sigaction(sig, &sa, nullptr);
}

}  // namespace

int install_terminal_signals()
{
    if (pipe_fds[0] < 0) {
        if (pipe(pipe_fds) != 0)
            return -1;
        for (int fd : pipe_fds) {
            fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
            fcntl(fd, F_SETFD, FD_CLOEXEC);
        }
    }
    for (int sig : STOP_SIGNALS)
        install(sig, on_break_signal);
    install(SIGWINCH, on_resize);
    install(SIGTSTP, on_stop);
    install(SIGCONT, on_continue);
    signal(SIGPIPE, SIG_IGN);
    return pipe_fds[0];
}

void drain_signal_pipe()
{
    char buf[64];
    while (read(pipe_fds[0], buf, sizeof buf) > 0) {
    }
}

bool take_resize()
{
    if (!resized)
        return false;
    resized = 0;
    return true;
}
