// Finding the receiver's pace: after the start handshake, VFO A is read
// again and again, nothing written, with shorter and shorter waits after the
// acknowledge (75, 40, 20, 10, 5 ms). Each wait must bring 20 correct
// answers in a row; the first that does not ends the test. The advice is one
// step longer than the shortest wait that held (75 stays 75), with what a
// full read would take with it and the lines for RIR10.INI, which the
// program never writes itself.
#pragma once

#include <string>
#include <vector>

struct pace_report {
    std::vector<std::string> lines;   // "Answer:   ...", ..., "Verdict:  ..."
    bool ok = false;                  // a wait held and advice was given
    int shortest_ms = -1;             // the shortest wait that held (-1: none)
    int advice_ms = -1;               // the [ACKDELAY] advised (-1: none)
};

inline constexpr int PACE_STEPS_MS[] = {75, 40, 20, 10, 5};
inline constexpr int PACE_READS_PER_STEP = 20;

// Runs the test on the port of the slot in use. A port that was not open
// is closed again afterwards. The image x10 is not touched.
pace_report probe_pace();

// A full read's time in seconds, from the time VFO A's whole answer took
// after its request was sent (answer_us) and the wait after each
// acknowledge; at the fixed waits when answer_us < 0.
double full_read_seconds(int64_t answer_us, int ack_ms);
