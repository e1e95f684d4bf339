// The bookkeeping of one clone session: how many records it handles and has
// handled, which failed and why, whether the line or the receiver was lost;
// and what the user is told when it is over. The handshake and end packet
// are in handshake.h, the attempts at a record in record_attempts.h.
#pragma once

#include "clone/areas.h"

#include <string>

struct clone_session {
    bool active = false;
    bool writing = false;
    bool line_lost = false;       // the line hung up: nothing more is sent
    bool receiver_lost = false;   // LOST_AFTER_SILENT_RECORDS silent records in a row
    int silent_run = 0;           // records in a row that heard nothing
    std::string silent_from;      // the first record of that run ("channel B3:17")
    bool silent_echoed = false;   // what its last record sent came back: the cable echoes
    int total = 0;                // records this session will handle
    int done = 0;                 // records handled so far
    int failed[NUM_AREAS] = {};   // records that failed, per area
    int retried = 0;              // records that needed more than one try
    std::string first_failure;    // what went wrong with the first failed record
    std::string stopped_at;       // the first record a stop left out ("" when none)
    std::string last_section_text;
    // A record failed under [PACE] ANSWER: the rest went at the fixed waits.
    bool pace_fell_back = false;
    std::string pace_fell_back_at;   // that record ("channel B3:17")
};

extern clone_session session;

// Sets up the bookkeeping of a session that will handle total records.
void begin_session(bool writing, int total);

// Clears the receive buffer before a section's first record (the status
// line is cleared by the section's first progress text).
void begin_section();

// The line hung up during this session (noticed now or before): nothing
// more is sent.
bool session_line_gone();

// Counts a failed record of area; the first failure of the session is kept
// with what (the record's name) and why.
void session_record_failed(image_area area, const char* what, const std::string& why);

// Records that failed in this session, in all.
int session_failures();

// The failure summary ("3 records were not read: channels 2, PMS 1.", for
// a lost receiver "The receiver stopped answering at channel B3:17; 1,726
// records were not read.", for a stop "The transfer was stopped at channel
// B3:17; 1,726 records were not read."), empty when everything went through.
std::string failure_summary();

// The note on a read that fell back from [PACE] ANSWER to the fixed waits;
// empty when it did not.
std::string pace_summary();

// After a session that passed the handshake: tells the user about failures
// and a lost line; when everything of a write went through, how many
// records were written; and when a read fell back to the fixed waits.
void report_session();
