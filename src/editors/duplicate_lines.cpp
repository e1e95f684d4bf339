/*
 * Flattens the groups from find_duplicates into two parallel vectors; lines and channel grow
 * together, so one index serves both.
 */
#include "editors/duplicate_lines.h"

#include "listops/duplicates.h"
#include "report/report.h"

#include <cstdio>

duplicate_list list_duplicates()
{
    duplicate_list out;
    for (const duplicate_group& g : find_duplicates()) {
        char head[64];
        // Dividing by 100000 gives MHz: 14550000 prints as 145.5000.
        std::snprintf(head, sizeof head, "%.4f MHz in %zu channels:", g.freq / 100000.0, g.channels.size());
        out.lines.push_back(head);
        out.channel.push_back(g.channels.front());
        for (const int c : g.channels) {
            out.lines.push_back(channel_report_line(c));
            out.channel.push_back(c);
        }
        out.groups++;
    }
    return out;
}
