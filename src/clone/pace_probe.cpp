#include "clone/pace_probe.h"

#include "base/settings.h"
#include "clone/exchange.h"
#include "clone/handshake.h"
#include "clone/packet.h"
#include "clone/read_pace.h"
#include "clone/sections.h"
#include "platform/clock.h"
#include "serial/uart.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

namespace {

constexpr int VFO_PAYLOAD = 7;
// How much later than at the longest wait the answers of a shorter one may
// come and the wait still hold.
constexpr int64_t LATER_US = 5000;

int64_t median_of(std::vector<int64_t> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

int64_t wire_us(int bytes)
{
    return int64_t(bytes) * 10 * 1000000 / 9600;
}

std::string minutes(double seconds)
{
    const int s = int(seconds + 0.5);
    char text[16];
    std::snprintf(text, sizeof text, "%d:%02d", s / 60, s % 60);
    return text;
}

// One read of VFO A waiting for the answer, then ack_ms after the
// acknowledge. The time from the request to the whole answer goes to
// *answer_us; false with why when the answer did not check out.
bool read_vfo_a(int ack_ms, int64_t* answer_us, std::string* why)
{
    uint8_t header[3] = {};
    const int64_t sent = monotonic_us();
    send_read_request(readvfoa, VFO_PAYLOAD, true);
    const int r = get_read_response(readvfoa, rawdata, header, why, VFO_PAYLOAD);
    *answer_us = monotonic_us() - sent;
    const bool ok = read_answer_checks_out(readvfoa, r, header, rawdata, VFO_PAYLOAD, why);
    send_ack(ack_ms);
    return ok;
}

void line(pace_report& rep, const char* label, const std::string& text)
{
    rep.lines.push_back(label + text);
}

// Reads VFO A PACE_READS_PER_STEP times with a wait of step ms after each
// acknowledge; times holds the answer times of the first step (the longest
// wait, the receiver at its ease) and gets them there. False, with failed
// telling why, for a step that did not hold.
bool step_holds(int step, std::vector<int64_t>& times, std::string& failed)
{
    int good = 0;
    std::string why;
    std::vector<int64_t> step_times;
    for (; good < PACE_READS_PER_STEP && !com_hungup(); good++) {
        int64_t t = 0;
        if (!read_vfo_a(step, &t, &why))
            break;
        step_times.push_back(t);
    }
    if (times.empty())
        times = step_times;
    // Answers that come later at a shorter wait are a receiver that
    // needs the time: reading faster would gain nothing and strain it.
    if (good == PACE_READS_PER_STEP && median_of(step_times) > median_of(times) + LATER_US) {
        why = "the answers came " + std::to_string((median_of(step_times) - median_of(times) + 500) / 1000) +
              " ms later";
        good = 0;
    }
    if (good == PACE_READS_PER_STEP)
        return true;
    failed = std::to_string(step) + " ms failed" +
             (step_times.size() < size_t(PACE_READS_PER_STEP) ? " at read " + std::to_string(good + 1) : "") + " (" +
             (why.empty() ? "line closed" : why) + ")";
    // The failed read may have left the receiver busy: the fixed wait
    // before the end packet.
    settle_line(rddelayfactor);
    return false;
}

// The advice after a step held: one step longer than the shortest that
// held, as a margin, the lines for RIR10.INI and what a full read takes.
void advise(pace_report& rep, int64_t median)
{
    const int* at = std::find(std::begin(PACE_STEPS_MS), std::end(PACE_STEPS_MS), rep.shortest_ms);
    rep.advice_ms = at == std::begin(PACE_STEPS_MS) ? *at : *(at - 1);
    rep.ok = true;
    // The program never writes the configuration file: the user does.
    line(rep, "RIR10.INI:", " [PACE]");
    line(rep, "          ", " ANSWER");
    line(rep, "          ", " [ACKDELAY]");
    const std::string ack = std::to_string(rep.advice_ms);
    line(rep, "          ", std::string(1, ' ').append(ack));
    std::string verdict = "A read would take about ";
    verdict += minutes(full_read_seconds(median, rep.advice_ms));
    verdict += " instead of ";
    verdict += minutes(full_read_seconds(-1, rddelayfactor));
    verdict += " with [PACE] ANSWER and [ACKDELAY] ";
    verdict += ack;
    verdict += '.';
    line(rep, "Verdict:  ", verdict);
}

}  // namespace

double full_read_seconds(int64_t answer_us, int ack_ms)
{
    // Each record: the request on the wire, then either the fixed wait or
    // the answer (VFO A's time, longer by the payload's extra bytes), the
    // acknowledge on the wire and the wait after it. The handshake and
    // the end packet are the same either way and left out.
    int64_t us = 0;
    for (const clone_section& s : sections) {
        if (!s.full)
            continue;
        const int64_t answer = answer_us < 0 ? wire_us(4) + int64_t(rddelayfactor) * 1000
                                             : answer_us + wire_us(s.size - VFO_PAYLOAD);
        us += int64_t(s.records()) * (answer + wire_us(1) + int64_t(ack_ms) * 1000);
    }
    return double(us) / 1e6;
}

pace_report probe_pace()
{
    pace_report rep;
    if (start_cloning() < 0) {
        line(rep, "Verdict:  ", "The receiver did not answer the start packets: run the connection test first.");
        closeport();
        return rep;
    }
    std::vector<int64_t> times;   // of the longest wait, the receiver at its ease
    std::string held, failed;
    for (int step : PACE_STEPS_MS) {
        if (!step_holds(step, times, failed))
            break;
        held += (held.empty() ? "" : ", ") + std::to_string(step);
        rep.shortest_ms = step;
    }
    end_clone();

    if (!times.empty())
        line(rep, "Answer:   ", "VFO A's whole answer came " + std::to_string((median_of(times) + 500) / 1000) +
                                    " ms after its request (median of " + std::to_string(times.size()) + " reads)");
    line(rep, "Waits:    ", (held.empty() ? std::string("none held") : held + " ms held 20 reads each") +
                                (failed.empty() ? "" : "; " + failed));
    if (rep.shortest_ms < 0) {
        line(rep, "Verdict:  ", "The receiver did not answer 20 reads in a row even at 75 ms: keep [PACE] PARTS, "
                                "and run the connection test.");
        return rep;
    }
    advise(rep, median_of(times));
    return rep;
}
