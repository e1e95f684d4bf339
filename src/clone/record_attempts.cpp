#include "clone/record_attempts.h"

#include "base/settings.h"
#include "clone/exchange.h"
#include "clone/packet.h"
#include "clone/read_pace.h"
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
        send_read_request(request, payload_len, pace_by_answer());
        const int r = get_read_response(request, rawdata, header, &why, payload_len);
        const bool ok = read_answer_checks_out(request, r, header, rawdata, payload_len, &why);
        // A record that failed gets the fixed waits from its acknowledge on.
        if (!ok)
            pace_fall_back(what);
        send_ack(read_ack_wait_ms());
        if (!ok)
            return -1;
        std::memcpy(dest, rawdata, size_t(payload_len));
        return 0;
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
