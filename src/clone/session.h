// One clone session: the start handshake, the records of the transfers with
// their retries and failures, the end packet, and what the user is told.
#pragma once

#include <cstdint>
#include <string>

// The sections of the image as the change flags group them.
enum clone_area : int {
    area_vfo, area_pmr, area_prio, area_system, area_chan, area_pms,
    area_bandplan, area_banner, area_linktable, NUM_AREAS
};

// A record is tried this many times in all before it counts as failed.
inline constexpr int RECORD_ATTEMPTS = 3;

// After this many records in a row that got no answer at all in any of
// their attempts, the receiver counts as lost (switched off, out of clone
// mode) and the session ends: at the default delays that is about 14 s
// after its last answer, where trying every remaining record would take
// over an hour. A record that hears anything (a bad answer too) ends the run.
inline constexpr int LOST_AFTER_SILENT_RECORDS = 4;

struct clone_session {
    bool active = false;
    bool writing = false;
    bool line_lost = false;       // the line hung up: nothing more is sent
    bool receiver_lost = false;   // LOST_AFTER_SILENT_RECORDS silent records in a row
    int silent_run = 0;           // records in a row that heard nothing
    std::string silent_from;      // the first record of that run ("channel B3:17")
    int total = 0;                // records this session will handle
    int done = 0;                 // records handled so far
    int failed[NUM_AREAS] = {};   // records that failed, per area
    int retried = 0;              // records that needed more than one try
    std::string first_failure;    // what went wrong with the first failed record
    std::string stopped_at;       // the first record a stop left out ("" when none)
    std::string last_section_text;
};

extern clone_session session;

// Outcome of the last start_cloning(), for check_radio's message.
enum class start_outcome { found, no_port, line_lost, no_echo, echo_missing, no_answer };
start_outcome last_start_outcome();

// Start handshake: two start packets, then the receiver's answer searched
// for from byte 30 on. Returns its position counted from byte 30, or -1.
// Opens the port of the current COM slot first when it is not open: ports
// are opened only for a transfer. A failed handshake closes it again.
int start_cloning();

// -1 (after telling the user) when index is -1, else 0.
int check_radio(int index);

// Sends the end packet, drops what comes back, beeps when noisy is on and
// waits 2 s, then closes the port. Sends nothing when the line is gone.
void end_clone();

// Asks the session under way (or the next one) to stop: the record being
// handled is finished, no further record is tried, and the session ends as
// usual, with its end packet and the port given back. signal_number says
// why. Safe to call from a signal handler.
void stop_session(int signal_number);

// The signal number of the stop asked for, 0 when none.
int session_stop_signal();

// Sets up the bookkeeping of a session that will handle total records.
void begin_session(bool writing, int total);

// Clears the receive buffer before a section's first record (the status
// line is cleared by the section's first progress text).
void begin_section();

// Shows the progress text of the next record (the one about to be handled).
void session_progress(const char* text, bool section_start);

// One record read: up to RECORD_ATTEMPTS read exchanges of request until an
// answer with the request's command and index bytes, payload_len bytes and a
// right checksum comes; its payload is then copied to dest. A record that
// fails leaves dest as it was. Returns 0 or -1. what names the record.
int read_record(uint8_t* request, uint8_t* dest, int payload_len, clone_area area, const char* what);

// One record written: the packet (header, payload and checksum filled in) is
// sent until it comes back unchanged, up to RECORD_ATTEMPTS times. 0 or -1.
int write_record(const uint8_t* packet, clone_area area, const char* what);

// 1726 as "1,726".
std::string with_commas(long long n);

// Records that failed in this session, in all.
int session_failures();

// The failure summary ("3 records were not read: channels 2, PMS 1.", for
// a lost receiver "The receiver stopped answering at channel B3:17; 1,726
// records were not read.", for a stop "The transfer was stopped at channel
// B3:17; 1,726 records were not read."), empty when everything went through.
std::string failure_summary();

// After a session that passed the handshake: tells the user about failures
// and a lost line; when everything of a write went through, how many
// records were written.
void report_session();

// Clears the change flags of the areas in mask (bit per clone_area) that had
// no failed record. Writes set the flags of areas with failed records.
void settle_flags(unsigned mask);

uint8_t* area_flag(clone_area a);
const char* area_name(clone_area a);
