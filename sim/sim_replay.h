// A line trace (serial/line_trace.h) played back as the receiver: every
// packet the PC sends is answered with what came back after the same packet
// in the trace, as late as it came, so that a fault seen on real hardware
// can be run again against the program.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class sim_replay {
public:
    struct answer {
        std::vector<uint8_t> bytes;   // after the echo of the packet
        int64_t delay_us = 0;         // from the packet to the answer's first byte
    };

    // Reads a trace file; false with a reason when it cannot be read or holds
    // no packet.
    bool load(const std::string& file, std::string* error);

    // The answer to packet: the recorded ones in their order when it was
    // sent more than once, then the last one again; nullptr when the trace
    // never saw it.
    const answer* next(const std::vector<uint8_t>& packet);

    int packets() const { return int(answers_.size()); }

private:
    // Keyed by the packet's bytes as a string: GCC 12 warns falsely about the
    // memcmp in comparing two byte vectors.
    std::map<std::string, std::vector<answer>> answers_;
    std::map<std::string, size_t> used_;
};
