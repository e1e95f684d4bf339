// Reading a channel list in the common CSV format. The header names the
// columns (any order, any letter case, other columns ignored); each row sets
// one channel: Location (placed at [CSVFIRST] + Location, or after the last
// channel in use), Frequency in MHz, Mode, TStep in kHz, Skip and Name. A
// receiver does not transmit: Duplex, Offset, the tone columns and Power are
// ignored, and the rows that set them are counted.
//
// The whole file is checked before anything changes: a single bad row and
// the image stays as it was.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "image/radio_image.h"

enum class csv_place {
    at_location,       // channel [CSVFIRST] + Location
    after_last_used,   // in file order from the channel after the last in use
    from_channel,      // in file order from a given channel (a range replaced)
};

// A row that cannot be imported: its line, the column and value at fault
// (empty when the row as a whole is), and why.
struct csv_problem {
    int line;
    std::string column, value, why;
};

struct csv_channel {
    int chan;
    channel_rec rec;   // the channel as the row sets it
};

struct common_csv_check {
    std::vector<csv_channel> channels;   // the good rows, in file order
    std::vector<csv_problem> problems;   // the bad ones, in file order
    int set = 0;                         // distinct channels the rows set
    int ignored = 0;                     // rows with duplex or tone settings
    int first = -1, last = -1;           // lowest and highest channel set
};

// Checks text, a whole file in this format, against x10 without changing
// it. 0 when every row can be imported, -1 when out.problems lists some.
// from is the first channel for csv_place::from_channel.
int check_common_csv(std::string_view text, csv_place place, common_csv_check& out, int from = 0);

// The channels the check set and that are in use in x10 now.
int in_use_among(const common_csv_check& checked);

// Stores the checked channels into x10.
void apply_common_csv(const common_csv_check& checked);

// One problem as one line of text: line 7, Frequency "abc": not a
// frequency in MHz.
std::string problem_text(const csv_problem& p);
