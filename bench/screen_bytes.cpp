// What one key on the channel table costs on the wire, for rir10 and, in
// the same run, for a small ncurses program that shows the same table
// (bench/anchor/curses_table.cpp, built beside the benchmarks): each on a
// pseudo-terminal of 80 x 25 with TERM=tmux-256color, a key's bytes being
// what the program writes until it is quiet. rir10 shows a data file with
// every channel in use, labelled. Medians over the rounds.
//
//   bench_screen_bytes [ROUNDS [PATH-TO-RIR10]]   (default 10, the build's rir10)
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "bench/pty_program.h"
#include "image/bandplan_lookup.h"
#include "image/data_file.h"
#include "image/radio_image.h"
#include "sim/sim_memory.h"

namespace {

constexpr int QUIET_MS = 60;
const std::string DOWN = "\x1bOB", UP = "\x1bOA", HOME = "\x1b[1~", PAGEDN = "\x1b[6~", PAGEUP = "\x1b[5~",
                  CTRL_L = "\x0c";

struct figures {
    std::vector<size_t> move, scroll, page, redraw;
};

size_t key(pty_program& p, const std::string& k)
{
    p.send(k);
    return p.read_until_quiet(QUIET_MS, 2000).size();
}

size_t median(std::vector<size_t> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The keys of every figure on a program showing its table.
figures measure(pty_program& p, int rounds)
{
    figures f;
    for (int i = 0; i < rounds; i++) {
        key(p, HOME);
        key(p, DOWN);
        f.move.push_back(key(p, DOWN));   // from the second row to the third
        for (int r = 2; r < 14; r++)
            key(p, DOWN);
        f.scroll.push_back(key(p, DOWN));   // on the last row: the table scrolls
        f.page.push_back(key(p, PAGEDN));
        key(p, PAGEUP);
        f.redraw.push_back(key(p, CTRL_L));
    }
    return f;
}

}  // namespace

int main(int argc, char** argv)
{
    int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    char dir[] = "/tmp/rir10-bench-XXXXXX";
    if (!mkdtemp(dir))
        return 1;
    {
        std::ofstream ini(std::string(dir) + "/RIR10.INI");
        for (int i = 1; i <= 4; i++)
            ini << "[COM" << i << "]\n" << dir << "/no-such-com" << i << "\n";
    }
    setenv("RIR10_SYSROOT", dir, 1);   // no adapter of this machine is looked at
    // A receiver's plausible contents, then every channel in use.
    fill_default_memory(reinterpret_cast<uint8_t*>(&x10));
    for (int ch = 0; ch < NUM_CHANNELS; ch++) {
        channel_rec& c = x10.channel[ch];
        set_channel_freq(c, 10000000u + uint32_t(ch) * 1250u, true);
        char label[LABEL_SIZE + 1];
        std::snprintf(label, sizeof label, "CH%04d  ", ch);
        std::memcpy(c.label, label, LABEL_SIZE);
    }
    if (save_image((std::string(dir) + "/RIR10.DAT").c_str()) != 0)
        return 1;

    std::string rir10 = argc > 2 ? argv[2] : std::string(RIR10_BINARY_DIR) + "/rir10";
    std::string anchor = std::string(RIR10_BINARY_DIR) + "/curses_table";
    figures ours, theirs;
    {
        pty_program p({rir10}, dir, "tmux-256color");
        p.read_until_quiet(200);   // the title
        p.send("\r");
        p.read_until_quiet(200);   // the channel screen
        ours = measure(p, rounds);
    }
    bool have_anchor = access(anchor.c_str(), X_OK) == 0;
    if (have_anchor) {
        pty_program p({anchor}, dir, "tmux-256color");
        p.read_until_quiet(200);
        theirs = measure(p, rounds);
    }
    std::string cleanup = std::string("rm -rf ") + dir;
    if (std::system(cleanup.c_str()) != 0) {
    }

    std::printf("bench_screen_bytes: 80 x 25, TERM=tmux-256color, UTF-8, median of %d rounds\n", rounds);
    std::printf("%-34s %8s %8s %8s\n", "", "rir10", "ncurses", "goal");
    auto row = [&](const char* what, const std::vector<size_t>& a, const std::vector<size_t>& b, int goal) {
        if (have_anchor)
            std::printf("%-34s %8zu %8zu %8d\n", what, median(a), median(b), goal);
        else
            std::printf("%-34s %8zu %8s %8d\n", what, median(a), "-", goal);
    };
    row("cursor move (Down inside the rows)", ours.move, theirs.move, 50);
    row("scroll step (Down on the last row)", ours.scroll, theirs.scroll, 350);
    row("PageDown (the next bank)", ours.page, theirs.page, 1100);
    row("full redraw (CTRL-L)", ours.redraw, theirs.redraw, 3200);
    if (!have_anchor)
        std::printf("(no ncurses anchor at %s)\n", anchor.c_str());
    return 0;
}
