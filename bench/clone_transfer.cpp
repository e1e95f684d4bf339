// Full read and full write against the simulated receiver pacing its bytes
// at 9600 baud, at the default delays and at delays 0. For each: the time
// measured, the time the protocol's own timing gives (the configured delays,
// the bytes' wire time, the end packet's wait), their ratio, and the
// processor time of this process as a share of the wall time. Then the fast
// write of 1 and of 40 edited channels after the receiver was given the
// image, at the default delays, from the start packet to the end packet's
// wait. verify reads every record back at both delays (the time of a full
// read is expected); trace repeats the full read and write at both delays
// with the line trace written to a file in a temporary folder.
//
//   bench_clone_transfer [zero|default|fast|verify|trace|all] [zero|default]
//
// The second word limits verify and trace to one of the delays.
#include "base/settings.h"
#include "bench/quiet_clone_ui.h"
#include "image/change_record.h"
#include "clone/read_radio.h"
#include "clone/sections.h"
#include "clone/session.h"
#include "clone/verify.h"
#include "clone/write_radio.h"
#include "image/radio_image.h"
#include "platform/clock.h"
#include "serial/line_trace.h"
#include "serial/uart.h"
#include "sim/sim_pty.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

namespace {

constexpr double BYTE_MS = 10.0 / 9.6;   // 10 bits at 9600 baud

// Payload sizes of the records in the order of a full transfer.
std::vector<int> payloads()
{
    std::vector<int> p;
    for (const clone_section& s : sections)
        if (s.full)
            p.insert(p.end(), size_t(s.records()), s.size);
    return p;
}

// Handshake: each start packet (16 bytes) and 75 ms; the receiver's answer
// arrives within that wait. End: the end packet, 75 ms, 2 s.
double session_frame_ms()
{
    return 2 * (16 * BYTE_MS + 75) + 4 * BYTE_MS + 75 + 2000;
}

// A read exchange: the request, the wait (the answer arrives behind the
// request; at short delays its own wire time is what is waited for), the
// acknowledge, the wait.
double expected_read_ms(int d)
{
    double t = session_frame_ms();
    for (int n : payloads())
        t += 4 * BYTE_MS + std::max(double(d), (n + 4) * BYTE_MS) + BYTE_MS + d;
    return t;
}

// A write exchange: the packet, the wait, the acknowledge, the wait.
double expected_write_ms(int d)
{
    double t = session_frame_ms();
    for (int n : payloads())
        t += (n + 4) * BYTE_MS + d + BYTE_MS + d;
    return t;
}

// A fast write of the given channels, each with one byte of its label
// changed: the handshake, one write exchange per channel, the end.
double expected_fast_ms(int d, int channels)
{
    return session_frame_ms() + channels * ((sizeof(channel_rec) + 4) * BYTE_MS + d + BYTE_MS + d);
}

double cpu_ms()
{
    rusage ru;
    getrusage(RUSAGE_SELF, &ru);
    return (ru.ru_utime.tv_sec + ru.ru_stime.tv_sec) * 1000.0 +
           (ru.ru_utime.tv_usec + ru.ru_stime.tv_usec) / 1000.0;
}

enum class job { read, write, verify };

bool run(const char* what, job j, int delay)
{
    rddelayfactor = wrdelayfactor = int16_t(delay);
    fastclone = 0;
    const bool writing = j == job::write;
    readback back;
    const double c0 = cpu_ms();
    const int64_t t0 = monotonic_us();
    const int16_t r = j == job::write ? write_radio() : j == job::read ? read_radio() : verify_session(back);
    const double wall = double(monotonic_us() - t0) / 1000.0;
    const double cpu = cpu_ms() - c0;
    const double expect = writing ? expected_write_ms(delay) : expected_read_ms(delay);
    std::printf("%-12s delays %2d ms: measured %9.1f ms, expected %9.1f ms, ratio %.4f, cpu %6.1f ms = %.2f %% of wall%s\n",
                what, delay, wall, expect, wall / expect, cpu, 100.0 * cpu / wall,
                r == 0 && session_failures() == 0 && back.unread == 0 ? "" : "  (FAILED)");
    std::fflush(stdout);
    return r == 0 && session_failures() == 0 && back.unread == 0;
}

bool run_fast(int channels)
{
    rddelayfactor = 75;
    wrdelayfactor = 55;
    fastclone = 1;
    for (int i = 0; i < channels; i++)
        x10.channel[i * 29 % NUM_CHANNELS].label[0] ^= 0x20;
    mark_area(area_chan);
    const int64_t t0 = monotonic_us();
    const int16_t r = write_radio();
    const double wall = double(monotonic_us() - t0) / 1000.0;
    const double expect = expected_fast_ms(55, channels);
    const bool ok = r == 0 && session_failures() == 0 && session.total == channels;
    std::printf("fast write of %2d channels, delays 55 ms: measured %7.1f ms, expected %7.1f ms, ratio %.4f%s\n",
                channels, wall, expect, wall / expect, ok ? "" : "  (FAILED)");
    std::fflush(stdout);
    return ok;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string which = argc > 1 ? argv[1] : "all";
    const std::string only = argc > 2 ? argv[2] : "";
    std::vector<int> both;   // -1: the default delays
    if (only != "default")
        both.push_back(0);
    if (only != "zero")
        both.push_back(-1);
    set_default_settings();
    noisy = 0;
    backups = 0;   // the protocol alone is measured
    std::string path, err;
    sim_child_options opt;
    opt.pace = true;
    const pid_t sim = start_sim_child(opt, &path, &err);
    if (sim < 0) {
        std::fprintf(stderr, "bench: %s\n", err.c_str());
        return 1;
    }
    std::snprintf(com_device[0], DEVICE_SIZE, "%s", path.c_str());
    portnum = 0;
    quiet_clone_ui ui;
    set_clone_ui(&ui);
    bool ok = true;
    std::vector<int> delays;
    if (which == "zero" || which == "all")
        delays.push_back(0);
    if (which == "default" || which == "all")
        delays.push_back(-1);
    for (int d : delays) {
        ok &= run("read", job::read, d < 0 ? 75 : d);
        ok &= run("write", job::write, d < 0 ? 55 : d);
    }
    if (which == "verify" || which == "all") {
        for (int d : both)
            ok &= run("verify", job::verify, d < 0 ? 75 : d);
    }
    if (which == "trace" || which == "all") {
        char folder[] = "/tmp/bench_trace.XXXXXX";
        if (!mkdtemp(folder)) {
            std::perror("bench: mkdtemp");
            return 1;
        }
        const std::string file = std::string(folder) + "/trace.txt";
        std::snprintf(tracefspc, sizeof tracefspc, "%s", file.c_str());
        for (int d : both) {
            ok &= run("traced read", job::read, d < 0 ? 75 : d);
            ok &= run("traced write", job::write, d < 0 ? 55 : d);
        }
        closeport();
        tracefspc[0] = '\0';
        trace_close();
        std::FILE* f = std::fopen(file.c_str(), "r");
        if (f) {
            std::fseek(f, 0, SEEK_END);
            std::printf("trace: %ld bytes\n", std::ftell(f));
            std::fclose(f);
        }
        unlink(file.c_str());
        rmdir(folder);
    }
    if (which == "fast" || which == "all") {
        // The receiver is given the image first (quickly), so that it holds
        // every record the fast writes then leave out.
        if (which == "fast")
            ok &= run("write", job::write, 0);
        ok &= run_fast(1);
        ok &= run_fast(40);
    }
    closeport();
    stop_sim_child(sim);
    return ok ? 0 : 1;
}
