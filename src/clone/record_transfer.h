// Moving the records of the section table (sections.h) between the receiver
// and the image x10 inside the session begun: one record, the records of one
// command, the records of a set of sections.
#pragma once

#include "clone/sections.h"
#include "image/backups.h"

#include <cstdint>
#include <vector>

// One record, its progress text shown first: 0, or -1 when it failed (then
// it is counted in the session, and a read leaves x10 as it was).
// section_start makes the record the first of a new step of the progress:
// the receive buffer and the status line are cleared before it.
int read_section_record(section_id s, int record, bool section_start);
int write_section_record(section_id s, int record, bool section_start);

// Every record of the sections in mask (bit per section_id), in table order.
// A write with only_changed sends only the records that may differ from
// what the receiver holds (record_changed).
void read_sections(unsigned mask);
void write_sections(unsigned mask, bool only_changed = false);

// x10's record r of s may differ from what the receiver holds
// (image/change_record.h).
bool record_changed(section_id s, int record);

// Records of the sections in mask (bit per section_id) that changed.
int changed_records(unsigned mask);

// The records of one write command of s (a channel bank, a pass bank): 0,
// or -1 when cmd is not one of the section's write commands (nothing sent).
int write_command(section_id s, uint8_t cmd);

// Forgets which records were written and which failed: a new session
// begins.
void forget_written();

// The records of read_sections and write_sections that failed since
// forget_written, in the order tried, as a backup's note lists them.
const std::vector<failed_record>& failed_records();

// Record r of s went out in this write session and came back unchanged.
bool record_written(section_id s, int record);
