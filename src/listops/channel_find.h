// Finding channels: a query is a frequency ("145.5": a channel within half
// its step, or 10 Hz, of it matches), a range of frequencies ("144-146", MHz,
// both ends included) or a text (the label contains it, letter case
// ignored). Only channels in use match. A query of digits, points, a hyphen
// and blanks is a frequency or a range; anything else is a text, and so is
// a query in double quotes ("\"10-4\"").
#pragma once

#include <cstddef>
#include <cstdint>

#include "image/radio_image.h"

enum class find_kind : uint8_t { frequency, range, text };

struct find_query {
    find_kind kind = find_kind::text;
    uint32_t low = 0, high = 0;          // 10 Hz units; a frequency has low == high
    char text[LABEL_SIZE + 1] = {};      // a text, upper-cased; longer ones match nothing
    bool too_long = false;               // the text has more than 8 characters
    char typed[64] = {};                 // the query as typed, trimmed, for messages
};

// Reads typed into q: 0, or -1 with the reason in error ("Nothing to find:
// ...", "146-144: ..."), q then unchanged.
int parse_find_query(const char* typed, find_query& q, char* error, size_t size);

bool channel_matches(const channel_rec& c, const find_query& q);

// The matches of q in x10, in channel order, into out (room for 1,200);
// their count.
int find_all(const find_query& q, int* out);

// The first match after channel after (-1: from A0:00), going on from A0:00
// after C9:39.
struct find_result {
    int chan = -1;         // -1: no channel matches
    bool wrapped = false;  // found at or before after: the search went past C9:39
    int index = 0;         // 1-based place among all matches
    int count = 0;         // all matches
};
find_result find_next(const find_query& q, int after);
