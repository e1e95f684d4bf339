// A list of channel records placed into the image: replacing a range (the
// list from the range's first channel on, in order, the rest of the range
// emptied), from a channel on, or after the last channel in use. A list
// never runs past C9:39, nor past the end of the range it replaces: when
// any record does not fit, nothing is placed. What a placing would replace
// is told before it is done, so that the caller can ask; a caller that
// cuts the list asks for room records.
#pragma once

#include "image/radio_image.h"
#include "listops/channel_range.h"

enum class place_how {
    replace_range,     // range: the channels replaced
    at_channel,        // range.first: the first channel written
    after_last_used,   // from the channel after the last one in use
};

struct channel_place {
    place_how how = place_how::after_last_used;
    channel_range range;
};

// What a placing does, told before it is done.
struct placing {
    channel_range written;   // every channel it changes, the emptied ones too (count() 0: none)
    int overwritten = 0;     // channels in use that records of the list replace
    int emptied = 0;         // channels in use of the range that it empties
    int left_out = 0;        // records that do not fit (past C9:39 or the range's end)
    int room = 0;            // records that fit
    int no_room = 0;         // placed: channels that found the PMR list full

    int in_use() const { return overwritten + emptied; }
};

// What placing count records at where would do to img; img stays as it
// is. 0, or -1 when left_out records do not fit or where names no place.
int plan_channels(const radio_image& img, int count, const channel_place& where, placing& out);

// Places count records into x10 at where, field by field (each channel
// keeps its padding byte), the rest of a replaced range emptied as the
// editor empties a channel. The PMR list follows its rule (pmr_list.h): a
// record is listed when listed says so (nullptr: none is), an emptied
// channel leaves the list.
// 0, or -1 and x10 unchanged when any record does not fit. out, when
// given, receives the plan.
int place_channels(const channel_rec* recs, const bool* listed, int count, const channel_place& where,
                   placing* out = nullptr);
