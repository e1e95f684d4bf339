// What one key on the channel screen costs: the bytes the terminal is sent
// for it and the processor time from taking the key to the screen handed to
// the terminal. The keys go through the main loop as typed ones do; the
// frames go through the terminal's cell writer with UTF-8 glyphs and 16
// colours, as on an xterm, into memory instead of a terminal: once for a
// terminal that scrolls a region (an xterm, tmux, the Linux console), once
// for one that cannot, where moved rows are written again.
//
//   bench_editor_keys [ROUNDS]      (default 2000 of each key)
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "bench/frame_console.h"
#include "editors/main_loop.h"
#include "platform/pc_keys.h"
#include "winlib/screen.h"
#include "winlib/windows.h"

namespace {

int64_t cpu_ns()
{
    timespec ts;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return int64_t(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

struct figures {
    std::vector<size_t> bytes;
    std::vector<int64_t> ns;
};

frame_console* con;
term_state t;

// One key through the loop and its frame presented; the bytes of that
// frame and the processor time it took.
void measure(const char* key, figures* f)
{
    key_stroke k{};
    key_by_name(key, &k);
    con->keys.push_back(k);
    size_t before = con->sent;
    int64_t start = cpu_ns();
    term_turn(t);
    present_video();
    int64_t took = cpu_ns() - start;
    if (f) {
        f->bytes.push_back(con->sent - before);
        f->ns.push_back(took);
    }
}

void report(const char* what, figures& f)
{
    std::sort(f.bytes.begin(), f.bytes.end());
    std::sort(f.ns.begin(), f.ns.end());
    size_t n = f.ns.size();
    double mean = 0;
    for (int64_t v : f.ns)
        mean += double(v);
    mean /= double(n);
    std::printf("%-34s bytes median %5zu max %5zu   cpu median %7.1f us  p99 %7.1f us  mean %7.1f us\n",
                what, f.bytes[n / 2], f.bytes[n - 1], double(f.ns[n / 2]) / 1000.0,
                double(f.ns[n * 99 / 100]) / 1000.0, mean / 1000.0);
}

void run(frame_console& c, int rounds, const char* terminal)
{
    con = &c;
    start_channel_screen(c, t);   // the first frame is the whole screen

    figures down, down_scroll, pagedn, digit, right, space;
    for (int i = 0; i < rounds; i++) {
        // Down inside the visible rows (row 3 to 4), then back.
        measure("Down", &down);
        measure("Up", nullptr);
    }
    for (int i = 0; i < rounds; i++) {
        // Down on the last row: the table scrolls one channel.
        measure("Home", nullptr);
        for (int k = 0; k < 14; k++)
            measure("Down", nullptr);
        measure("Down", &down_scroll);
    }
    measure("CTRL-PageUp", nullptr);
    for (int i = 0; i < rounds; i++) {
        measure("PageDn", &pagedn);
        measure("PageUp", nullptr);
    }
    for (int i = 0; i < rounds; i++) {
        // The characters of a frequency entry, each stored and shown as it
        // comes; two entries in turn so that every round changes the cell.
        // Right and Left leave the cell and come back: a new entry.
        measure("Right", nullptr);
        measure("Left", nullptr);
        for (const char* ch = (i % 2) ? "433.05" : "145.525"; *ch; ch++) {
            const char key[2] = {*ch, 0};
            measure(key, &digit);
        }
    }
    for (int i = 0; i < rounds; i++) {
        // Along the row: another column, another help line.
        measure("Right", &right);
        measure("Left", &right);
    }
    for (int i = 0; i < 3; i++)
        measure("Right", nullptr);
    for (int i = 0; i < rounds; i++)
        measure("Space", &space);   // the SKIP switch, on and off
    std::printf("bench_editor_keys: %d rounds each, 25-line screen, UTF-8, 16 colours, %s\n", rounds, terminal);
    report("Down (inside the rows)", down);
    report("Down (last row: table scrolls)", down_scroll);
    report("PageDn (next bank)", pagedn);
    report("frequency entry character", digit);
    report("Right/Left (another column)", right);
    report("SPACE on SKIP", space);
    cleanup();
    set_console(nullptr);
}

}  // namespace

int main(int argc, char** argv)
{
    int rounds = argc > 1 ? std::atoi(argv[1]) : 2000;
    if (rounds < 1)
        rounds = 1;
    frame_console scrolling(true, true), rewriting(true, false);
    run(rewriting, rounds, "no region scrolls");
    run(scrolling, rounds, "region scrolls");
    return 0;
}
