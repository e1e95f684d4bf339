// Moving the records of the section table (sections.h) between the receiver
// and the image x10: one record, the records of one command, the records of
// a set of sections, a whole session.
#pragma once

#include "clone/sections.h"

#include <cstdint>

// One record, its progress text shown first: 0, or -1 when it failed (then
// it is counted in the session, and a read leaves x10 as it was).
// section_start makes the record the first of a new step of the progress:
// the receive buffer and the status line are cleared before it.
int read_section_record(section_id s, int record, bool section_start);
int write_section_record(section_id s, int record, bool section_start);

// Every record of the sections in mask (bit per section_id), in table order,
// inside the session begun.
// A write with only_changed sends only the records that may differ from
// what the receiver holds (clone/known_memory.h).
void read_sections(unsigned mask);
void write_sections(unsigned mask, bool only_changed = false);

// The records of one write command of s (a channel bank, a pass bank): 0,
// or -1 when cmd is not one of the section's write commands (nothing sent).
int write_command(section_id s, uint8_t cmd);

// A session of its own over the sections in mask: handshake, their records,
// the end packet, the report; then the change flags in settle (bit per
// clone_area) settle as settle_flags() says. 0, or -1 when the receiver was
// not found (then only the start packets were sent and no flag changed).
// only_changed: a write of the changed records of mask only.
int16_t transfer_session(bool writing, unsigned mask, unsigned settle, bool only_changed = false);

// Record r of s went out in the last write session and came back
// unchanged.
bool record_written(section_id s, int record);

// Every change flag, for the sessions that settle them all.
inline constexpr unsigned ALL_AREAS = (1u << NUM_AREAS) - 1;
