// A receiver that falls silent in the middle of a full read, on the
// simulated receiver pacing its bytes at 9600 baud over a pseudo-terminal,
// at the default delays: the time from its last answer to the message that
// tells the user, and the records the session tried after it.
//
//   bench_lost_receiver [RECORDS]     (answered before it falls silent; default 20)
#include "base/settings.h"
#include "bench/quiet_clone_ui.h"
#include "clone/read_radio.h"
#include "clone/session.h"
#include "platform/clock.h"
#include "serial/uart.h"
#include "sim/sim_pty.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

std::atomic<int64_t> last_answer_us{0};

// The time of the first message: the one that tells of the lost receiver.
struct timing_ui final : quiet_clone_ui {
    int64_t message_us = 0;
    std::string text;
    void message(const std::string& t) override
    {
        if (!message_us)
            message_us = monotonic_us();
        text = t;
    }
};

}  // namespace

int main(int argc, char** argv)
{
    const int answered = argc > 1 ? std::atoi(argv[1]) : 20;
    set_default_settings();
    noisy = 0;
    backups = 0;   // no backup files in the folder the benchmark runs in
    sim_server sim(true);
    sim.receiver.answer_records = answered;
    sim.receiver.on_packet = [&](const std::vector<uint8_t>&) {
        // The start packets come first; the last record answered is the
        // one whose request is packet answered + 2.
        if (int(sim.receiver.packets.size()) == answered + 2)
            last_answer_us = monotonic_us();
    };
    std::string err;
    if (!sim.start(&err)) {
        std::fprintf(stderr, "bench: %s\n", err.c_str());
        return 1;
    }
    std::snprintf(com_device[0], DEVICE_SIZE, "%s", sim.path().c_str());
    portnum = 0;
    timing_ui ui;
    set_clone_ui(&ui);
    const int64_t t0 = monotonic_us();
    read_radio();
    const int64_t t1 = monotonic_us();
    int packets = 0;
    sim.locked([&](sim_receiver& r) { packets = int(r.packets.size()); });
    sim.stop();
    std::printf("answered %d records, then silent: last answer to message %.1f ms, whole read %.1f ms, "
                "%d requests after the last answer\n",
                answered, double(ui.message_us - last_answer_us) / 1000.0, double(t1 - t0) / 1000.0,
                packets - answered - 3);
    std::printf("message: %s\n", ui.text.c_str());
    return session.receiver_lost ? 0 : 1;
}
