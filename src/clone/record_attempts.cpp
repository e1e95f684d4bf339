#include "clone/record_attempts.h"

#include "base/settings.h"
#include "clone/exchange.h"
#include "clone/packet.h"
#include "clone/session.h"

#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

volatile std::sig_atomic_t stop_signal = 0;

// A record that heard nothing in any attempt lengthens the silent run; at
// LOST_AFTER_SILENT_RECORDS the receiver is lost and nothing more is tried.
void note_silent_record(const char* what)
{
    if (session.silent_run++ == 0)
        session.silent_from = what;
    session.silent_echoed = last_echo_came();
    if (session.silent_run >= LOST_AFTER_SILENT_RECORDS)
        session.receiver_lost = true;
}

// The attempts at one record: exchange(why) makes one and returns 0 when
// the record got through, else -1 with why saying what went wrong. The
// record counts as handled either way; a failure is counted with the last
// reason. Once the line or the receiver is lost no attempt is made.
template <class Exchange>
int attempt_record(image_area area, const char* what, Exchange exchange)
{
    std::string why = session.receiver_lost ? "the receiver stopped answering" : "line closed";
    int attempts = 0;
    bool heard = false;
    if (stop_signal != 0) {
        why = "the transfer was stopped";
        if (session.stopped_at.empty())
            session.stopped_at = what;
    }
    for (; attempts < RECORD_ATTEMPTS && !session_line_gone() && !session.receiver_lost && stop_signal == 0;
         attempts++) {
        if (attempts > 0) {
            session.retried += attempts == 1;
            settle_line(30);
        }
        const bool ok = exchange(why) == 0;
        heard = heard || !last_answer_silent();
        if (ok) {
            session.silent_run = 0;
            session.done++;
            return 0;
        }
    }
    if (attempts > 0 && !heard)
        note_silent_record(what);
    else if (attempts > 0)
        session.silent_run = 0;
    session_record_failed(area, what, why);
    session.done++;
    return -1;
}

}  // namespace

void stop_session(int signal_number)
{
    stop_signal = signal_number;
}

int session_stop_signal()
{
    return stop_signal;
}

int read_record(uint8_t* request, uint8_t* dest, int payload_len, image_area area, const char* what)
{
    return attempt_record(area, what, [&](std::string& why) {
        uint8_t header[3] = {};
        transmit_cmd(request, rddelayfactor);
        const int r = get_read_response(request, rawdata, header, &why, payload_len);
        send_ack(rddelayfactor);
        if (r < 0)
            return -1;
        const int n = r - 1;
        unsigned sum = header[0] + header[1] + header[2];
        for (int i = 0; i < n; i++)
            sum += rawdata[i];
        char text[96];
        if (header[0] != request[0] || header[2] != request[2]) {
            std::snprintf(text, sizeof text, "answer for %02x %02x, expected %02x %02x", header[0],
                          header[2], request[0], request[2]);
        } else if (n != payload_len) {
            std::snprintf(text, sizeof text, "%d payload bytes, expected %d", n, payload_len);
        } else if (uint8_t(sum) != rawdata[n]) {
            std::snprintf(text, sizeof text, "checksum %02x, expected %02x", rawdata[n], uint8_t(sum));
        } else {
            std::memcpy(dest, rawdata, size_t(payload_len));
            return 0;
        }
        why = text;
        return -1;
    });
}

int write_record(const uint8_t* packet, image_area area, const char* what)
{
    return attempt_record(area, what, [&](std::string& why) {
        transmit_cmd(packet, wrdelayfactor);
        const int r = get_write_response(packet, rawdata, &why);
        send_ack(wrdelayfactor);
        return r >= 0 ? 0 : -1;
    });
}
