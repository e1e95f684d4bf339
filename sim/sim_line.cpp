/*
 * Carries the protocol's calls to the in-process wire, moving the virtual clock forward in paced
 * sends and waits instead of sleeping.
 */
#include "sim/sim_line.h"

void sim_line::check_hangup()
{
    if (wire_.receiver().want_hangup())
        hung_ = true;
}

bool sim_line::send(const uint8_t* data, int n)
{
    check_hangup();
    if (hung_)
        return false;
    wire_.input(data, n, clock_.t);
    bytes_sent += n;
    if (wire_.paced())
        clock_.sleep_until_us(wire_.input_done_us());
    // The bytes just sent may cause a hangup; this send still succeeds, the next one fails.
    check_hangup();
    return true;
}

int sim_line::receive(uint8_t* buf, int max)
{
    if (hung_)
        return -1;
    return wire_.take_due(clock_.t, buf, max);
}

line_wait sim_line::wait_input(int64_t deadline_us, int)
{
    if (hung_)
        return line_wait::hangup;
    const int64_t due = wire_.next_due_us();
    if (due <= clock_.t)
        return line_wait::ready;
    // A byte due exactly at the deadline is ready, not a timeout.
    if (due <= deadline_us) {
        clock_.t = due;
        return line_wait::ready;
    }
    clock_.sleep_until_us(deadline_us);
    return line_wait::timeout;
}

void sim_line::flush_input()
{
    uint8_t buf[256];
    // Drops what is due by now; later bytes still arrive.
    while (wire_.take_due(clock_.t, buf, int(sizeof buf)) > 0) {
    }
}
