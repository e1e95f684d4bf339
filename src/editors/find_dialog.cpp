/*
 * Reads a query in a window, parses it and moves the cursor to the next matching channel. The last
 * query that parsed stays in file-level state, so a repeated search needs no dialog and starts
 * from wherever the cursor now stands. A cancelled or unreadable query leaves that state as it
 * was.
 */
#include "editors/find_dialog.h"

#include "editors/channel_screen.h"
#include "editors/cursor_moves.h"
#include "listops/channel_find.h"
#include "ui/info.h"
#include "ui/message_window.h"
#include "winlib/wdefs.h"
#include "winlib/windows.h"
#include "winlib/wtext.h"

#include <cstdio>
#include <string>

namespace {

constexpr int QUERY_MAX = 60;     // characters typed
constexpr int QUERY_FIELD = 54;
constexpr const char* FIND_HELP = "145.5, 144-146 or a text; ENTER finds, ESC leaves.";

find_query last;
bool searched = false;

// The typed query, or false when the user left with ESC.
bool ask_query(char* typed)
{
    open_window(WIN_FIND);
    w_puts_xy(2, 1, "Find a frequency (145.5), a range (144-146) or a text:");
    setwcolor(2);
    w_xy(2, 3);
    w_puts(std::string(size_t(QUERY_FIELD), ' ').c_str());
    w_xy(2, 3);
    help_bottom(1, FIND_HELP);
    // Only a negative result counts as leaving; a length of 0 still goes on to the parser.
    const int n = w_getns(typed, QUERY_MAX, QUERY_FIELD, true);
    setwcolor(0);
    close_window();
    return n >= 0;
}

void go_to_next(term_state& t)
{
    const find_result r = find_next(last, current_channel(t));
    if (r.chan < 0) {
        char line[128];
        // Opened just to measure its room, because the line has to be fitted before message_window
        // gets it.
        open_window(WIN_RESULT);
        const int room = window_room();
        close_window();
        fit_name(line, sizeof line, "No channel matches ", last.typed, ".", room);
        message_window(WIN_RESULT, line, nullptr);
        return;
    }
    go_to_channel(t, r.chan);
    char note[56];
    if (r.wrapped)
        std::snprintf(note, sizeof note, "match %d of %d, from A0:00 again after C9:39", r.index, r.count);
    else
        std::snprintf(note, sizeof note, "match %d of %d", r.index, r.count);
    show_status_note(note);
}

}  // namespace

void find_channel(term_state& t)
{
    char typed[QUERY_MAX + 1] = {};
    if (!ask_query(typed))
        return;
    // Parsed into a local, so that a failed parse cannot disturb the query find_again repeats.
    find_query q;
    char error[160];
    if (parse_find_query(typed, q, error, sizeof error) != 0) {
        text_window(WIN_ERROR, std::string(error) + " Nothing was searched for.");
        return;
    }
    last = q;
    searched = true;
    go_to_next(t);
}

void find_again(term_state& t)
{
    if (!searched) {
        message_window(WIN_RESULT, "No search yet: CTRL-F finds a channel,", "then CTRL-G finds its next match.");
        return;
    }
    go_to_next(t);
}

void forget_search()
{
    searched = false;
    last = find_query{};
}
