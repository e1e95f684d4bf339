#include "clone/record_transfer.h"

#include "clone/packet.h"
#include "clone/progress.h"
#include "clone/record_attempts.h"
#include "clone/session.h"
#include "image/change_record.h"

#include <cstring>
#include <vector>

namespace {

constexpr int MAX_RECORD = BANNER_SIZE;

bool written[TABLE_RECORDS];   // by record_key, in the write session under way
std::vector<failed_record> failed;   // of read_sections and write_sections, in the session under way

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

// Notes record r of s as failed, for the backup's note.
void note_failed(section_id s, int record, bool writing)
{
    record_names n;
    section(s).names(record, writing, n);
    failed.push_back({section(s).name, record, n.what});
}

}  // namespace

int read_section_record(section_id s, int record, bool section_start)
{
    const clone_section& sec = section(s);
    const record_names n = names_of(sec, record, false, section_start);
    uint8_t request[HEADERLEN + 1] = {sec.command(record, false), 0, sec.index(record), 0};
    put_checksum(request);
    const int r = read_record(request, sec.bytes(record), sec.size, sec.area, n.what);
    if (r == 0) {
        receiver_holds(s, sec.entry(record));
        mark_image_filled();
    } else
        receiver_unsure(s, sec.entry(record));
    return r;
}

int write_section_record(section_id s, int record, bool section_start)
{
    const clone_section& sec = section(s);
    const record_names n = names_of(sec, record, true, section_start);
    uint8_t packet[HEADERLEN + MAX_RECORD + 1] = {sec.command(record, true), uint8_t(sec.size), sec.index(record)};
    std::memcpy(packet + HEADERLEN, sec.bytes(record), size_t(sec.size));
    put_checksum(packet);
    const int r = write_record(packet, sec.area, n.what);
    // A packet that did not come back may or may not have been taken: the
    // record is marked changed again, for the next fast write to send.
    if (r == 0) {
        receiver_holds(s, sec.entry(record));
    } else {
        receiver_unsure(s, sec.entry(record));
        image_changed(sec.bytes(record), size_t(sec.size));
    }
    written[record_key(s, record)] = r == 0;
    return r;
}

void read_sections(unsigned mask)
{
    for (int s = 0; s < NUM_SECTIONS; s++) {
        if (!(mask & section_bit(section_id(s))))
            continue;
        for (int r = 0; r < sections[s].records(); r++)
            if (read_section_record(section_id(s), r, r == 0) != 0)
                note_failed(section_id(s), r, false);
    }
}

// A write shows each command of several records (a channel bank, a pass
// bank) as a step of its own: the batch log lists every bank sent. With
// only_changed the records the receiver already holds are left out; the
// first record sent of a step starts it.
void write_sections(unsigned mask, bool only_changed)
{
    for (int s = 0; s < NUM_SECTIONS; s++) {
        if (!(mask & section_bit(section_id(s))))
            continue;
        const int per = sections[s].per_command();
        int step = -1;
        for (int r = 0; r < sections[s].records(); r++) {
            if (only_changed && !record_changed(section_id(s), r))
                continue;
            const int this_step = per > 1 ? r / per : 0;
            if (write_section_record(section_id(s), r, this_step != step) != 0)
                note_failed(section_id(s), r, true);
            step = this_step;
        }
    }
}

bool record_changed(section_id s, int record)
{
    return differs_from_receiver(s, section(s).entry(record));
}

int changed_records(unsigned mask)
{
    int n = 0;
    for (int s = 0; s < NUM_SECTIONS; s++)
        if (mask & section_bit(section_id(s)))
            for (int r = 0; r < sections[s].records(); r++)
                n += record_changed(section_id(s), r);
    return n;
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

void forget_written()
{
    std::memset(written, 0, sizeof written);
    failed.clear();
}

const std::vector<failed_record>& failed_records()
{
    return failed;
}

bool record_written(section_id s, int record)
{
    return written[record_key(s, record)];
}
