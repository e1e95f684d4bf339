#include "platform/terminal_mode.h"

#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <exception>

namespace {

int in = -1, out = -1;
termios saved{};
volatile std::sig_atomic_t entered = 0;

char leave_bytes[512];
size_t leave_len = 0;
char enter_bytes[512];
size_t enter_len = 0;

std::terminate_handler previous_terminate = nullptr;

void write_all(const char* p, size_t n)
{
    write_fully(out, p, n);
}

void set_raw()
{
    termios raw = saved;
    // No echo, no line editing, no signals from the keyboard (CTRL-C is
    // read as a byte and becomes the control-break), no flow control, no CR
    // translation in or out: the program sees every byte and writes exactly
    // the bytes it means.
    raw.c_iflag &= ~tcflag_t(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON | IXOFF);
    raw.c_oflag &= ~tcflag_t(OPOST);
    raw.c_lflag &= ~tcflag_t(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
    raw.c_cflag &= ~tcflag_t(CSIZE | PARENB);
    raw.c_cflag |= CS8;
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    tcsetattr(in, TCSAFLUSH, &raw);
}

void on_terminate()
{
    terminal_leave();
    if (previous_terminate)
        previous_terminate();
    std::abort();
}

struct sigaction previous_fatal[NSIG];
constexpr int fatal_signals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGQUIT};

// A fault: give the terminal back, then let the fault take its course as
// it would have without us (a sanitizer's report, a core dump).
void on_fatal(int sig)
{
    terminal_leave();
    sigaction(sig, &previous_fatal[sig], nullptr);
    raise(sig);
}

// Ask the terminal for keys with all their modifiers: ALT as an ESC
// prefix (xterm's metaSendsEscape, its old setting saved and restored),
// xterm's modifyOtherKeys (level 1 leaves the ordinary keys alone) and the
// kitty protocol's disambiguated keys; terminals that know none of them
// ignore them.
constexpr const char* ask_key_reports = "\x1b[?1036s\x1b[?1036h\x1b[>4;1m\x1b[>1u";
constexpr const char* end_key_reports = "\x1b[<u\x1b[>4m\x1b[?1036r";

}  // namespace

void session_strings(const terminal_caps& caps, bool linux_console, std::string* enter,
                     std::string* leave)
{
    // enacs after the alternate screen, which may reset the character
    // sets: tmux and screen switch smacs to a set that only enacs makes
    // the line-drawing one.
    *enter = caps.enter_alt_screen + caps.enable_acs + caps.keypad_on;
    // A frame cut short by a signal may have left the line-drawing set on.
    *leave = caps.exit_acs + "\x1b[0m";
    if (!linux_console) {
        *enter += ask_key_reports;
        *leave += end_key_reports;
    }
    *leave += caps.keypad_off;
    if (!caps.exit_alt_screen.empty())
        *leave += caps.exit_alt_screen;
    else
        *leave += "\x1b[H\x1b[2J";   // no alternate screen: leave a clean one
    *leave += caps.show_cursor.empty() ? std::string("\x1b[?25h") : caps.show_cursor;
    *enter += caps.hide_cursor.empty() ? std::string("\x1b[?25l") : caps.hide_cursor;
}

bool terminal_enter(int in_fd, int out_fd, const std::string& enter, const std::string& leave)
{
    if (tcgetattr(in_fd, &saved) != 0)
        return false;
    in = in_fd;
    out = out_fd;
    leave_len = std::min(leave.size(), sizeof leave_bytes);
    std::memcpy(leave_bytes, leave.data(), leave_len);
    enter_len = std::min(enter.size(), sizeof enter_bytes);
    std::memcpy(enter_bytes, enter.data(), enter_len);

    static bool hooks_installed = false;
    if (!hooks_installed) {
        hooks_installed = true;
        std::atexit(terminal_leave);
        previous_terminate = std::set_terminate(on_terminate);
        for (int sig : fatal_signals) {
            struct sigaction sa{};
            sa.sa_handler = on_fatal;
            sigemptyset(&sa.sa_mask);
            sa.sa_flags = SA_RESETHAND;
            sigaction(sig, &sa, &previous_fatal[sig]);
        }
    }
    set_raw();
    entered = 1;
    write_all(enter_bytes, enter_len);
    return true;
}

void terminal_leave()
{
    if (!entered)
        return;
    entered = 0;
    write_all(leave_bytes, leave_len);
    tcsetattr(in, TCSADRAIN, &saved);
}

void terminal_reenter()
{
    if (entered || in < 0)
        return;
    set_raw();
    entered = 1;
    write_all(enter_bytes, enter_len);
}

void write_fully(int fd, const char* p, size_t n)
{
    while (n > 0) {
        ssize_t w = write(fd, p, n);
        if (w < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        p += w;
        n -= size_t(w);
    }
}
