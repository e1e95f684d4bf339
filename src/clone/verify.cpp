/*
 * Reads records back from the receiver and gathers them in a second image, so that they can be
 * compared with x10. verify_session() runs a session of its own, while read_back_written() works
 * inside a write session and borrows its counters. Both fetch each record through x10 itself,
 * which read_back() then restores.
 */
#include "clone/verify.h"

#include "clone/handshake.h"
#include "clone/record_transfer.h"
#include "clone/session.h"

#include <cstring>

namespace {

// out.got has the same layout as x10, so one offset finds the record in both.
size_t offset_of(section_id s, int record)
{
    return size_t(section(s).bytes(record) - reinterpret_cast<uint8_t*>(&x10));
}

// One record read into out.got; x10's record as it was.
void read_back(section_id s, int record, bool section_start, readback& out)
{
    uint8_t* mine = section(s).bytes(record);
    const size_t size = size_t(section(s).size);
    // The record's size must not exceed BANNER_SIZE, or the copy below overruns this buffer.
    uint8_t keep[BANNER_SIZE];
    std::memcpy(keep, mine, size);
    const int r = read_section_record(s, record, section_start);
    std::memcpy(reinterpret_cast<uint8_t*>(&out.got) + offset_of(s, record), mine, size);
    // Must follow the copy into out.got: until here x10 may hold the receiver's bytes instead of
    // its own.
    std::memcpy(mine, keep, size);
    if (r == 0) {
        out.checked++;
    } else {
        out.unread++;
        if (out.first_unread.empty())
            out.first_unread = session.first_failure;
    }
}

}  // namespace

int16_t verify_session(readback& out)
{
    out = readback{};
    // Starting from x10 makes records that are never asked for compare as equal.
    out.got = x10;
    if (check_radio(start_cloning()) == -1)
        return -1;
    begin_session(false, records_in(FULL_TRANSFER));
    for (int s = 0; s < NUM_SECTIONS; s++)
        if (FULL_TRANSFER & section_bit(section_id(s)))
            for (int r = 0; r < sections[s].records(); r++)
                read_back(section_id(s), r, r == 0, out);
    end_clone();
    report_session();
    return 0;
}

void read_back_written(readback& out)
{
    out = readback{};
    out.got = x10;
    int n = 0;
    for (int s = 0; s < NUM_SECTIONS; s++)
        for (int r = 0; r < sections[s].records(); r++)
            n += record_written(section_id(s), r);
    // The write's failures are what the user is told about; a record that
    // could not be read back is counted here instead.
    int failed[NUM_AREAS];
    // Reading back goes through the same session counters, so the write's values are kept here and
    // put back below.
    std::memcpy(failed, session.failed, sizeof failed);
    const std::string first = session.first_failure;
    const int done = session.done, total = session.total;
    // Raised for this pass only: a write of 40 records with 38 to read back runs at 78, then
    // returns to 40.
    session.total += n;
    for (int s = 0; s < NUM_SECTIONS; s++) {
        bool first_of_section = true;
        for (int r = 0; r < sections[s].records(); r++) {
            if (!record_written(section_id(s), r))
                continue;
            // Emptied for each record, so that a reason found afterwards belongs to this record
            // and not to the write.
            session.first_failure.clear();
            read_back(section_id(s), r, first_of_section, out);
            // A flag instead of r == 0, because the first record written in a section may be, say,
            // number 5.
            first_of_section = false;
        }
    }
    // The session's counts are the write's again: "N records written".
    std::memcpy(session.failed, failed, sizeof failed);
    session.first_failure = first;
    session.done = done;
    session.total = total;
}

int differing_records(const readback& out)
{
    int n = 0;
    for (int s = 0; s < NUM_SECTIONS; s++)
        for (int r = 0; r < sections[s].records(); r++) {
            const size_t at = offset_of(section_id(s), r);
            // A record adds 1 however many of its bytes differ.
            n += std::memcmp(reinterpret_cast<const uint8_t*>(&out.got) + at,
                             reinterpret_cast<const uint8_t*>(&x10) + at, size_t(sections[s].size)) != 0;
        }
    return n;
}
