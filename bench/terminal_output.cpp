// What the terminal is sent, and what start-up costs.
//
// In process, through the terminal's cell writer (UTF-8 glyphs, 16
// colours, as on an xterm) into memory: the bytes of the first full screen
// (the channel screen), of one window opened over it and closed again, and
// of one changed cell.
//
// The program itself, on a pseudo-terminal of 80 x 25 (TERM=xterm-256color,
// a UTF-8 locale, COM slots naming no device): the time from the start of
// the process to its first screen (the title window, before its key wait),
// the bytes of that screen including the terminal set-up, and its resident
// memory at that moment.
//
//   bench_terminal_output [PATH-TO-RIR10]   (default: the build's rir10)
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "bench/frame_console.h"
#include "platform/console.h"
#include "winlib/screen.h"
#include "winlib/wdefs.h"
#include "winlib/windows.h"
#include "winlib/wtext.h"

namespace {

int64_t now_us()
{
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return int64_t(ts.tv_sec) * 1000000 + ts.tv_nsec / 1000;
}

void in_process()
{
    static frame_console con(false);   // the figures are of the cells alone
    static term_state t;
    start_channel_screen(con, t);
    size_t full = con.last;

    open_window(WIN_EXIT);
    w_puts_xy(2, 2, "Are you sure you want to quit? (Y/N)");
    present_video();
    size_t opened = con.last;
    close_window();
    present_video();
    size_t closed = con.last;

    vid_mem[10 * ROW_BYTES + 40 * 2] ^= 1;
    present_video();
    size_t one_cell = con.last;
    vid_mem[10 * ROW_BYTES + 40 * 2 + 1] ^= 0x10;
    present_video();
    size_t one_attr = con.last;

    std::printf("first full screen (channel screen)      %6zu bytes   goal < 12288\n", full);
    std::printf("window opened over it (PROGRAM EXIT)    %6zu bytes\n", opened);
    std::printf("the same window closed                  %6zu bytes\n", closed);
    std::printf("one changed cell (character)            %6zu bytes   goal < 32\n", one_cell);
    std::printf("one changed cell (attribute)            %6zu bytes   goal < 32\n", one_attr);
    cleanup();
    set_console(nullptr);
}

long rss_kb(pid_t pid)
{
    std::ifstream f("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(f, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::atol(line.c_str() + 6);
    return -1;
}

void real_program(const char* program)
{
    if (access(program, X_OK) != 0) {
        std::printf("(no program at %s: start-up not measured)\n", program);
        return;
    }
    char dir[] = "/tmp/rir10-bench-XXXXXX";
    if (!mkdtemp(dir))
        return;
    {
        std::ofstream ini(std::string(dir) + "/RIR10.INI");
        for (int i = 1; i <= 4; i++)
            ini << "[COM" << i << "]\n" << dir << "/no-such-com" << i << "\n";
    }
    int master = posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0)
        return;
    const char* slave_name = ptsname(master);
    winsize ws{};
    ws.ws_col = 80;
    ws.ws_row = 25;

    int64_t start = now_us();
    pid_t pid = fork();
    if (pid == 0) {
        setsid();
        int slave = open(slave_name, O_RDWR);
        ioctl(slave, TIOCSCTTY, 0);
        ioctl(slave, TIOCSWINSZ, &ws);
        dup2(slave, 0);
        dup2(slave, 1);
        dup2(slave, 2);
        if (slave > 2)
            close(slave);
        if (chdir(dir) != 0)
            _exit(127);
        setenv("TERM", "xterm-256color", 1);
        setenv("LC_ALL", "C.UTF-8", 1);
        execl(program, program, static_cast<char*>(nullptr));
        _exit(127);
    }
    std::string got;
    int64_t first_screen = -1;
    long rss = -1;
    for (;;) {
        pollfd fd = {master, POLLIN, 0};
        // Once the title is there, 100 ms without output: the screen is
        // complete and the program waits for its key.
        int wait = got.find("CREDITS") == std::string::npos ? 5000 : 100;
        if (poll(&fd, 1, wait) <= 0)
            break;
        char buf[8192];
        ssize_t n = read(master, buf, sizeof buf);
        if (n <= 0)
            break;
        got.append(buf, size_t(n));
        if (got.find("Press a key to continue") != std::string::npos)
            first_screen = now_us() - start;
    }
    if (first_screen >= 0)
        rss = rss_kb(pid);
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    close(master);
    std::string cleanup_cmd = std::string("rm -rf ") + dir;
    if (std::system(cleanup_cmd.c_str()) != 0) {
    }
    if (first_screen < 0) {
        std::printf("(the program showed no title screen: start-up not measured)\n");
        return;
    }
    std::printf("start to first screen (title window)    %6.1f ms      goal < 20\n",
                double(first_screen) / 1000.0);
    std::printf("bytes of that screen, set-up included   %6zu bytes   goal < 12288\n", got.size());
    std::printf("resident memory at the title            %6ld KB      goal < 8192\n", rss);
}

}  // namespace

int main(int argc, char** argv)
{
    std::string path = argc > 1 ? argv[1] : std::string(RIR10_BINARY_DIR) + "/rir10";
    std::printf("bench_terminal_output: 80 x 25, UTF-8, 16 colours\n");
    in_process();
    real_program(path.c_str());
    return 0;
}
