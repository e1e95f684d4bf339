/*
 * Brings a foreign list into the channel table in steps and leaves the table alone until the last
 * of them. import_foreign_list asks the hour for a schedule, parses the text, asks for a place,
 * plans the placing against x10 and shows what it would cost; place_channels runs only after Y.
 * ESC, a refused answer, a failed read or a list that does not fit returns before that point. The
 * small text helpers word channels and ranges for the questions and messages.
 */
#include "editors/list_import_dialog.h"

#include <cstdio>
#include <cstring>
#include <ctime>
#include <vector>

#include "base/settings.h"
#include "editors/channel_screen.h"
#include "editors/csv_questions.h"
#include "image/channel_use.h"
#include "image/codecs.h"
#include "listops/channel_placing.h"
#include "report/csv_import.h"
#include "report/schedule_times.h"
#include "ui/help.h"
#include "ui/info.h"
#include "ui/message_window.h"
#include "winlib/screen.h"
#include "winlib/wdefs.h"
#include "winlib/windows.h"
#include "winlib/wtext.h"

namespace {

constexpr int WIN_NAME_PROMPT = 7;   // the data file name prompt's window
constexpr int NAME_FIELD = 30;

std::string channel_text(int chan)
{
    char t[8];
    channel_name(t, chan);
    return t;
}

// count is at least 1: the last channel is first + count - 1, so 5 channels from 40 end at 44. A
// single channel is named once, without the dash.
std::string span_text(int first, int count)
{
    return count == 1 ? channel_text(first) : channel_text(first) + " - " + channel_text(first + count - 1);
}

// Plain channel numbers padded to four digits: 40 and 79 give "0040 - 0079", 11 characters, which
// t holds with its terminator.
std::string range_text(int first, int last)
{
    char t[16];
    std::snprintf(t, sizeof t, "%04d - %04d", first, last);
    return t;
}

std::string channels(int n)
{
    return std::to_string(n) + (n == 1 ? " channel" : " channels");
}

// Where the list goes, as the user answers A, C or R; false on ESC.
bool ask_place(const std::string& head, int cursor, channel_place& where)
{
    // NUM_CHANNELS or more means that no free channel follows the last one in use. A can still be
    // chosen then; whether the list fits is settled by plan_channels in import_foreign_list.
    const int after = first_after_last_used(x10);
    const std::string a = after < NUM_CHANNELS ? "A: from " + channel_text(after) + " on, after the last in use"
                                               : "A: (no channel is free after C9:39)";
    const std::string c = "C: from the cursor, " + channel_text(cursor) + " on";
    const std::string r = "R: in place of the sort limits " + range_text(sort_top, sort_bottom);
    // The pointers borrow from head, a, c and r, so these strings must live until ask returns.
    const char* const lines[] = {head.c_str(), a.c_str(), c.c_str(), r.c_str()};
    help_bottom(1, importplacehelp);
    const int key = ask(lines, 4, "Press A, C, R or ESC");
    if (is_key(key, 'A') || key == KEY_ENTER) {
        where = {place_how::after_last_used, {}};
    } else if (is_key(key, 'C')) {
        where = {place_how::at_channel, {cursor, cursor}};
    } else if (is_key(key, 'R')) {
        // Equal limits pass and make a range of one channel. Crossed limits, or one that is no
        // channel, end the import with where untouched.
        if (sort_top > sort_bottom || !valid_channel(sort_top) || !valid_channel(sort_bottom)) {
            message_window(WIN_ERROR, ("The sort limits " + range_text(sort_top, sort_bottom) + " are no range.").c_str(),
                           "Set the top (ALT-T) above the bottom (ALT-B).");
            return false;
        }
        where = {place_how::replace_range, {sort_top, sort_bottom}};
    } else {
        return false;
    }
    return true;
}

// A line typed into the name prompt's window under question; -1 on ESC.
int ask_line(const char* question, const char* help, char* typed, int size, int field)
{
    open_window(WIN_NAME_PROMPT);
    w_puts_xy(2, 1, question);
    setwcolor(2);
    // Blanks in colour 2 paint the entry field; the cursor then goes back to its first cell.
    w_puts_xy(2, 3, std::string(size_t(field), ' ').c_str());
    w_xy(2, 3);
    help_bottom(1, help);
    // A letter beyond ASCII is a code page byte on the screen, which in a
    // file name would be another name than the one shown.
    const int n = w_getns(typed, size - 1, field, true);
    setwcolor(0);
    close_window();
    return n;
}

// A schedule holds thousands of rows: the hour asked keeps what is on the
// air then, today (UTC), as --on does. false on ESC or a time that is none
// (told).
bool ask_hour(list_filters& filters)
{
    char typed[8] = {};
    // The size of 5 admits four characters and keeps one for the terminator.
    if (ask_line("Keep the broadcasts on the air at (UTC, HHMM):", schedulehourhelp, typed, 5, 4) < 0)
        return false;
    // ENTER alone leaves filters.on as it was constructed, and the import goes on.
    if (typed[0] == '\0')
        return true;
    filters.on = parse_hhmm(typed);
    if (filters.on < 0) {
        message_window(WIN_ERROR, "A time is four digits, 0000 to 2359.", "Nothing was imported.");
        return false;
    }
    return true;
}

}  // namespace

int ask_import_name(char* out, size_t size)
{
    char typed[FSPC_SIZE] = {};
    if (ask_line("Import the list in file (ENTER: IMPORT.CSV):", importnamehelp, typed, FSPC_SIZE, NAME_FIELD) < 0)
        return -1;
    std::snprintf(out, size, "%s", typed[0] ? typed : IMPORT_FILE);
    return 0;
}

void import_foreign_list(const char* name, const std::string& text, list_kind kind, int cursor)
{
    list_filters filters;
    filters.today = utc_day_of(std::time(nullptr));
    if (kind == list_kind::schedule && !ask_hour(filters))
        return;
    foreign_list list;
    if (read_foreign_list(text, kind, filters, list) != 0) {
        // A failed read tells one error for the whole text or, when problems were collected, shows
        // those instead.
        if (list.problems.empty())
            text_window(WIN_ERROR, std::string(name) + ": " + list.error + ". Nothing was imported.");
        else
            show_problems(name, list.problems);
        return;
    }
    const int count = int(list.channels.size());
    channel_place where;
    if (!ask_place(std::string(name) + " is a " + list_kind_name(kind) + " of " + channels(count) + ".", cursor,
                   where))
        return;
    placing plan;
    // A list that does not fit is refused whole, not cut: 50 channels for a range that holds 40
    // end here, with both numbers told.
    if (plan_channels(x10, count, where, plan) != 0) {
        const std::string room = where.how == place_how::replace_range
                                     ? range_text(where.range.first, where.range.last) + " holds " +
                                           std::to_string(plan.room) + "."
                                     : "up to C9:39 there is room for " + std::to_string(plan.room) + ".";
        message_window(WIN_ERROR, ("The list has " + channels(count) + "; " + room).c_str(),
                       "Nothing was imported.");
        return;
    }
    // What will be set, and what it costs, before anything changes.
    const std::string set = channels(count) + ", " + span_text(plan.written.first, count) +
                            (plan.written.count() > count ? ", the rest of the range emptied." : ".");
    const std::string left = not_taken_text(list);
    const std::string days = list.unknown_days
                                 ? std::to_string(list.unknown_days) + " rows kept with days not understood."
                                 : "";
    const std::string lost = plan.in_use() > 0 ? std::to_string(plan.overwritten) + " in use replaced, " +
                                                     std::to_string(plan.emptied) + " more emptied."
                                               : "No channel in use is replaced.";
    // left and days join only when they have something to say. The vector holds pointers into the
    // strings above, which must outlive the question.
    std::vector<const char*> lines = {set.c_str()};
    if (!left.empty())
        lines.push_back(left.c_str());
    if (!days.empty())
        lines.push_back(days.c_str());
    lines.push_back(lost.c_str());
    // ENTER, which chose A in ask_place, counts as no here.
    if (!is_key(ask(lines.data(), int(lines.size()), "Import them? (Y/N)"), 'Y'))
        return;
    place_channels(list.channels.data(), nullptr, count, where, &plan);
    message_window(WIN_RESULT, (channels(count) + " set, " + span_text(plan.written.first, count) + ".").c_str(),
                   nullptr);
}
