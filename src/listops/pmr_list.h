// The PMR list, x10.pmrdata: entry 0 is the header (the count of used
// slots, twice), slots 1..100 name channel places as a bank code and the
// place in the bank (0xFF 0xFF empty). Used slots form one block at the top,
// 101 - count .. 100; list position p (1..100) is slot 101 - p, so the first
// channel added is position 1 and a new one goes to the end of the list.
// The list names places, not contents: moving channels leaves it alone.
#pragma once

#include <cstdint>

#include "image/radio_image.h"

// The slot (1..100) that names channel chan (0..1199), 0 when none; in x10
// or in another image.
int is_in_pmr(int chan);
int is_in_pmr(const radio_image& img, int chan);

// Packs the list (empty slots below the used ones, which keep their order)
// and sets the header to the number of used slots. Returns the highest empty
// slot, 0 when the list is full.
int sort_pmr();

// Adds chan after packing. A full list (no empty slot) stays as it is and
// the result is -1, so that the caller can say the list is full; else 0.
int add_to_pmr(int chan);

// Removes the first slot naming chan (from slot 100 down) and packs the
// list; -1 and nothing changed when chan is not in it.
int delete_from_pmr(int chan);

// Removes chan when it is in the list, else adds it. -1 only when it had to
// be added and the list is full.
int toggle_chan_in_pmr(int chan);

// The text form of list position i (1..100) into pmrstr (at least 8 bytes):
// "**-**" for an empty slot, else bank name, '-', two-digit place ("B5-07").
// A position outside 1..100 gives an empty text.
void get_pmrdata(int i, char* pmrstr);

// Parses a text form into a slot's two bytes: "*..." gives an empty slot,
// as does a place (the number from the fourth character) outside 0..39, a
// bank beyond C9 or a text too short to name a bank.
void make_pmr_data(const char* pmrstr, uint8_t* bank, uint8_t* chan);

// The one rule by which the list operations that put channels somewhere
// (a paste, a merge, a clear) keep the list: the list follows the channel.
// A channel put at a place from a source is listed there when its source
// was listed, and not listed when the source was not; the source keeps its
// own entry. A cleared channel leaves the list. New entries go to the end of
// the list in channel order, while there is room. A bank swap swaps the
// entries of the two banks (swap_pmr_banks).
struct pmr_plan {
    int8_t want[NUM_CHANNELS] = {};   // per channel: 0 as it is, 1 listed, -1 not listed
    void listed(int chan, bool yes) { want[chan] = yes ? 1 : -1; }
};

// Carries out the plan with one packing of the list, and none when it
// changes nothing. Returns the channels that were to be listed but found the
// list full.
int apply_pmr_plan(const pmr_plan& plan);

// The entries naming a place in bank a (0..29) name the same place in bank
// b, and those of b name a; each entry keeps its position. -1 for a bank
// outside 0..29.
int swap_pmr_banks(int a, int b);
