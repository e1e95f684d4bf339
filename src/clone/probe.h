// The connection test: on the port of the slot in use, the start handshake
// and one read of a single record (VFO A), nothing written, then the end
// packet; every step measured. What it found comes back as plain lines, the
// last one the verdict, for rir10 --probe and the RADIO menu's TEST
// CONNECTION. The image x10 is not touched.
#pragma once

#include <string>
#include <vector>

// The verdict when the receiver answered as it should.
inline constexpr const char* PROBE_READY = "Receiver found: ready for a full read.";

struct probe_report {
    std::vector<std::string> lines;   // "Device:   ...", ..., "Verdict:  ..."
    std::string verdict;              // the last line's text
    bool ok = false;                  // the receiver answered correctly
};

// Runs the test. A port that was not open is closed again afterwards.
probe_report probe_receiver();
