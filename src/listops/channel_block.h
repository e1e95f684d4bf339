// A block of channel records taken out of the image with the PMR list
// membership of each: what the copy (ALT-C) holds and a paste or a merge
// puts back. Records travel field by field (channel_moves.h): each place
// keeps its own padding byte.
#pragma once

#include "image/radio_image.h"

struct channel_block {
    int first = 0;                      // the channel it was taken from
    int count = 0;                      // 0: nothing taken
    channel_rec rec[NUM_CHANNELS];
    bool listed[NUM_CHANNELS];          // the PMR list named that place
};

// Takes channels first..last of x10 into b; -1 and b unchanged for a
// channel outside 0..1199 or first above last.
int take_channel_block(channel_block& b, int first, int last);

// How many of count records put at channel to fit before C9:39 (0 for a
// place outside 0..1199).
int block_room(int to, int count);

// Puts count records (and their PMR membership, listed may be nullptr for
// "none listed") at channels to.. of x10, as many as fit before C9:39, and
// keeps the PMR list by its rule (pmr_list.h). Returns the records put; *no_room (when not nullptr) gets
// the channels that should have been listed but found the list full.
int put_channel_records(int to, const channel_rec* recs, const bool* listed, int count, int* no_room);
