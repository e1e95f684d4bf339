/*
 * Keeps the state of the running transfer in one global object and turns it into the messages
 * shown at its end. begin_session() resets it, record code adds failures per area while packets
 * go, and report_session() reads the result and closes the session. The summaries only read the
 * state, so they must be taken before the next begin_session().
 */
#include "clone/session.h"

#include "base/digit_groups.h"
#include "clone/clone_ui.h"
#include "clone/packet.h"
#include "serial/uart.h"

#include <cstring>

clone_session session;

void begin_session(bool writing, int total)
{
    // A fresh object drops the counts, texts and loss flags of the session before; the fields
    // below must be set after it.
    session = clone_session{};
    session.active = true;
    session.writing = writing;
    session.total = total;
}

void begin_section()
{
    std::memset(rawdata, 0, RAWDATA_CLEARED);
}

bool session_line_gone()
{
    // The loss sticks: once it is noted, com_hungup() is not asked again, and only begin_session()
    // clears it.
    if (!session.line_lost && com_hungup())
        session.line_lost = true;
    return session.line_lost;
}

void session_record_failed(image_area area, const char* what, const std::string& why)
{
    session.failed[area]++;
    // An empty text means no failure is kept yet, so later failures are counted but leave the
    // first reason in place.
    if (session.first_failure.empty())
        session.first_failure = std::string(what) + ": " + why;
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
    // A stop is told before a silent receiver. Both give one total instead of the list per area,
    // and n == 1 picks the singular.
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
        s += (first ? "" : ", ") + std::string(area_name(image_area(a))) + " " +
             std::to_string(session.failed[a]);
        // Cleared only after an area was printed, so skipped areas leave no stray comma.
        first = false;
    }
    s += ".";
    return s;
}

std::string pace_summary()
{
    if (!session.pace_fell_back)
        return {};
    return "The receiver did not keep up with [PACE] ANSWER at " + session.pace_fell_back_at +
           ": the rest of the read went at the fixed waits of [PACE] PARTS.";
}

void report_session()
{
    const std::string summary = failure_summary();
    // Each in a message window of its own: together they would not fit.
    clone_ui& ui = the_clone_ui();
    // The order sets what is told: a lost line comes first, with the summary only if records
    // failed. The count of written records is reached only when nothing failed, and a clean read
    // says nothing here.
    if (session.line_lost) {
        ui.message(com_error());
        if (!summary.empty())
            ui.message(summary);
    } else if (!session.stopped_at.empty()) {
        ui.message(summary);
    } else if (session.receiver_lost) {
        // What the records that heard nothing saw, as the connection test
        // would tell it.
        ui.message(summary + (session.silent_echoed
                                  ? " On " + std::string(com_name()) +
                                        " the cable still echoed: is the receiver still switched on and in clone mode?"
                                  : " On " + std::string(com_name()) +
                                        " not even the echo came back: check the cable and the receiver."));
    } else if (!summary.empty()) {
        ui.message(summary + " First: " + session.first_failure + " (on " + com_name() + ").");
    } else if (session.writing) {
        ui.write_done(session.done);
    }
    if (session.pace_fell_back && !session.line_lost && session.stopped_at.empty())
        ui.message(pace_summary());
    // Only the flag falls; the counts stay, and transfer_session() still reads them for the backup
    // after this call.
    session.active = false;
}
