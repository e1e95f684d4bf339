#include "clone/exchange.h"

#include "clone/packet.h"
#include "platform/clock.h"
#include "serial/uart.h"

#include <cstdio>
#include <cstring>

namespace {

bool silent = false;
bool echoed = false;   // the last exchange's request or packet came back

// What came instead of what was expected, for the failure text.
std::string hex(const uint8_t* p, int n)
{
    return hex_bytes(p, size_t(n), 8);
}

// Reads bytes until the last n of them equal sent[0..n), within timeout_ms.
// Returns true when found. Bytes in front of the match are dropped; got
// receives the first n bytes that came, for the failure text.
bool take_echo(const uint8_t* sent, int n, int timeout_ms, uint8_t* got, int* ngot)
{
    uint8_t window[64];
    int have = 0;
    *ngot = 0;
    const int64_t deadline = monotonic_us() + int64_t(timeout_ms) * 1000;
    for (;;) {
        if (!comhit()) {
            const int64_t left = deadline - monotonic_us();
            if (left <= 0 || com_hungup())
                return false;
            if (wait_incom(int16_t(n - have > 0 ? n - have : 1), int((left + 999) / 1000)) == 0)
                return false;
            continue;
        }
        const uint8_t b = uint8_t(getch_com());
        if (*ngot < n)
            got[(*ngot)++] = b;
        if (have == n) {
            std::memmove(window, window + 1, size_t(n - 1));
            have--;
        }
        window[have++] = b;
        if (have == n && std::memcmp(window, sent, size_t(n)) == 0)
            return true;
    }
}

}  // namespace

void send_bytes(const uint8_t* p, int n)
{
    putstr_com(p, int16_t(n));
}

int transmit_cmd(const uint8_t* command, int delayfactor)
{
    dump_com();
    send_bytes(command, command[1] + 4);
    com_delay_ms(delayfactor);
    return 0;
}

int send_cmd(const uint8_t* cmd)
{
    send_bytes(cmd, cmd[1] + 4);
    com_delay_ms(50);
    return 0;
}

void send_ack(int delayfactor)
{
    const uint8_t a = ACK;
    send_bytes(&a, 1);
    com_delay_ms(delayfactor);
}

int get_read_response(const uint8_t* request, uint8_t* response, uint8_t header[3], std::string* why,
                      int expect_payload)
{
    uint8_t got[8];
    int ngot = 0;
    int stage_ms = ANSWER_WAIT_MS;
    if (expect_payload >= 0) {
        // The whole answer in one wait. When it is not complete within the
        // first stage's bound, the later stages take only what has come:
        // no stage waits longer than it would have on its own.
        const int whole = 4 + 3 + expect_payload + 1;
        if (wait_incom(int16_t(whole), ANSWER_WAIT_MS) < whole)
            stage_ms = 0;
    }
    silent = false;
    echoed = take_echo(request, 4, stage_ms, got, &ngot);
    if (!echoed) {
        silent = ngot == 0;
        if (why)
            *why = ngot ? "request came back as " + hex(got, ngot) : "no echo of the request";
        return -1;
    }
    if (const int have = wait_incom(3, stage_ms); have < 3) {
        silent = have == 0;
        if (why)
            *why = have ? "answer cut short" : "no answer";
        return -1;
    }
    for (int i = 0; i < 3; i++)
        header[i] = uint8_t(getch_com());
    const int n = header[1];
    // Longer than the buffer: no answer of this receiver looks like that.
    if (n + 1 > RAWDATA_CLEARED) {
        if (why)
            *why = "answer announces " + std::to_string(n) + " bytes";
        return -1;
    }
    if (wait_incom(int16_t(n + 1), stage_ms) < n + 1) {
        if (why)
            *why = "answer cut short";
        return -1;
    }
    for (int i = 0; i <= n; i++)
        response[i] = uint8_t(getch_com());
    return n + 1;
}

bool read_answer_checks_out(const uint8_t* request, int r, const uint8_t header[3], const uint8_t* response,
                            int payload_len, std::string* why)
{
    if (r < 0)
        return false;
    const int n = r - 1;
    unsigned sum = header[0] + header[1] + header[2];
    for (int i = 0; i < n; i++)
        sum += response[i];
    char text[96];
    if (header[0] != request[0] || header[2] != request[2])
        std::snprintf(text, sizeof text, "answer for %02x %02x, expected %02x %02x", header[0], header[2],
                      request[0], request[2]);
    else if (n != payload_len)
        std::snprintf(text, sizeof text, "%d payload bytes, expected %d", n, payload_len);
    else if (uint8_t(sum) != response[n])
        std::snprintf(text, sizeof text, "checksum %02x, expected %02x", response[n], uint8_t(sum));
    else
        return true;
    if (why)
        *why = text;
    return false;
}

int get_write_response(const uint8_t* packet, uint8_t* response, std::string* why)
{
    const int len = packet[1] + 4;
    int ngot = 0;
    silent = false;
    echoed = take_echo(packet, len, ANSWER_WAIT_MS, response, &ngot);
    if (!echoed) {
        silent = ngot == 0;
        if (why)
            *why = ngot ? "packet came back as " + hex(response, ngot) : "nothing came back";
        return -1;
    }
    std::memcpy(response, packet, size_t(len));
    return len;
}

bool last_answer_silent()
{
    return silent;
}

bool last_echo_came()
{
    return echoed;
}

int get_response(uint8_t* response)
{
    int n = 0;
    while (comhit()) {
        const uint8_t b = uint8_t(getch_com());
        if (n < RAWDATA_CLEARED)
            response[n] = b;
        n++;
    }
    return n;
}

void settle_line(int quiet_ms)
{
    const int64_t end = monotonic_us() + int64_t(ANSWER_WAIT_MS) * 1000;
    for (;;) {
        dump_com();
        if (com_hungup() || monotonic_us() >= end)
            return;
        if (wait_incom(1, quiet_ms) == 0)
            break;
    }
    dump_com();
}
