// What the operations on many channels cost over the whole memory (range
// 0000 - 1199): each list operation as a plain function on the image, and
// as its key through the channel screen's main loop (question answered,
// undo step kept, frame handed to the terminal's cell writer). The image
// has every channel in use and the PMR list full, the worst case for the
// list's upkeep.
//
//   bench_list_operations [ROUNDS]      (default 200 of each)
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <vector>

#include "editors/channel_screen.h"
#include "bench/frame_console.h"
#include "editors/find_dialog.h"
#include "editors/list_dialogs.h"
#include "editors/main_loop.h"
#include "image/codecs.h"
#include "listops/channel_block.h"
#include "listops/channel_find.h"
#include "listops/duplicates.h"
#include "listops/pmr_list.h"
#include "listops/range_edits.h"
#include "platform/pc_keys.h"
#include "winlib/windows.h"

namespace {

int64_t cpu_ns()
{
    timespec ts;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return int64_t(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

// Every channel in use, frequencies and labels all different but for a few
// duplicates; the PMR list full of the first hundred channels.
void full_memory()
{
    for (int c = 0; c < NUM_CHANNELS; c++) {
        channel_rec& r = x10.channel[c];
        insert_freq(r.freq, 14400000u + uint32_t(c % 1000) * 1250u);
        r.mode = uint8_t(c % 7);
        r.step = uint8_t(1 + c % 20);
        r.flags = FLAG_INUSE | ((c % 3) ? FLAG_SKIP : 0);
        char label[16];
        std::snprintf(label, sizeof label, "CH%04d  ", c);
        std::memcpy(r.label, label, LABEL_SIZE);
    }
    std::memset(x10.pmrdata, 0xFF, sizeof x10.pmrdata);
    x10.pmrdata[0].bank[0] = x10.pmrdata[0].bank[1] = 0;
    for (int c = 0; c < NUM_PMR; c++)
        add_to_pmr(c * 12);
}

void report(const char* what, std::vector<int64_t>& ns)
{
    std::sort(ns.begin(), ns.end());
    const size_t n = ns.size();
    std::printf("%-44s cpu median %8.1f us  p99 %8.1f us  max %8.1f us\n", what, double(ns[n / 2]) / 1000.0,
                double(ns[n * 99 / 100]) / 1000.0, double(ns[n - 1]) / 1000.0);
}

// f run rounds times on a fresh full memory; the time of f alone.
void time_function(const char* what, int rounds, const std::function<void()>& f)
{
    std::vector<int64_t> ns;
    static radio_image start;
    full_memory();
    start = x10;
    for (int i = 0; i < rounds; i++) {
        x10 = start;
        const int64_t t0 = cpu_ns();
        f();
        ns.push_back(cpu_ns() - t0);
    }
    report(what, ns);
}

frame_console* con;
term_state t;

void queue(const char* key)
{
    key_stroke k{};
    key_by_name(key, &k);
    con->keys.push_back(k);
}

// The keys through the main loop, one turn each, and the frame presented;
// the time of the turn of the last key.
int64_t turns(std::initializer_list<const char*> keys)
{
    int64_t took = 0;
    for (const char* k : keys) {
        queue(k);
        const int64_t t0 = cpu_ns();
        term_turn(t);
        present_video();
        took = cpu_ns() - t0;
    }
    return took;
}

// One key with the keys its dialogs read in the same turn (answers, a
// typed query).
int64_t turn_answered(const char* key, std::initializer_list<const char*> answers)
{
    queue(key);
    for (const char* a : answers)
        queue(a);
    const int64_t t0 = cpu_ns();
    term_turn(t);
    present_video();
    return cpu_ns() - t0;
}

void time_keys(int rounds)
{
    frame_console c(true, true);
    con = &c;
    start_channel_screen(c, t);
    static radio_image start;
    full_memory();
    start = x10;
    sort_top = 0;
    sort_bottom = NUM_CHANNELS - 1;
    std::vector<int64_t> set_mode, clear, copy, paste, find, again;
    for (int i = 0; i < rounds; i++) {
        x10 = start;
        turns({"CTRL-PageUp", "Right"});   // A0:00, MODE
        set_mode.push_back(turn_answered("ALT-A", {"Y"}));
        x10 = start;
        clear.push_back(turn_answered("ALT-X", {"Y"}));
        x10 = start;
        copy.push_back(turn_answered("ALT-C", {}));
        turns({"Down"});
        // Cut at C9:39, over channels in use: two questions.
        paste.push_back(turn_answered("ALT-V", {"Y", "Y"}));
        x10 = start;
        find.push_back(turn_answered("CTRL-F", {"c", "h", "1", "1", "Enter"}));
        again.push_back(turn_answered("CTRL-G", {}));
    }
    cleanup();
    set_console(nullptr);
    std::printf("bench_list_operations: keys through the main loop, range 0000 - 1199, %d rounds\n", rounds);
    report("ALT-A MODE, Y (1,200 channels)", set_mode);
    report("ALT-X, Y (1,200 channels)", clear);
    report("ALT-C (1,200 channels)", copy);
    report("ALT-V at A0:01, cut, Y (1,199 channels)", paste);
    report("CTRL-F, \"ch11\" typed, ENTER", find);
    report("CTRL-G (the next match)", again);
}

}  // namespace

int main(int argc, char** argv)
{
    int rounds = argc > 1 ? std::atoi(argv[1]) : 200;
    if (rounds < 1)
        rounds = 1;
    std::printf("bench_list_operations: the list functions on the whole memory, %d rounds\n", rounds);
    find_query freq, range, text;
    char error[128];
    parse_find_query("145.5", freq, error, sizeof error);
    parse_find_query("144-146", range, error, sizeof error);
    parse_find_query("ch11", text, error, sizeof error);
    static int found[NUM_CHANNELS];
    time_function("find, a frequency (1,200 channels)", rounds, [&] { find_next(freq, 600); });
    time_function("find, a range (1,200 channels)", rounds, [&] { find_next(range, 600); });
    time_function("find, a text (1,200 channels)", rounds, [&] { find_all(text, found); });
    channel_rec nfm{};
    nfm.mode = 2;
    time_function("set MODE in 0000 - 1199", rounds, [&] { set_field_in_range(range_field::mode, nfm, 0, 1199); });
    time_function("clear 0000 - 1199 (PMR list emptied)", rounds, [] { clear_range(0, 1199); });
    static channel_block block;
    time_function("copy 0000 - 1199", rounds, [] { take_channel_block(block, 0, 1199); });
    take_channel_block(block, 0, 1199);
    time_function("paste 1,200 at 0000 (PMR list kept)", rounds,
                  [] { put_channel_records(0, block.rec, block.listed, block.count, nullptr); });
    time_function("paste 1,200 at 0001, cut (PMR list redone)", rounds,
                  [] { put_channel_records(1, block.rec, block.listed, block.count, nullptr); });
    time_function("swap banks A0 and C9", rounds, [] { swap_banks(0, 29); });
    time_function("duplicates (1,200 channels)", rounds, [] { find_duplicates(); });
    time_keys(rounds);
    return 0;
}
