#include "sim/sim_replay.h"

#include "sim/sim_byte_time.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace {

struct traced_byte {
    uint8_t b;
    double ms;
};

// One packet the PC sent, where it lies among the bytes sent.
struct sent_packet {
    std::vector<uint8_t> bytes;
    double ms;
};

// The bytes sent in one run, cut into packets (a lone 01 is the acknowledge).
std::vector<sent_packet> cut_packets(const std::vector<traced_byte>& sent)
{
    std::vector<sent_packet> out;
    size_t k = 0;
    while (k < sent.size()) {
        size_t len = 1;
        if (sent[k].b != 0x01 && k + 1 < sent.size())
            len = size_t(sent[k + 1].b) + 4;
        len = std::min(len, sent.size() - k);
        sent_packet p{{}, sent[k].ms};
        for (size_t i = 0; i < len; i++)
            p.bytes.push_back(sent[k + i].b);
        out.push_back(p);
        k += len;
    }
    return out;
}

// Where the echo of p starts in got at or after from; got.size() when not.
size_t find_echo(const std::vector<traced_byte>& got, size_t from, const std::vector<uint8_t>& p)
{
    for (size_t i = from; i + p.size() <= got.size(); i++) {
        size_t j = 0;
        while (j < p.size() && got[i + j].b == p[j])
            j++;
        if (j == p.size())
            return i;
    }
    return got.size();
}

}  // namespace

bool sim_replay::load(const std::string& file, std::string* error)
{
    std::ifstream in(file);
    if (!in) {
        if (error)
            *error = "cannot read " + file;
        return false;
    }
    answers_.clear();
    used_.clear();
    std::vector<traced_byte> sent, got;
    // A run of bytes sent and the run received after it: the received run
    // is the echo of each packet followed by its answer.
    auto settle = [&] {
        const std::vector<sent_packet> packets = cut_packets(sent);
        size_t pos = 0;
        for (size_t i = 0; i < packets.size(); i++) {
            const size_t echo = find_echo(got, pos, packets[i].bytes);
            const bool echoed = echo < got.size();
            size_t start = echoed ? echo + packets[i].bytes.size() : pos;
            size_t end = got.size();
            if (i + 1 < packets.size()) {
                const size_t next = find_echo(got, start, packets[i + 1].bytes);
                end = next < got.size() ? next : start;
            }
            if (packets[i].bytes.size() > 1) {
                answer a;
                for (size_t k = start; k < end; k++)
                    a.bytes.push_back(got[k].b);
                // The trace stamps a packet when it was handed over; the
                // answer's delay counts from its end at the receiver.
                const double wire_ms = double(packets[i].bytes.size()) * SIM_BYTE_NS / 1e6;
                if (!a.bytes.empty())
                    a.delay_us = std::max<int64_t>(0, int64_t((got[start].ms - packets[i].ms - wire_ms) * 1000.0));
                answers_[std::string(packets[i].bytes.begin(), packets[i].bytes.end())].push_back(a);
            }
            pos = echoed || end > start ? end : pos;
        }
        sent.clear();
        got.clear();
    };
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream ls(line);
        double ms;
        char dir;
        if (!(ls >> ms >> dir) || (dir != '>' && dir != '<'))
            continue;   // the version line, events, anything else
        if (dir == '>' && !got.empty())
            settle();
        unsigned v;
        while (ls >> std::hex >> v)
            (dir == '>' ? sent : got).push_back({uint8_t(v), ms});
    }
    settle();
    if (answers_.empty()) {
        if (error)
            *error = file + " holds no packet of a clone line trace";
        return false;
    }
    return true;
}

const sim_replay::answer* sim_replay::next(const std::vector<uint8_t>& packet)
{
    const std::string key(packet.begin(), packet.end());
    const auto it = answers_.find(key);
    if (it == answers_.end())
        return nullptr;
    size_t& n = used_[key];
    const answer* a = &it->second[std::min(n, it->second.size() - 1)];
    n++;
    return a;
}
