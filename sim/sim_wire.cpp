/*
 * Queues bytes for the PC by due time: input() feeds the receiver and adds its echoes and answers,
 * next_due_us() gives the time to wait for, and take_due() removes what is due.
 */
#include "sim/sim_wire.h"

#include <algorithm>

void sim_wire::input(const uint8_t* d, int n, int64_t now_us)
{
    const int64_t now_ns = now_us * 1000;
    for (int i = 0; i < n; i++) {
        const int64_t arrive = pace_ ? std::max(now_ns, rx_free_ns_) + SIM_BYTE_NS : now_ns;
        rx_free_ns_ = arrive;
        int echo = -1;
        sim_answer answer;
        rx_.on_byte(d[i], arrive / 1000, &echo, &answer);
        // The echo is the PC's own signal on the wire: it is back as soon as
        // the byte has been sent.
        if (echo >= 0)
            out_.emplace(arrive, uint8_t(echo));
        if (answer.bytes.empty())
            continue;
        int64_t t = std::max(arrive + answer.delay_us * 1000, tx_free_ns_);
        for (uint8_t b : answer.bytes) {
            if (pace_)
                t += SIM_BYTE_NS;
            // Entries with equal times keep insertion order, so without pacing an echo still
            // precedes its answer.
            out_.emplace(t, b);
        }
        tx_free_ns_ = t;
        rx_.answer_ends(t / 1000);
    }
}

int64_t sim_wire::next_due_us() const
{
    if (out_.empty())
        return INT64_MAX;
    // Rounded up: 1500 ns gives 2 us, since at 1 us take_due() would still find nothing.
    return (out_.begin()->first + 999) / 1000;
}

int sim_wire::take_due(int64_t now_us, uint8_t* out, int max)
{
    int n = 0;
    const int64_t now_ns = now_us * 1000;
    while (n < max && !out_.empty() && out_.begin()->first <= now_ns) {
        out[n++] = out_.begin()->second;
        out_.erase(out_.begin());
    }
    return n;
}
