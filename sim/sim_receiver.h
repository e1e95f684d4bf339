// The receiver's side of the clone protocol, byte by byte: it answers the
// start packet, answers read requests from its memory, stores written
// records, takes the end packet, and refuses a packet with a wrong checksum
// (or an unknown command or length) by showing CLONE / CMD ERR, after which
// it answers nothing until it is switched off and on again; it then
// initialises itself. A new start packet stands for that power cycle.
#pragma once

#include "sim/sim_memory.h"
#include "sim/sim_replay.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// A chosen misbehaviour for the packets with command byte cmd and index byte
// index. For a read request it hits the answer; for a data packet it hits
// the packet (the receiver does not take it) and its echo.
struct sim_fault {
    enum kind_t { drop, corrupt, delay } kind = drop;
    uint8_t cmd = 0;
    uint8_t index = 0;
    int times = 1;          // how many matching packets it hits; 0 = all
    int delay_ms = 0;       // for delay
    int used = 0;
};

// Parses "drop:CC:II[:N]", "corrupt:CC:II[:N]" or "delay:CC:II:MS[:N]"
// (hexadecimal bytes, decimal counts). False for anything else.
bool parse_sim_fault(const std::string& text, sim_fault* f);

struct sim_answer {
    std::vector<uint8_t> bytes;
    int64_t delay_us = 0;   // beyond the end of the packet that asked
};

class sim_receiver {
public:
    sim_receiver();

    uint8_t mem[SIM_MEMORY_SIZE];
    bool silent = false;              // no receiver behind the cable: packets are
                                      // still logged, nothing answers
    bool no_echo = false;             // the cable sends nothing back either
    sim_replay* replay = nullptr;     // answers from a line trace instead of the memory
    // After answering this many records (reads and writes) in a session the
    // receiver falls silent, as one switched off mid-transfer (-1: never).
    // With no_echo_when_silent the cable's echo goes with it.
    int answer_records = -1;
    bool no_echo_when_silent = false;
    int records_answered = 0;
    std::vector<sim_fault> faults;
    // A receiver that needs time after each acknowledge: a record request
    // that starts sooner than turnaround_ms after the last acknowledge is
    // ignored, answered garbled or answered late (once the time is up),
    // from the slow_after-th record request of the run on (0: from the
    // first). 0 ms: it keeps up with anything.
    enum early_t { early_ignore, early_garble, early_late } early = early_ignore;
    int turnaround_ms = 0;
    int slow_after = 0;
    int record_requests = 0;          // record requests of the run so far
    int early_requests = 0;           // of them, those that came too soon

    // What happened, for tests and the log.
    std::vector<std::vector<uint8_t>> packets;   // every complete packet received
    int acks = 0;
    int stray_bytes = 0;              // bytes of no packet: a part cut off by a gap
    int sessions = 0;                 // end packets taken
    int records_written = 0;
    bool in_session = false;
    bool cmd_err = false;
    std::string display = "";         // what the receiver's display shows
    // Once this many packets have come, the line is to be cut (-1: never).
    int hangup_after_packets = -1;
    bool want_hangup() const
    {
        return hangup_after_packets >= 0 && int(packets.size()) >= hangup_after_packets;
    }

    std::function<void(const sim_receiver&)> on_session_end;
    std::function<void(const std::string&)> on_display;
    std::function<void(const std::vector<uint8_t>&)> on_packet;

    // One byte from the PC, complete on the receiver's side at t_us. *echo
    // is what the cable sends back for it (-1: nothing); answer receives what
    // the receiver sends in reply, if anything.
    void on_byte(uint8_t b, int64_t t_us, int* echo, sim_answer* answer);

    // The wire tells when the answer just given has gone out whole.
    void answer_ends(int64_t t_us);

private:
    void packet_done(int* echo, sim_answer* answer);
    // How long before the receiver is ready for the record request just
    // received, in microseconds; 0 when it is.
    int64_t too_soon_us();
    void show(const std::string& text);
    sim_fault* fault_for(uint8_t cmd, uint8_t index);

    std::vector<uint8_t> rx_;
    int64_t last_us_ = 0;
    int64_t packet_start_us_ = 0;    // the first byte of the packet being received
    int64_t ack_us_ = -1;            // the last acknowledge (-1: none yet)
    int64_t answer_end_us_ = -1;     // when the last answer's last byte was sent
};
