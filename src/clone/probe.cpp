#include "clone/probe.h"

#include "base/settings.h"
#include "clone/echo_check.h"
#include "clone/exchange.h"
#include "clone/packet.h"
#include "clone/handshake.h"
#include "platform/cable_doctor.h"
#include "platform/clock.h"
#include "platform/port_probe.h"
#include "serial/cable_finder.h"
#include "serial/uart.h"

#include <algorithm>
#include <cstdio>
#include <cstdint>
#include <cstring>

namespace {

constexpr int START_WAIT_MS = 75;          // after each start packet, as a session waits

// Bytes received, each with the time it was taken in.
struct heard {
    std::vector<uint8_t> bytes;
    std::vector<int64_t> at_us;
};

// Takes in what arrives until until_us, or until want bytes are there.
void listen(heard& h, int64_t until_us, size_t want)
{
    for (;;) {
        while (comhit()) {
            h.bytes.push_back(uint8_t(getch_com()));
            h.at_us.push_back(monotonic_us());
        }
        const int64_t left = until_us - monotonic_us();
        if (h.bytes.size() >= want || left <= 0 || com_hungup())
            return;
        wait_incom(1, int((left + 999) / 1000));
    }
}

// Sends p (n bytes); returns the time the send was done (the device has
// drained them where it can tell).
int64_t send_timed(const uint8_t* p, int n)
{
    send_bytes(p, n);
    return monotonic_us();
}

// The time n bytes take on the wire at 9600 baud, which a session's waits
// after a send count on top.
int64_t wire_us(int n)
{
    return int64_t(n) * 10 * 1000000 / 9600;
}

int ms_between(int64_t from, int64_t to)
{
    return to > from ? int((to - from + 500) / 1000) : 0;
}

std::string hex(const std::vector<uint8_t>& b, size_t from, size_t to)
{
    to = std::min(to, b.size());
    return from < to ? hex_bytes(b.data() + from, to - from) : "";
}

bool starts_with(const heard& h, size_t at, const uint8_t* p, size_t n)
{
    return h.bytes.size() >= at + n && std::memcmp(h.bytes.data() + at, p, n) == 0;
}

// What the start packet, sent twice as a session sends it, brought back:
// 75 ms after each, the receiver's answer searched for from byte 30 on.
struct start_heard {
    heard h;
    size_t after_first = 0;   // bytes that came after the first packet
    int64_t sent = 0;         // when the first packet was sent
    bool found = false;       // the receiver's answer is among them
};

start_heard send_start_packets()
{
    std::memset(rawdata, 0, RAWDATA_CLEARED);
    dump_com();
    start_heard s;
    s.sent = send_timed(clone_start, 16);
    listen(s.h, s.sent + wire_us(16) + START_WAIT_MS * 1000, SIZE_MAX);
    s.after_first = s.h.bytes.size();
    const int64_t sent2 = send_timed(clone_start, 16);
    listen(s.h, sent2 + wire_us(16) + START_WAIT_MS * 1000, SIZE_MAX);
    for (size_t i = 0; i < s.h.bytes.size() && i < size_t(RAWDATA_CLEARED); i++)
        rawdata[i] = s.h.bytes[i];
    s.found = find_cmd(rawdata + 30, RAWDATA_CLEARED - 30, clone_start) >= 0;
    return s;
}

// One start packet's worth after each is the echo of a receiver that is
// silent, or the answer of one behind a cable that does not echo (its
// answer is the start packet again). The read tells them apart.
bool answered_without_echo(const start_heard& s)
{
    return !s.found && s.after_first == 16 && s.h.bytes.size() == 32 && starts_with(s.h, 16, clone_start, 16) &&
           answers_without_echo();
}

// What is wrong with the answer to the read of VFO A, b from byte from
// on: "" when it checks out.
std::string answer_problem(const std::vector<uint8_t>& b, size_t from)
{
    const size_t n = b.size() - from;
    unsigned sum = 0;
    for (size_t i = from; i + 1 < b.size(); i++)
        sum += b[i];
    char text[80];
    if (b[from] != readvfoa[0] || (n > 2 && b[from + 2] != readvfoa[2])) {
        std::snprintf(text, sizeof text, "it answers command %02x, not %02x", b[from], readvfoa[0]);
        return text;
    }
    if (n < size_t(VFO_ANSWER_BYTES) || (n > 1 && b[from + 1] != VFO_ANSWER_BYTES - 4))
        return std::to_string(n) + " bytes came, " + std::to_string(VFO_ANSWER_BYTES) + " were expected";
    if (uint8_t(sum) != b.back()) {
        std::snprintf(text, sizeof text, "checksum %02x, expected %02x", b.back(), uint8_t(sum));
        return text;
    }
    return "";
}

struct probe_run {
    probe_report r;

    void line(const char* label, const std::string& text) { r.lines.push_back(std::string(label) + text); }
    probe_report& verdict(const std::string& text, bool ok)
    {
        r.verdict = text;
        r.ok = ok;
        line("Verdict:  ", text);
        return r;
    }

    probe_report& run();
    bool open_port();
    void tell_line();
    void tell_start_heard(const start_heard& s);
    probe_report& read_vfo_a();
    probe_report& answer_time_verdict(int answer_ms);
};

// Opens the port where it is not open, and tells the device, what it is
// and what the machine puts in the way of the cable; false, with the
// verdict given, when it cannot be opened.
bool probe_run::open_port()
{
    cable_find cable = cable_find::slot_device;
    if (!com_isopen() || com_hungup()) {
        cable = find_cable();
        initport(portnum);
        set_baud(9600);
    }
    const char* device = com_isopen() ? com_name() : com_device[portnum];
    line("Device:   ", std::string(device) + " (COM" + std::to_string(portnum + 1) + ")");
    if (!cable_note().empty())
        line("          ", cable_note());
    line("It is:    ", describe_port(device));
    // What the machine puts in the way of the cable comes before the test
    // of the line, which it explains.
    for (const std::string& l : advice_lines(diagnose_cables({device}, "COM" + std::to_string(portnum + 1))))
        r.lines.push_back(l);
    if (!com_isopen() && cable == cable_find::several_adapters)
        verdict("Several USB serial adapters are plugged in: choose the cable's with F2, or name it as [COM" +
                    std::to_string(portnum + 1) + "] in RIR10.INI.",
                false);
    else if (!com_isopen())
        verdict(std::string("The port cannot be opened. ") + com_error(), false);
    return com_isopen();
}

void probe_run::tell_line()
{
    const std::string settings = com_settings();
    line("Line:     ", settings.empty() ? "9600 baud, 8 data bits, no parity, 1 stop bit" : settings);
    // A device with modem lines tells their state in its settings; where
    // [DTR] or [RTS] dropped one, that is said in any case.
    if (!dtrline || !rtsline)
        line("Lines:    ", modem_lines_text());
}

// The echo of the start packet and the receiver's answer to it.
void probe_run::tell_start_heard(const start_heard& s)
{
    const heard& h = s.h;
    if (starts_with(h, 0, clone_start, 16))
        line("Echo:     ", "the start packet came back after " + std::to_string(ms_between(s.sent, h.at_us[15])) +
                               " ms");
    else
        line("Echo:     ", "something else came back: " + hex(h.bytes, 0, 16));
    if (s.after_first > 16)
        line("Receiver: ", "answered the start packet after " + std::to_string(ms_between(s.sent, h.at_us[16])) +
                               " ms");
    else
        line("Receiver: ", "no answer to the start packet");
}

probe_report& probe_run::run()
{
    if (!open_port())
        return r;
    tell_line();
    const start_heard s = send_start_packets();
    if (s.h.bytes.empty()) {
        line("Echo:     ", "nothing came back");
        release_port();
        return verdict("No echo: check that the cable is plugged into this port and into the "
                       "receiver's clone socket.",
                       false);
    }
    if (answered_without_echo(s)) {
        line("Echo:     ", "nothing of what was sent came back");
        line("Receiver: ", "answered the start packet after " + std::to_string(ms_between(s.sent, s.h.at_us[15])) +
                               " ms, and the read of VFO A");
        end_clone();
        return verdict("The receiver answers, but the cable gives back nothing of what is sent, and the "
                       "transfers count on that echo: use a clone cable made for this receiver.",
                       false);
    }
    tell_start_heard(s);
    if (!s.found) {
        release_port();
        return verdict("The cable answers but the receiver does not: switch it on and put it into "
                       "clone mode, then try again.",
                       false);
    }
    return read_vfo_a();
}

// One read exchange of VFO A, timed, then the acknowledge and the end packet.
probe_report& probe_run::read_vfo_a()
{
    dump_com();
    heard h;
    const int64_t sent = send_timed(readvfoa, 4);
    listen(h, sent + int64_t(LATE_ANSWER_MS) * 1000, 4 + VFO_ANSWER_BYTES);
    const int64_t keep_pace = sent + wire_us(4) + int64_t(rddelayfactor) * 1000;
    if (monotonic_us() < keep_pace)
        the_clock().sleep_until_us(keep_pace);
    send_ack(rddelayfactor);
    end_clone();

    const bool echoed = starts_with(h, 0, readvfoa, 4);
    const size_t from = echoed ? 4 : 0;
    std::string echo = echoed ? "came back after " + std::to_string(ms_between(sent, h.at_us[3])) + " ms"
                              : "did not come back";
    if (h.bytes.size() <= from) {
        line("VFO A:    ", "the request " + echo + "; no answer");
        return verdict("The receiver answered the start but not the read: switch it off and on, put "
                       "it into clone mode again and try again.",
                       false);
    }
    const int answer_ms = ms_between(sent, h.at_us.back());
    line("VFO A:    ", "the request " + echo + "; the answer came after " + std::to_string(answer_ms) + " ms");

    const std::vector<uint8_t>& b = h.bytes;
    const std::string problem = answer_problem(b, from);
    line("Answer:   ", hex(b, from, b.size()) + (problem.empty() ? ": it checks out" : ": " + problem));
    if (!problem.empty())
        return verdict("The receiver's answer was spoilt (" + problem +
                           "): check the cable's plugs and try again.",
                       false);
    return answer_time_verdict(answer_ms);
}

// The verdict on a good answer that came after answer_ms.
probe_report& probe_run::answer_time_verdict(int answer_ms)
{
    // A read takes an answer that comes within the read delay and the wait
    // behind it; a larger [READDELAY] (up to 300) moves that limit.
    const int limit = rddelayfactor + ANSWER_WAIT_MS;
    const int room = std::min(300, std::max(int(rddelayfactor), answer_ms - ANSWER_WAIT_MS / 2));
    const std::string advice = room > rddelayfactor ? "[READDELAY] " + std::to_string(room) + " gives it room" : "";
    if (answer_ms > limit)
        return verdict("The receiver answers after " + std::to_string(answer_ms) + " ms, later than a read waits (" +
                           std::to_string(limit) + " ms): " +
                           (answer_ms < 300 + ANSWER_WAIT_MS ? advice : "check the cable and the adapter") + ".",
                       false);
    if (answer_ms > rddelayfactor + ANSWER_WAIT_MS / 2)
        return verdict("Receiver found: a full read works, but the answer took " + std::to_string(answer_ms) +
                           " ms of the " + std::to_string(limit) + " a read waits" +
                           (advice.empty() ? "" : "; " + advice) + ".",
                       true);
    return verdict(PROBE_READY, true);
}

}  // namespace

probe_report probe_receiver()
{
    probe_run p;
    return p.run();
}
