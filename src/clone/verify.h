// Reading the receiver back and comparing it with the image x10, record by
// record: the VERIFY command, rir10 --verify, and [VERIFY] YES after every
// write. x10 is never changed by it; what the receiver is known to hold is
// brought up to date with what was read.
#pragma once

#include "image/radio_image.h"

#include <string>

struct readback {
    radio_image got{};        // the receiver's records where read back, x10's own bytes elsewhere
    int checked = 0;          // records read back
    int unread = 0;           // records that could not be read back
    std::string first_unread; // the first of them ("channel A3:17: checksum 5a, expected 3f")
};

// A session of its own that reads back every record of the full transfer
// into out: 0, or -1 when the receiver was not found.
int16_t verify_session(readback& out);

// Inside the write session begun: reads back the records it wrote that
// came back unchanged (record_written, clone/record_transfer.h). The session's
// counts of records and failures stay those of the write.
void read_back_written(readback& out);

// Records of the section table where out.got differs from x10.
int differing_records(const readback& out);
