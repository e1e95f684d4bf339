// Reading again the records a read missed: the newest read backup's note
// lists them; one session reads only those into x10, and the records that
// came are then known to be what the receiver holds.
#pragma once

#include "image/backups.h"

#include <cstdint>
#include <string>
#include <vector>

// What the newest read backup of data_file says failed: 0 with the records
// (empty when that read got everything) and, when base is given, its path;
// -1 when there is no read backup with a note.
int failed_in_last_read(const char* data_file, std::vector<failed_record>& records, std::string* backup = nullptr);

struct read_again_result {
    int asked = 0;                        // records of the list that name a record
    int came = 0;
    std::vector<failed_record> missing;   // still not read, in the list's order
};

// One session that reads the records of list into x10: 0, or -1 when the
// receiver was not found (nothing read). A read backup of the image that
// results is left with its note listing what is still missing, so that
// reading again once more asks for those only. An area's change marks
// settle once all its records are what the receiver holds.
int16_t read_again(const std::vector<failed_record>& list, read_again_result& out);

// "All 14 records came." or "12 of 14 records came; still missing: channel
// B3:17, banner 1." (at most five names, then how many more).
std::string read_again_text(const read_again_result& r);

// Said when no read left a list of records that failed.
extern const char* const NOTHING_TO_READ_AGAIN;

// RADIO, READ AGAIN WHAT FAILED: the records the newest read backup of the
// data file lists, read after a yes; the result is told as a message.
void ask_read_again();
