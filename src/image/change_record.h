// What changed, per entry of the image x10 (an entry is one record of a
// section, image/image_sections.h), measured three ways:
//
//   against the receiver: a copy of every entry last read from it or
//     written into it, with a bit saying whether it is known at all;
//   against the data file last loaded or saved: a copy of that image;
//   as edits: a mark on every entry an edit changed since a transfer last
//     settled its area. An area's marks are its change flag: the fast write
//     sends only the areas with a mark.
//
// The comparisons need no telling: an edit, a load or an undo shows in them
// by itself. The marks are set by comparing too: the editor's turn (one key)
// marks the entries whose bytes it changed (edit_turn_ends); code that
// changes x10 outside a turn marks what it changed with image_changed_from.
#pragma once

#include "image/image_sections.h"

#include <cstddef>

// --- Edits -----------------------------------------------------------------

// Marks every entry where x10 now differs from before.
void image_changed_from(const radio_image& before);

// Marks the entries that bytes [first, first + n) of x10 lie in; for code
// that knows it changed exactly those bytes.
void image_changed(const void* first, size_t n);

// Every entry counts as changed (a data file loaded, a factory reset), or
// none does (start-up).
void mark_every_entry();
void forget_changes();

// Every entry of area a counts as changed.
void mark_area(image_area a);

// Some entry of area a is marked: its change flag.
bool area_changed(image_area a);

// A transfer of area a went through: its marks go.
void settle_area(image_area a);

// Around one turn of the editor: the image as the turn found it is kept; at
// its end the entries the turn changed are marked (unless mark is false:
// the image was replaced as a whole). True when x10 differs from the turn's
// start.
void edit_turn_begins();
bool edit_turn_ends(bool mark);
const radio_image& turn_start_image();

// Whether anything has given x10 contents since start-up: a record read
// from the receiver, a data file loaded, or an edit (marked now or before a
// transfer settled it). A write of an image that nothing filled would erase
// the receiver.
bool image_filled();
// A read record or a load filled it.
void mark_image_filled();
// Back to the start-up state: nothing filled (start-up, tests).
void forget_image_filled();

// --- Undo ------------------------------------------------------------------

// An undo step is about to put before back into x10: the entries where they
// differ are marked, and are what the last undo step touched.
void undo_puts_back(const radio_image& before);
bool touched_by_last_undo(section_id s, int entry);

// --- The receiver ----------------------------------------------------------

// Nothing is known (the start of a run, a factory reset).
void forget_receiver();

// The receiver now holds entry e of s as x10 has it (it was read or
// written), or nobody knows what it holds (the record failed).
void receiver_holds(section_id s, int e);
void receiver_unsure(section_id s, int e);

// Every entry taken as held by the receiver in the form img gives it: the
// image the receiver was last given (rir10 --since).
void receiver_holds_image(const radio_image& img);

// x10's entry e of s may differ from what the receiver holds.
bool differs_from_receiver(section_id s, int e);

// Every entry of the sections in mask (bit per section_id) is known and
// holds what x10 holds (a label the channel screen padded counts as the
// same, as same_channel says).
bool receiver_has_sections(unsigned mask);

// --- The data file ---------------------------------------------------------

// x10 as it stands is what the data file holds (it was loaded or saved, or
// a fresh start without one).
void mark_image_saved();

// x10 holds what the data file last loaded or saved in this run holds (or,
// before any, all zero), as same_contents compares.
bool image_saved();

// x10's entry e of s differs from the data file's, as same_channel compares
// channels.
bool differs_from_file(section_id s, int e);
