#include "clone/session.h"

#include "base/settings.h"
#include "clone/clone_ui.h"
#include "clone/exchange.h"
#include "clone/packet.h"
#include "image/radio_image.h"
#include "platform/clock.h"
#include "serial/cable_finder.h"
#include "serial/uart.h"

#include <csignal>
#include <cstdio>
#include <cstring>

clone_session session;

namespace {

start_outcome outcome = start_outcome::found;

void count_failure(clone_area area, const char* what, const std::string& why)
{
    session.failed[area]++;
    if (session.first_failure.empty())
        session.first_failure = std::string(what) + ": " + why;
}

volatile std::sig_atomic_t stop_signal = 0;

bool line_gone()
{
    if (!session.line_lost && com_hungup())
        session.line_lost = true;
    return session.line_lost;
}

// A record that heard nothing in any attempt lengthens the silent run; at
// LOST_AFTER_SILENT_RECORDS the receiver is lost and nothing more is tried.
void note_silent_record(const char* what)
{
    if (session.silent_run++ == 0)
        session.silent_from = what;
    if (session.silent_run >= LOST_AFTER_SILENT_RECORDS)
        session.receiver_lost = true;
}

// The attempts at one record: exchange(why) makes one and returns 0 when
// the record got through, else -1 with why saying what went wrong. The
// record counts as handled either way; a failure is counted with the last
// reason. Once the line or the receiver is lost no attempt is made.
template <class Exchange>
int attempt_record(clone_area area, const char* what, Exchange exchange)
{
    std::string why = session.receiver_lost ? "the receiver stopped answering" : "line closed";
    int attempts = 0;
    bool heard = false;
    if (stop_signal != 0) {
        why = "the transfer was stopped";
        if (session.stopped_at.empty())
            session.stopped_at = what;
    }
    for (; attempts < RECORD_ATTEMPTS && !line_gone() && !session.receiver_lost && stop_signal == 0; attempts++) {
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
    count_failure(area, what, why);
    session.done++;
    return -1;
}

}  // namespace

std::string with_commas(long long n)
{
    const std::string digits = std::to_string(n);
    std::string s;
    for (size_t i = 0; i < digits.size(); i++) {
        if (i > 0 && digits[i - 1] != '-' && (digits.size() - i) % 3 == 0)
            s += ',';
        s += digits[i];
    }
    return s;
}

start_outcome last_start_outcome()
{
    return outcome;
}

int start_cloning()
{
    if (!com_isopen() || com_hungup()) {
        // The adapter may have been plugged in since start-up.
        if (find_cable() == cable_find::adapter_taken)
            the_clone_ui().cable_found(cable_note(), cable_status());
        initport(portnum);
        set_baud(9600);
    }
    if (!com_isopen()) {
        outcome = start_outcome::no_port;
        return -1;
    }
    std::memset(rawdata, 0, RAWDATA_CLEARED);
    dump_com();
    send_bytes(clone_start, 16);
    com_delay_ms(75);
    send_bytes(clone_start, 16);
    com_delay_ms(75);
    const int got = get_response(rawdata);
    if (com_hungup()) {
        outcome = start_outcome::line_lost;
        release_port();
        return -1;
    }
    // The two start packets coming back fill bytes 0 to 31: a match from
    // byte 30 on needs bytes from the receiver in front of the second one.
    const int at = find_cmd(rawdata + 30, RAWDATA_CLEARED - 30, clone_start);
    if (at < 0) {
        // A cable that echoes gives both start packets back first; bytes
        // without that echo point at the cable, not at the receiver.
        const bool echoed = got >= 32 && std::memcmp(rawdata, clone_start, 16) == 0 &&
                            std::memcmp(rawdata + 16, clone_start, 16) == 0;
        outcome = got == 0 ? start_outcome::no_echo
                  : echoed ? start_outcome::no_answer
                           : start_outcome::echo_missing;
        release_port();
        return -1;
    }
    outcome = start_outcome::found;
    return at;
}

int check_radio(int index)
{
    if (index != -1)
        return 0;
    clone_ui& ui = the_clone_ui();
    switch (outcome) {
    case start_outcome::no_port:
        // With several adapters plugged in, the note names them.
        ui.message(cable_note().empty() ? std::string(com_error()) : cable_note());
        break;
    case start_outcome::line_lost:
        ui.message(com_error());
        break;
    case start_outcome::no_echo:
        ui.radio_not_found(not_found_reason::no_echo, com_name());
        break;
    case start_outcome::echo_missing:
        ui.radio_not_found(not_found_reason::echo_missing, com_name());
        break;
    default:
        ui.radio_not_found(not_found_reason::no_answer, com_name());
        break;
    }
    return -1;
}

void end_clone()
{
    std::memset(rawdata, 0, RAWDATA_CLEARED);
    if (!line_gone()) {
        send_bytes(clone_end, 4);
        com_delay_ms(75);
        get_response(rawdata);
        if (noisy)
            the_clone_ui().beep();
        delay_ms(2000);
    }
    release_port();
}

void stop_session(int signal_number)
{
    stop_signal = signal_number;
}

int session_stop_signal()
{
    return stop_signal;
}

void begin_session(bool writing, int total)
{
    session = clone_session{};
    session.active = true;
    session.writing = writing;
    session.total = total;
}

void begin_section()
{
    std::memset(rawdata, 0, RAWDATA_CLEARED);
}

void session_progress(const char* text, bool section_start)
{
    if (section_start)
        session.last_section_text = text;
    the_clone_ui().progress({text, session.done + 1, session.total, section_start});
}

int read_record(uint8_t* request, uint8_t* dest, int payload_len, clone_area area, const char* what)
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

int write_record(const uint8_t* packet, clone_area area, const char* what)
{
    return attempt_record(area, what, [&](std::string& why) {
        transmit_cmd(packet, wrdelayfactor);
        const int r = get_write_response(packet, rawdata, &why);
        send_ack(wrdelayfactor);
        return r >= 0 ? 0 : -1;
    });
}

int session_failures()
{
    int n = 0;
    for (int f : session.failed)
        n += f;
    return n;
}

std::string failure_summary()
{
    const int n = session_failures();
    if (n == 0)
        return {};
    const char* verb = session.writing ? "written." : "read.";
    if (!session.stopped_at.empty())
        return "The transfer was stopped at " + session.stopped_at + "; " + with_commas(n) +
               (n == 1 ? " record was not " : " records were not ") + verb;
    if (session.receiver_lost)
        return "The receiver stopped answering at " + session.silent_from + "; " + with_commas(n) +
               (n == 1 ? " record was not " : " records were not ") + verb;
    std::string s = std::to_string(n) + (n == 1 ? " record was not " : " records were not ") +
                    (session.writing ? "written: " : "read: ");
    bool first = true;
    for (int a = 0; a < NUM_AREAS; a++) {
        if (!session.failed[a])
            continue;
        s += (first ? "" : ", ") + std::string(area_name(clone_area(a))) + " " +
             std::to_string(session.failed[a]);
        first = false;
    }
    s += ".";
    return s;
}

void report_session()
{
    const std::string summary = failure_summary();
    // Each in a message window of its own: together they would not fit.
    clone_ui& ui = the_clone_ui();
    if (session.line_lost) {
        ui.message(com_error());
        if (!summary.empty())
            ui.message(summary);
    } else if (!session.stopped_at.empty()) {
        ui.message(summary);
    } else if (session.receiver_lost) {
        ui.message(summary + " Is it still switched on and in clone mode?");
    } else if (!summary.empty()) {
        ui.message(summary + " First: " + session.first_failure + ".");
    } else if (session.writing) {
        ui.write_done(session.done);
    }
    session.active = false;
}

void settle_flags(unsigned mask)
{
    for (int a = 0; a < NUM_AREAS; a++) {
        if (!(mask & (1u << a)))
            continue;
        uint8_t* flag = area_flag(clone_area(a));
        if (*flag)
            mark_image_filled();   // which area changed is forgotten, not that one did
        if (session.failed[a] == 0)
            *flag = 0;
        else if (session.writing)
            *flag = 1;   // the receiver may differ from the image: send it again
        // A read keeps the flag as it was: the failed records kept their
        // earlier contents.
    }
}

uint8_t* area_flag(clone_area a)
{
    switch (a) {
    case area_vfo: return &delta_vfo;
    case area_pmr: return &delta_pmr;
    case area_prio: return &delta_prio;
    case area_system: return &delta_system;
    case area_chan: return &delta_chan;
    case area_pms: return &delta_pms;
    case area_bandplan: return &delta_bandplan;
    case area_banner: return &delta_banner;
    default: return &delta_linktable;
    }
}

const char* area_name(clone_area a)
{
    static const char* const names[NUM_AREAS] = {"VFOs", "PMR list", "priority", "system",
                                                 "channels", "PMS", "bandplan", "banner",
                                                 "link table"};
    return names[a];
}
