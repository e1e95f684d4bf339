// Full reads at the receiver's pace ([PACE] ANSWER) against the simulated
// receiver pacing its bytes at 9600 baud, each case with a receiver of its
// own turnaround: the time measured against the wire time of the read's
// bytes (every request, its answer and the acknowledge), whether the read
// fell back to the fixed waits, and whether the image came out as the
// receiver holds it; and what the pace test advises for each receiver.
//
//   bench_read_pace [parts]     (parts: also the read at the fixed waits,
//                                which takes over six minutes)
#include "base/settings.h"
#include "bench/quiet_clone_ui.h"
#include "clone/pace_probe.h"
#include "clone/read_radio.h"
#include "clone/sections.h"
#include "clone/session.h"
#include "image/radio_image.h"
#include "platform/clock.h"
#include "serial/uart.h"
#include "sim/sim_memory.h"
#include "sim/sim_pty.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr double BYTE_MS = 10.0 / 9.6;

// The bytes of a full read on the wire: each record's request (its echo
// comes back as it goes), the answer and the acknowledge.
double wire_ms()
{
    double bytes = 0;
    for (const clone_section& s : sections)
        if (s.full)
            bytes += double(s.records()) * (4 + 3 + s.size + 1 + 1);
    return bytes * BYTE_MS;
}

struct receiver {
    const char* what;
    int turnaround_ms;
    int slow_after;
};

pid_t start(const receiver& r)
{
    sim_child_options opt;
    opt.pace = true;
    opt.turnaround_ms = r.turnaround_ms;
    opt.slow_after = r.slow_after;
    std::string path, err;
    const pid_t pid = start_sim_child(opt, &path, &err);
    if (pid < 0) {
        std::fprintf(stderr, "bench: %s\n", err.c_str());
        return -1;
    }
    std::snprintf(com_device[0], DEVICE_SIZE, "%s", path.c_str());
    portnum = 0;
    return pid;
}

bool read_case(const receiver& r, bool answer, int ack)
{
    const pid_t sim = start(r);
    if (sim < 0)
        return false;
    paceanswer = answer ? 1 : 0;
    ackdelay = int16_t(ack);
    std::memset(&x10, 0, sizeof x10);
    const int64_t t0 = monotonic_us();
    const int16_t res = read_radio();
    const double wall = double(monotonic_us() - t0) / 1000.0;
    const bool fell_back = session.pace_fell_back;
    closeport();
    stop_sim_child(sim);
    // The simulated receiver starts from its plausible contents.
    static uint8_t held[SIM_MEMORY_SIZE];
    fill_default_memory(held);
    const bool same = std::memcmp(&x10, held, 25528) == 0;
    const bool ok = res == 0 && session_failures() == 0 && same;
    std::printf("%-34s %s, [ACKDELAY] %2d: %7.1f s, %.2f x the wire's %.1f s%s%s\n", r.what,
                answer ? "ANSWER" : "PARTS ", ack, wall / 1000, wall / wire_ms(), wire_ms() / 1000,
                fell_back ? ", fell back" : "", ok ? ", image right" : ", IMAGE WRONG OR RECORDS FAILED");
    std::fflush(stdout);
    return ok;
}

bool probe_case(const receiver& r)
{
    const pid_t sim = start(r);
    if (sim < 0)
        return false;
    const pace_report p = probe_pace();
    closeport();
    stop_sim_child(sim);
    std::printf("%-34s pace test: shortest wait %d ms, advice [ACKDELAY] %d\n", r.what, p.shortest_ms,
                p.advice_ms);
    if (!p.lines.empty())
        std::printf("%-34s   %s\n", "", p.lines.back().c_str());
    std::fflush(stdout);
    return p.ok;
}

}  // namespace

int main(int argc, char** argv)
{
    const bool parts = argc > 1 && std::strcmp(argv[1], "parts") == 0;
    set_default_settings();
    noisy = 0;
    backups = 0;
    quiet_clone_ui ui;
    set_clone_ui(&ui);
    const receiver quick{"turnaround 10 ms", 10, 0};
    const receiver slow{"turnaround 60 ms", 60, 0};
    const receiver tiring{"turnaround 60 ms from request 500", 60, 500};
    std::printf("bench_read_pace: rir10-sim paced at 9600 baud\n");
    bool ok = true;
    ok &= probe_case(quick);
    ok &= probe_case(slow);
    ok &= read_case(quick, true, 10);
    ok &= read_case(slow, true, 75);
    ok &= read_case(tiring, true, 10);
    if (parts)
        ok &= read_case(quick, false, 75);
    return ok ? 0 : 1;
}
