// The duplicate frequencies of x10 as the DUPLICATES window and
// rir10 --duplicates show them: a line per frequency ("145.5000 MHz in 3
// channels:"), then the report's line of each of its channels.
#pragma once

#include <string>
#include <vector>

struct duplicate_list {
    std::vector<std::string> lines;
    std::vector<int> channel;   // per line: its channel, for a frequency's line the first of them
    int groups = 0;
};

duplicate_list list_duplicates();
