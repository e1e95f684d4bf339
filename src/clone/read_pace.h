// The waits of a read's records. The fixed waits ([PACE] PARTS) give the
// receiver [READDELAY] after the request and after the acknowledge, whatever
// it needs; with [PACE] ANSWER the wait after the request ends as soon as the
// whole answer is in (at the latest after [READDELAY]) and the wait after the
// acknowledge is [ACKDELAY]. A record that fails under ANSWER puts the rest of
// the session back on the fixed waits. Writes always keep them: what a
// receiver needs while it stores a record cannot be learned without risking it.
#pragma once

#include <cstdint>

// The session's reads wait for the answer rather than a fixed time.
bool pace_by_answer();

// The wait after a read's acknowledge, in milliseconds.
int read_ack_wait_ms();

// [ACKDELAY] as it stands for this run: the [READDELAY] value unless set.
int configured_ack_delay_ms();

// Sends the read request and waits after it: with by_answer until its echo
// and the whole answer of payload_len bytes are in, [READDELAY] at most;
// else [READDELAY] in any case.
void send_read_request(const uint8_t* request, int payload_len, bool by_answer);

// A record (named what) failed while the waits were the answer's: the rest
// of the session goes at the fixed waits.
void pace_fall_back(const char* what);
