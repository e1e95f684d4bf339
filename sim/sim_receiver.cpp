#include "sim/sim_receiver.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

// The start packet the receiver answers with: its own identity, framed.
const uint8_t start_answer[16] = {0x02, 0x0C, 0x01, 'X', 'H', '6', '0', '5', ' ',
                                  'V', '0', '0', '.', '0', '0', 0xAE};

// A gap this long inside a packet means the rest is not coming.
constexpr int64_t PACKET_GAP_US = 50000;

// The time of one byte on the wire at 9600 baud (10 bits).
constexpr int64_t BYTE_US = 1042;

uint8_t sum_of(const uint8_t* p, int n)
{
    unsigned s = 0;
    for (int i = 0; i < n; i++)
        s += p[i];
    return uint8_t(s);
}

bool is_read_cmd(uint8_t c)
{
    return (c >= 0x10 && c <= 0x17) || (c >= 0x20 && c <= 0x65);
}

}  // namespace

bool parse_sim_fault(const std::string& text, sim_fault* f)
{
    char kind[16];
    unsigned cmd = 0, index = 0;
    int a = -1, b = -1;
    const int n = std::sscanf(text.c_str(), "%15[a-z]:%x:%x:%d:%d", kind, &cmd, &index, &a, &b);
    if (n < 3 || cmd > 0xFF || index > 0xFF)
        return false;
    sim_fault r;
    r.cmd = uint8_t(cmd);
    r.index = uint8_t(index);
    const std::string k = kind;
    if (k == "drop" || k == "corrupt") {
        r.kind = k == "drop" ? sim_fault::drop : sim_fault::corrupt;
        if (n >= 4)
            r.times = a;
        if (n == 5 || r.times < 0)
            return false;
    } else if (k == "delay") {
        if (n < 4 || a < 0)
            return false;
        r.kind = sim_fault::delay;
        r.delay_ms = a;
        if (n == 5)
            r.times = b;
        if (r.times < 0)
            return false;
    } else {
        return false;
    }
    *f = r;
    return true;
}

sim_receiver::sim_receiver()
{
    fill_default_memory(mem);
}

void sim_receiver::show(const std::string& text)
{
    display = text;
    if (on_display)
        on_display(text);
}

sim_fault* sim_receiver::fault_for(uint8_t cmd, uint8_t index)
{
    for (auto& f : faults) {
        if (f.cmd == cmd && f.index == index && (f.times == 0 || f.used < f.times)) {
            f.used++;
            return &f;
        }
    }
    return nullptr;
}

void sim_receiver::on_byte(uint8_t b, int64_t t_us, int* echo, sim_answer* answer)
{
    const bool fallen_silent = answer_records >= 0 && records_answered >= answer_records;
    // The cable echoes every byte as it passes.
    *echo = no_echo || (fallen_silent && no_echo_when_silent) ? -1 : b;
    answer->bytes.clear();
    answer->delay_us = 0;
    if (!rx_.empty() && t_us - last_us_ > PACKET_GAP_US) {
        stray_bytes += int(rx_.size());
        rx_.clear();
    }
    last_us_ = t_us;
    if (rx_.empty() && b == 0x01) {
        acks++;          // the PC's acknowledge; nothing follows it
        ack_us_ = t_us;
        return;
    }
    if (rx_.empty())
        packet_start_us_ = t_us;
    rx_.push_back(b);
    if (rx_.size() >= 2 && int(rx_.size()) == rx_[1] + 4)
        packet_done(echo, answer);
}

void sim_receiver::packet_done(int* echo, sim_answer* answer)
{
    std::vector<uint8_t> p;
    p.swap(rx_);
    packets.push_back(p);
    if (on_packet)
        on_packet(p);
    const uint8_t cmd = p[0], n = p[1], index = p[2];
    const bool sum_ok = sum_of(p.data(), n + 3) == p[n + 3];
    if (silent)
        return;
    if (replay) {
        if (const sim_replay::answer* a = replay->next(p)) {
            answer->bytes = a->bytes;
            answer->delay_us = a->delay_us;
        }
        return;
    }

    if (cmd == 0x02 && n == 12 && sum_ok) {
        if (cmd_err) {
            // Switched off and on again after CMD ERR: it initialises itself.
            fill_factory_memory(mem);
            cmd_err = false;
        }
        in_session = true;
        records_answered = 0;
        show("CLONE");
        answer->bytes.assign(start_answer, start_answer + 16);
        return;
    }
    if (cmd_err || !in_session)
        return;
    if (cmd == 0x00 && n == 0 && index == 0x01 && sum_ok) {
        in_session = false;
        sessions++;
        show("");
        if (on_session_end)
            on_session_end(*this);
        return;
    }
    record_place place{};
    const bool known = locate_record(cmd, index, &place);
    const bool read = is_read_cmd(cmd) && n == 0;
    const bool write = (cmd & 0x80) && is_read_cmd(cmd & 0x7F) && n == place.size;
    if (!sum_ok || !known || !(read || write)) {
        cmd_err = true;
        in_session = false;
        show("CLONE / CMD ERR");
        return;
    }
    if (answer_records >= 0 && records_answered >= answer_records)
        return;
    // Too soon: a request is ignored, garbled or answered late; a data
    // packet is never stored (the receiver is still busy with the last).
    const int64_t early_by = too_soon_us();
    if (early_by > 0 && (early == early_ignore || write))
        return;
    records_answered++;
    sim_fault* f = fault_for(cmd, index);
    if (write) {
        if (f && f->kind == sim_fault::drop) {
            *echo = -1;                // the line lost the packet's last byte
            return;
        }
        if (f && f->kind == sim_fault::corrupt) {
            *echo = p[n + 3] ^ 0x5A;   // what came back is not what was sent
            return;
        }
        std::memcpy(mem + place.offset, p.data() + 3, size_t(n));
        records_written++;
        if (f && f->kind == sim_fault::delay)
            answer->delay_us = int64_t(f->delay_ms) * 1000;
        return;
    }
    if (f && f->kind == sim_fault::drop)
        return;
    std::vector<uint8_t>& a = answer->bytes;
    a.push_back(cmd);
    a.push_back(uint8_t(place.size));
    a.push_back(index);
    a.insert(a.end(), mem + place.offset, mem + place.offset + place.size);
    a.push_back(sum_of(a.data(), int(a.size())));
    if ((f && f->kind == sim_fault::corrupt) || (early_by > 0 && early == early_garble))
        a[3] ^= 0xFF;                  // a payload byte spoilt, checksum kept
    if (f && f->kind == sim_fault::delay)
        answer->delay_us = int64_t(f->delay_ms) * 1000;
    if (early_by > 0 && early == early_late)
        answer->delay_us += early_by;
}

void sim_receiver::answer_ends(int64_t t_us)
{
    answer_end_us_ = t_us;
}

int64_t sim_receiver::too_soon_us()
{
    const int request = record_requests++;
    if (turnaround_ms <= 0 || request < slow_after || ack_us_ < 0)
        return 0;
    // The acknowledge came no sooner than its byte after the answer's last;
    // the simulator stamps each byte as it reads it off the pseudo-terminal,
    // at times late, and an acknowledge read late would make the request
    // after it look early.
    const int64_t ack = answer_end_us_ >= 0 ? std::min(ack_us_, answer_end_us_ + BYTE_US) : ack_us_;
    const int64_t ready = ack + int64_t(turnaround_ms) * 1000;
    if (packet_start_us_ >= ready)
        return 0;
    early_requests++;
    return ready - packet_start_us_;
}
