#include "clone/transfer.h"

#include "clone/packet.h"
#include "clone/session.h"

#include <cstring>

namespace {

constexpr int MAX_RECORD = BANNER_SIZE;

constexpr bool fits(int i = 0)
{
    return i == NUM_SECTIONS || (sections[i].size <= MAX_RECORD && fits(i + 1));
}
static_assert(fits());

record_names names_of(const clone_section& sec, int record, bool writing, bool section_start)
{
    record_names n;
    sec.names(record, writing, n);
    if (section_start)
        begin_section();
    session_progress(n.text, section_start);
    return n;
}

}  // namespace

int read_section_record(section_id s, int record, bool section_start)
{
    const clone_section& sec = section(s);
    const record_names n = names_of(sec, record, false, section_start);
    uint8_t request[HEADERLEN + 1] = {sec.command(record, false), 0, sec.index(record), 0};
    put_checksum(request);
    return read_record(request, sec.bytes(record), sec.size, sec.area, n.what);
}

int write_section_record(section_id s, int record, bool section_start)
{
    const clone_section& sec = section(s);
    const record_names n = names_of(sec, record, true, section_start);
    uint8_t packet[HEADERLEN + MAX_RECORD + 1] = {sec.command(record, true), uint8_t(sec.size), sec.index(record)};
    std::memcpy(packet + HEADERLEN, sec.bytes(record), size_t(sec.size));
    put_checksum(packet);
    return write_record(packet, sec.area, n.what);
}

void read_sections(unsigned mask)
{
    for (int s = 0; s < NUM_SECTIONS; s++) {
        if (!(mask & section_bit(section_id(s))))
            continue;
        for (int r = 0; r < sections[s].records(); r++)
            read_section_record(section_id(s), r, r == 0);
    }
}

// A write shows each command of several records (a channel bank, a pass
// bank) as a step of its own: the batch log lists every bank sent.
void write_sections(unsigned mask)
{
    for (int s = 0; s < NUM_SECTIONS; s++) {
        if (!(mask & section_bit(section_id(s))))
            continue;
        const int per = sections[s].per_command();
        for (int r = 0; r < sections[s].records(); r++)
            write_section_record(section_id(s), r, r % per == 0 && (r == 0 || per > 1));
    }
}

int write_command(section_id s, uint8_t cmd)
{
    const clone_section& sec = section(s);
    const int c = cmd - (sec.first_cmd | WRITE_CMD_BIT);
    if (c < 0 || c > sec.last_cmd - sec.first_cmd)
        return -1;
    const int per = sec.per_command();
    for (int r = c * per; r < (c + 1) * per; r++)
        write_section_record(s, r, r == c * per);
    return 0;
}

int16_t transfer_session(bool writing, unsigned mask, unsigned settle)
{
    if (check_radio(start_cloning()) == -1)
        return -1;
    begin_session(writing, records_in(mask));
    if (writing)
        write_sections(mask);
    else
        read_sections(mask);
    end_clone();
    report_session();
    settle_flags(settle);
    return 0;
}
