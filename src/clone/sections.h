// The receiver's memory as the clone transfers move it: one row per section,
// in the order a full transfer sends them. Every read and write, whole or of
// one area, walks this table.
//
// A record is addressed by its section and its number inside the section,
// 0 being the first one sent. A section's records come in commands of
// per_command() records each: record r goes with command byte
// first_cmd + r / per_command() (bit 7 set for a write) and index byte
// first_index, stepping towards last_index, for r % per_command(). Its
// bytes lie in x10 at entry (first_entry + r) % records() of the section
// (image/image_sections.h: the sections' place and size in the image).
#pragma once

#include "clone/areas.h"
#include "image/image_sections.h"

#include <cstddef>
#include <cstdint>

// A write command is its read command with this bit set.
inline constexpr uint8_t WRITE_CMD_BIT = 0x80;

// The read commands of the channel banks A0..C9, of the PMS ranges P0..p9
// and of their pass banks, one command each.
inline constexpr uint8_t CHANNEL_BANK_CMD_FIRST = 0x20, CHANNEL_BANK_CMD_LAST = 0x3D;
inline constexpr uint8_t PMS_CMD_FIRST = 0x3E, PMS_CMD_LAST = 0x51;
inline constexpr uint8_t PASS_BANK_CMD_FIRST = 0x52, PASS_BANK_CMD_LAST = 0x65;

// What the user sees of one record.
struct record_names {
    char text[80];   // the progress text while it is moved
    char what[40];   // its name in a failure message
};

struct clone_section {
    const char* name;
    uint8_t first_cmd, last_cmd;       // read commands
    uint8_t first_index, last_index;   // index bytes of a command's first and last record
    int first_entry;                   // the entry record 0 goes to
    bool full;                         // part of the full read and write
    void (*names)(int record, bool writing, record_names& out);
    int size;                          // payload bytes of a record: an entry of the image section
    size_t offset;                     // of the section's entry 0 in x10
    image_area area;                   // the change flag the section shares

    constexpr int per_command() const
    {
        return (first_index > last_index ? first_index - last_index : last_index - first_index) + 1;
    }
    constexpr int records() const { return (last_cmd - first_cmd + 1) * per_command(); }
    constexpr uint8_t command(int record, bool writing) const
    {
        return uint8_t((first_cmd + record / per_command()) | (writing ? WRITE_CMD_BIT : 0));
    }
    constexpr uint8_t index(int record) const
    {
        const int step = record % per_command();
        return uint8_t(first_index > last_index ? first_index - step : first_index + step);
    }
    // The entry of the image section that record goes to.
    constexpr int entry(int record) const { return (first_entry + record) % records(); }
    uint8_t* bytes(int record) const
    {
        return reinterpret_cast<uint8_t*>(&x10) + offset + size_t(entry(record)) * size_t(size);
    }
};

// Progress texts and failure names, one function per kind of section.
namespace record_naming {
void vfo(int record, bool writing, record_names& out);
void pmr(int record, bool writing, record_names& out);
void prio(int record, bool writing, record_names& out);
void system(int record, bool writing, record_names& out);
void channel(int record, bool writing, record_names& out);
void pms(int record, bool writing, record_names& out);
void pass(int record, bool writing, record_names& out);
void bandplan(int record, bool writing, record_names& out);
void banner(int record, bool writing, record_names& out);
void link(int record, bool writing, record_names& out);
}  // namespace record_naming

// PMR: records 1 to 100 are the list entries 1 to 100; record 101 is kept
// in entry 0, the list header, the only other entry of the section, so that
// the receiver's record round-trips and prio, behind the list, is never hit.
// The link table: index 30 (0x1E) down to 1 into entries 0 to 29; entries
// 30 and 31 have no record. The link table is moved only on its own.
// A row of the table: the commands, the first entry and the names of
// section s; its place and size are the image section's.
constexpr clone_section row(section_id s, const char* name, uint8_t first_cmd, uint8_t last_cmd, uint8_t first_index,
                            uint8_t last_index, int first_entry, bool full,
                            void (*names)(int record, bool writing, record_names& out))
{
    const section_layout& img = image_sections[s];
    return {name, first_cmd, last_cmd, first_index, last_index, first_entry, full, names,
            img.size, img.offset, img.area};
}

inline constexpr clone_section sections[NUM_SECTIONS] = {
    row(sec_vfo, "VFOs", 0x10, 0x11, 1, 1, 0, true, record_naming::vfo),
    row(sec_pmr, "PMR list", 0x12, 0x12, 1, NUM_PMR + 1, 1, true, record_naming::pmr),
    row(sec_prio, "priority", 0x13, 0x13, 1, 1, 0, true, record_naming::prio),
    row(sec_system, "system", 0x14, 0x14, 1, 1, 0, true, record_naming::system),
    row(sec_channels, "channels", CHANNEL_BANK_CMD_FIRST, CHANNEL_BANK_CMD_LAST, CHANNELS_PER_BANK, 1, 0, true,
        record_naming::channel),
    row(sec_pms, "PMS ranges", PMS_CMD_FIRST, PMS_CMD_LAST, 1, 1, 0, true, record_naming::pms),
    row(sec_pmspass, "PMS pass lists", PASS_BANK_CMD_FIRST, PASS_BANK_CMD_LAST, PASS_PER_BANK, 1, 0, true,
        record_naming::pass),
    row(sec_bandplan, "bandplan", 0x15, 0x15, NUM_BANDPLAN, 1, 0, true, record_naming::bandplan),
    row(sec_banner, "banner", 0x16, 0x16, 1, 1, 0, true, record_naming::banner),
    row(sec_linktable, "link table", 0x17, 0x17, LINK_RECORDS, 1, 0, false, record_naming::link),
};

inline constexpr const clone_section& section(section_id s)
{
    return sections[s];
}

// Number of record r of section s counted over the whole table (0 is the
// first VFO, the link table's come last): a flat key for per-record state.
inline constexpr int record_key(section_id s, int record)
{
    int key = record;
    for (int i = 0; i < s; i++)
        key += sections[i].records();
    return key;
}

inline constexpr int TABLE_RECORDS = record_key(NUM_SECTIONS, 0);

// Bit per section_id.
inline constexpr unsigned section_bit(section_id s)
{
    return 1u << s;
}

inline constexpr unsigned sections_where(bool (*pick)(const clone_section&))
{
    unsigned mask = 0;
    for (int i = 0; i < NUM_SECTIONS; i++)
        if (pick(sections[i]))
            mask |= section_bit(section_id(i));
    return mask;
}

inline constexpr unsigned FULL_TRANSFER = sections_where([](const clone_section& s) { return s.full; });

// The sections sharing change flag a.
constexpr unsigned sections_of(image_area a)
{
    unsigned mask = 0;
    for (int i = 0; i < NUM_SECTIONS; i++)
        if (sections[i].area == a)
            mask |= section_bit(section_id(i));
    return mask;
}

// Records in the sections of mask.
constexpr int records_in(unsigned mask)
{
    int n = 0;
    for (int i = 0; i < NUM_SECTIONS; i++)
        if (mask & section_bit(section_id(i)))
            n += sections[i].records();
    return n;
}

// One read or write command a channel bank, a PMS range, a pass bank.
static_assert(CHANNEL_BANK_CMD_LAST - CHANNEL_BANK_CMD_FIRST + 1 == NUM_BANKS);
static_assert(PMS_CMD_LAST - PMS_CMD_FIRST + 1 == NUM_PMS);
static_assert(PASS_BANK_CMD_LAST - PASS_BANK_CMD_FIRST + 1 == NUM_PASS / PASS_PER_BANK);
static_assert(records_in(FULL_TRANSFER) == 2 + NUM_PMR + 1 + 1 + 1 + NUM_CHANNELS + NUM_PMS + NUM_PASS +
                                               NUM_BANDPLAN + 1);
