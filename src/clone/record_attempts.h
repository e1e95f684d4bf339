// The attempts at one record inside the session begun: the exchanges are
// repeated until one gets through or RECORD_ATTEMPTS were made, a receiver
// that stays silent counts as lost, and a stop asked for ends the session
// after the record under way.
#pragma once

#include "clone/areas.h"

#include <cstdint>

// A record is tried this many times in all before it counts as failed.
inline constexpr int RECORD_ATTEMPTS = 3;

// After this many records in a row that got no answer at all in any of
// their attempts, the receiver counts as lost (switched off, out of clone
// mode) and the session ends: at the default delays that is about 14 s
// after its last answer, where trying every remaining record would take
// over an hour. A record that hears anything (a bad answer too) ends the run.
inline constexpr int LOST_AFTER_SILENT_RECORDS = 4;

// Asks the session under way (or the next one) to stop: the record being
// handled is finished, no further record is tried, and the session ends as
// usual, with its end packet and the port given back. signal_number says
// why. Safe to call from a signal handler.
void stop_session(int signal_number);

// The signal number of the stop asked for, 0 when none.
int session_stop_signal();

// One record read: up to RECORD_ATTEMPTS read exchanges of request until an
// answer with the request's command and index bytes, payload_len bytes and a
// right checksum comes; its payload is then copied to dest. A record that
// fails leaves dest as it was. Returns 0 or -1. what names the record.
int read_record(uint8_t* request, uint8_t* dest, int payload_len, image_area area, const char* what);

// One record written: the packet (header, payload and checksum filled in) is
// sent until it comes back unchanged, up to RECORD_ATTEMPTS times. 0 or -1.
int write_record(const uint8_t* packet, image_area area, const char* what);
