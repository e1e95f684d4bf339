// What the receiver holds, as far as this run knows: a copy of every record
// last read from it or written into it, each with a bit saying whether it
// is known at all. A record of x10 is changed when it is not known or its
// bytes differ from the copy, so every edit, load or undo marks or unmarks
// itself without telling anyone; the fast write sends the changed records.
#pragma once

#include "clone/sections.h"
#include "image/radio_image.h"

// Nothing is known (the start of a run, a factory reset).
void forget_receiver();

// The receiver now holds record r of s as x10 has it (it was read or
// written), or nobody knows what it holds (the record failed).
void receiver_holds(section_id s, int record);
void receiver_unsure(section_id s, int record);

// Every record of the table taken as held by the receiver in the form img
// gives it: the image the receiver was last given (rir10 --since).
void receiver_holds_image(const radio_image& img);

// x10's record r of s may differ from what the receiver holds.
bool record_changed(section_id s, int record);

// Records of the sections in mask (bit per section_id) that changed.
int changed_records(unsigned mask);

// Every record of the sections in mask is known and holds what x10 holds
// (a label the channel screen padded counts as the same, as same_channel
// says).
bool receiver_has_image(unsigned mask);
