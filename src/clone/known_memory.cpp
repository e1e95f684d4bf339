/*
 * Keeps a shadow copy of the receiver's records, laid out as x10 is, so a record's offset in x10
 * also finds its copy. Marking a record updates its bit and, when it is held, the copied bytes;
 * the comparisons then read both against x10 as it stands at the call.
 */
#include "clone/known_memory.h"

#include <cstring>

namespace {

radio_image held;              // the receiver's records, where known
bool known[TABLE_RECORDS];     // by record_key

size_t offset_of(section_id s, int record)
{
    // The section table's pointer must lead into x10, since its distance from the start of x10 is
    // reused in held.
    return size_t(section(s).bytes(record) - reinterpret_cast<uint8_t*>(&x10));
}

uint8_t* held_bytes(section_id s, int record)
{
    return reinterpret_cast<uint8_t*>(&held) + offset_of(s, record);
}

}  // namespace

void forget_receiver()
{
    std::memset(known, 0, sizeof known);
}

void receiver_holds(section_id s, int record)
{
    std::memcpy(held_bytes(s, record), section(s).bytes(record), size_t(section(s).size));
    known[record_key(s, record)] = true;
}

void receiver_unsure(section_id s, int record)
{
    // The copied bytes stay, but count for nothing until the record is marked as held again.
    known[record_key(s, record)] = false;
}

void receiver_holds_image(const radio_image& img)
{
    held = img;
    for (bool& k : known)
        k = true;
}

bool record_changed(section_id s, int record)
{
    return !known[record_key(s, record)] ||
           std::memcmp(held_bytes(s, record), section(s).bytes(record), size_t(section(s).size)) != 0;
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

bool receiver_has_image(unsigned mask)
{
    for (int s = 0; s < NUM_SECTIONS; s++)
        for (int r = 0; r < sections[s].records() && (mask & section_bit(section_id(s))); r++) {
            const section_id id = section_id(s);
            if (!record_changed(id, r))
                continue;
            // A byte difference is forgiven only in a known channel record that same_channel
            // accepts; an unknown one fails before its copy is looked at.
            if (id != sec_channels || !known[record_key(id, r)] ||
                !same_channel(*reinterpret_cast<const channel_rec*>(held_bytes(id, r)),
                              *reinterpret_cast<const channel_rec*>(section(id).bytes(r))))
                return false;
        }
    return true;
}
