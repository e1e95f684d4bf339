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

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "bench/frame_console.h"
#include "bench/pty_program.h"
#include "platform/console.h"
#include "winlib/screen.h"
#include "winlib/wdefs.h"
#include "winlib/windows.h"
#include "winlib/wtext.h"

namespace {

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

struct start_up {
    int64_t first_screen_us = -1;   // from the fork to the title on the terminal
    int64_t after_pause_us = -1;    // from the end of the start-up pause to it
    size_t bytes = 0;               // what the terminal was sent until then
    long rss_kb = -1;
};

// One start of the program on a pseudo-terminal, to its title window.
start_up start_once(const char* program)
{
    char dir[] = "/tmp/rir10-bench-XXXXXX";
    if (!mkdtemp(dir))
        return {};
    {
        std::ofstream ini(std::string(dir) + "/RIR10.INI");
        for (int i = 1; i <= 4; i++)
            ini << "[COM" << i << "]\n" << dir << "/no-such-com" << i << "\n";
    }
    std::string got;
    int64_t set_up = -1, first_screen = -1;
    long rss = -1;
    {
        pty_program p({program}, dir, "xterm-256color");
        if (!p.started())
            return {};
        const int64_t start = p.start_us();
        for (;;) {
            pollfd fd = {p.master(), POLLIN, 0};
            // Once the title is there, 100 ms without output: the screen is
            // complete and the program waits for its key.
            int wait = got.find("CREDITS") == std::string::npos ? 5000 : 100;
            if (poll(&fd, 1, wait) <= 0)
                break;
            char buf[8192];
            ssize_t n = read(p.master(), buf, sizeof buf);
            if (n <= 0)
                break;
            got.append(buf, size_t(n));
            if (set_up < 0)
                set_up = pty_now_us() - start;
            if (first_screen < 0 && got.find("Press a key to continue") != std::string::npos)
                first_screen = pty_now_us() - start;
        }
        if (first_screen >= 0)
            rss = rss_kb(p.pid());
    }
    std::string cleanup_cmd = std::string("rm -rf ") + dir;
    if (std::system(cleanup_cmd.c_str()) != 0) {
    }
    if (first_screen < 0)
        return {};
    return {first_screen, first_screen - set_up - 10000, got.size(), rss};
}

void real_program(const char* program)
{
    if (access(program, X_OK) != 0) {
        std::printf("(no program at %s: start-up not measured)\n", program);
        return;
    }
    // Medians of several starts: one start is at the mercy of the machine.
    constexpr int STARTS = 15;
    std::vector<start_up> runs;
    for (int i = 0; i < STARTS; i++) {
        start_up r = start_once(program);
        if (r.first_screen_us < 0) {
            std::printf("(the program showed no title screen: start-up not measured)\n");
            return;
        }
        runs.push_back(r);
    }
    auto median = [&](auto field) {
        std::vector<int64_t> v;
        for (const start_up& r : runs)
            v.push_back(int64_t(field(r)));
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    std::printf("start to first screen (title window)    %6.1f ms      goal < 20   (median of %d)\n",
                double(median([](const start_up& r) { return r.first_screen_us; })) / 1000.0, STARTS);
    // The set-up bytes go out just before the program's 10 ms start-up
    // pause; the screen comes that long after its end.
    std::printf("end of the 10 ms pause to that screen   %6.1f ms      goal <= 3\n",
                double(median([](const start_up& r) { return r.after_pause_us; })) / 1000.0);
    std::printf("bytes of that screen, set-up included   %6lld bytes   goal < 12288\n",
                static_cast<long long>(median([](const start_up& r) { return r.bytes; })));
    std::printf("resident memory at the title            %6lld KB      goal < 8192\n",
                static_cast<long long>(median([](const start_up& r) { return r.rss_kb; })));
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
