// The clone cable between the PC and the simulated receiver: every byte from
// the PC is echoed as it passes, the receiver's answers follow, and with
// pacing every byte takes its time on the wire at 9600 baud (10 bits).
#pragma once

#include "sim/sim_byte_time.h"
#include "sim/sim_receiver.h"

#include <cstdint>
#include <map>

class sim_wire {
public:
    sim_wire(sim_receiver& r, bool pace) : rx_(r), pace_(pace) {}

    // Bytes the PC sent, handed over at now_us.
    void input(const uint8_t* d, int n, int64_t now_us);

    // When the last byte handed to input() has arrived at the receiver.
    int64_t input_done_us() const { return rx_free_ns_ / 1000; }

    // When the next byte for the PC is due; INT64_MAX when none is queued.
    int64_t next_due_us() const;

    // Moves the bytes due by now_us (at most max) into out; returns how many.
    int take_due(int64_t now_us, uint8_t* out, int max);

    // Drops everything queued for the PC.
    void clear() { out_.clear(); }

    sim_receiver& receiver() { return rx_; }
    bool paced() const { return pace_; }

private:
    sim_receiver& rx_;
    bool pace_;
    int64_t rx_free_ns_ = 0;   // the PC-to-receiver wire is busy until then
    int64_t tx_free_ns_ = 0;   // the receiver-to-PC wire likewise
    std::multimap<int64_t, uint8_t> out_;
};
