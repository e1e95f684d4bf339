// The single exchanges every transfer is built from. On the clone cable every
// byte sent also comes back on the receive side (the echo) before whatever
// the receiver sends.
#pragma once

#include <cstdint>
#include <string>

// Longest wait for one stage of an answer (the request's echo, the header,
// the payload): 1,000 polls of 1 ms on the PC.
inline constexpr int ANSWER_WAIT_MS = 1000;

// Sends n bytes. Every wait after a send counts from when the bytes have
// left the line (com_delay_ms), so the receiver gets its full time even
// where the device takes them long before they are on the wire.
void send_bytes(const uint8_t* p, int n);

// Empties the receive ring, sends command[1] + 4 bytes, waits delayfactor ms.
int transmit_cmd(const uint8_t* command, int delayfactor);
// Sends cmd[1] + 4 bytes without emptying the ring first, waits 50 ms.
int send_cmd(const uint8_t* cmd);
// Sends the acknowledge 0x01, waits delayfactor ms.
void send_ack(int delayfactor);

// Collects the answer to the 4-byte read request: first the request's own
// echo (bytes in front of it are skipped), then command, length and index
// into header[], then the payload and the checksum into response[0..n].
// Returns n + 1, or -1 when a stage did not complete within ANSWER_WAIT_MS
// or the announced length does not fit the buffer; why says which.
// expect_payload, when known, lets the first wait take the whole answer at
// once (one wake-up instead of three); the stages and their bounds stay.
int get_read_response(const uint8_t* request, uint8_t* response, uint8_t header[3], std::string* why,
                      int expect_payload = -1);

// Whether an answer of get_read_response (its result r, header and
// response) is the record request asked for, payload_len bytes with the
// right checksum; why says what is wrong when it is not.
bool read_answer_checks_out(const uint8_t* request, int r, const uint8_t header[3], const uint8_t* response,
                            int payload_len, std::string* why);

// Collects what comes back after a data packet and compares it with the
// packet (bytes in front of it are skipped). Returns packet[1] + 4 when the
// packet came back unchanged, -1 otherwise; why says what came instead.
int get_write_response(const uint8_t* packet, uint8_t* response, std::string* why);

// True when the last get_read_response or get_write_response heard nothing
// from the far end but, at most, the exact echo of what was sent: the
// receiver did not answer at all (switched off, out of clone mode), or, with
// no echo either, the cable carried nothing.
bool last_answer_silent();

// True when what the last get_read_response or get_write_response sent
// came back: the cable echoes.
bool last_echo_came();

// Takes whatever has been received, without waiting; stores up to 160 bytes
// from response[0] and drops the rest. Returns the number of bytes taken.
int get_response(uint8_t* response);

// Waits until no byte has arrived for quiet_ms (at most ANSWER_WAIT_MS in
// all), then empties the ring: a late answer must not meet the next request.
void settle_line(int quiet_ms);
