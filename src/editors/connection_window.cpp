#include "editors/connection_window.h"

#include "base/settings.h"
#include "clone/pace_probe.h"
#include "clone/probe.h"
#include "editors/channel_screen.h"
#include "ui/info.h"
#include "winlib/screen.h"
#include "winlib/wdefs.h"
#include "winlib/windows.h"
#include "winlib/wtext.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int TEXT_X = 1;
constexpr int TEXT_WIDTH = 74;
constexpr int INDENT = 10;         // under the text after the line's label
constexpr int TEXT_ROWS = 12;      // above the prompt's row

// text broken at blanks into rows of TEXT_WIDTH, the rows after the first
// indented under the text that follows the label. A word too long to leave
// the row half filled (a device's by-id name) is broken where the row ends,
// so that it costs no row of its own.
std::vector<std::string> wrapped(const std::string& text)
{
    std::vector<std::string> rows;
    std::string rest = text;
    while (!rest.empty()) {
        const bool first = rows.empty();
        const int width = first ? TEXT_WIDTH : TEXT_WIDTH - INDENT;
        size_t cut = rest.size();
        if (cut > size_t(width)) {
            cut = rest.rfind(' ', size_t(width));
            if (cut == std::string::npos || cut < size_t(width) / 2)
                cut = size_t(width);
        }
        rows.push_back((first ? "" : std::string(size_t(INDENT), ' ')) + rest.substr(0, cut));
        rest.erase(0, cut);
        while (!rest.empty() && rest[0] == ' ')
            rest.erase(0, 1);
    }
    return rows;
}

// The second page: the pace test and its advice, in the same window.
void show_pace()
{
    w_cls();
    w_puts_xy(TEXT_X, 1, "Finding the receiver's pace: VFO A read again and again, nothing written ...");
    const pace_report p = probe_pace();
    discard_typed_keys();
    w_cls();
    int y = 0;
    for (size_t i = 0; i < p.lines.size() && y < TEXT_ROWS; i++) {
        const bool verdict = i + 1 == p.lines.size();
        if (verdict) {
            y++;
            setwcolor(p.ok ? 1 : 2);
        }
        for (const std::string& row : wrapped(p.lines[i]))
            if (y < TEXT_ROWS)
                w_puts_xy(TEXT_X, y++, row.c_str());
    }
    setwcolor(0);
    io_prompt("");
}

}  // namespace

void test_connection()
{
    open_window(WIN_PROBE);
    char text[64];
    std::snprintf(text, sizeof text, "Testing the receiver on COM%d: one read, nothing written ...", portnum + 1);
    w_puts_xy(TEXT_X, 1, text);
    const probe_report r = probe_receiver();
    // Keys typed while the test ran must not close its result unread.
    discard_typed_keys();
    w_cls();
    // The verdict, after a blank row, always shows: where the rows run
    // out, the lines above it lose their last rows.
    std::vector<std::string> rows;
    for (size_t i = 0; i + 1 < r.lines.size(); i++)
        for (std::string& row : wrapped(r.lines[i]))
            rows.push_back(row);
    const std::vector<std::string> verdict = wrapped(r.lines.back());
    const size_t room = size_t(TEXT_ROWS) - verdict.size() - 1;
    if (rows.size() > room)
        rows.resize(room);
    int y = 0;
    for (const std::string& row : rows)
        w_puts_xy(TEXT_X, y++, row.c_str());
    y++;
    setwcolor(r.ok ? 1 : 2);
    for (const std::string& row : verdict)
        w_puts_xy(TEXT_X, y++, row.c_str());
    setwcolor(0);
    if (r.ok) {
        w_puts_xy(TEXT_X, TEXT_ROWS, "P finds the receiver's pace (about 100 reads, nothing written).");
        const int key = io_prompt("");
        if (key == 'p' || key == 'P')
            show_pace();
    } else {
        io_prompt("");
    }
    close_window();
    show_interface_status();
}
