/*
 * Writes channel ranges to files in the format a key chooses, and imports a list by what its text
 * turns out to hold. An import asks for the name, reads the text, tells its kind and hands it on
 * as a foreign list, a list with named columns or rir10's own lines. A list with named columns is
 * checked as a whole before the image is touched; questions about channels in use come next, then
 * the change and its message. The message functions share import_name, so it is set before the
 * text is handled.
 */
#include "editors/csv_dialogs.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "base/file_errors.h"
#include "base/settings.h"
#include "editors/channel_screen.h"
#include "editors/csv_questions.h"
#include "editors/list_import_dialog.h"
#include "image/channel_use.h"
#include "image/codecs.h"
#include "listops/channel_placing.h"
#include "listops/range_edits.h"
#include "report/common_csv.h"
#include "report/common_csv_export.h"
#include "report/common_csv_import.h"
#include "report/csv_export.h"
#include "report/csv_import.h"
#include "report/csv_input.h"
#include "report/foreign_export.h"
#include "report/foreign_list.h"
#include "ui/info.h"
#include "ui/message_window.h"
#include "winlib/screen.h"
#include "winlib/wdefs.h"
#include "winlib/windows.h"
#include "winlib/wtext.h"

namespace {

constexpr int PROBLEM_ROWS = 14;   // rows 2..15 of the problem window

// The list being imported, by the name the user gave (IMPORT.CSV unless
// another was typed), for the messages.
std::string import_name = IMPORT_FILE;

// Text for the screen: code page 437 shows UTF-8 and control bytes as other
// glyphs, so bytes outside printable ASCII become '?'; cut to room.
std::string screen_text(const std::string& s, size_t room)
{
    std::string out;
    // Works byte by byte, so a UTF-8 character of two bytes shows as two '?'. Bytes from 0x80 up
    // fail one of the two tests whether char is signed or not.
    for (const char c : s)
        out += (c >= ' ' && c < 0x7F) ? c : '?';
    // The dots count towards room: with room 20, a longer text keeps 17 characters. The
    // subtraction is unsigned, so room must be at least 3.
    if (out.size() > room)
        out = out.substr(0, room - 3) + "...";
    return out;
}

}  // namespace

bool is_key(int key, char letter)
{
    // letter has to be the capital: 'Y' matches 'Y' and 'y', while a small letter passed in would
    // not match its capital.
    return key == letter || key == letter + ('a' - 'A');
}

int ask(const char* const* lines, int count, const char* prompt)
{
    open_window(WIN_RESULT);
    for (int i = 0; i < count; i++)
        w_puts_xy(1, i, screen_text(lines[i], size_t(window_room() - 1)).c_str());
    // The window is closed before the key is returned, so callers can open the next window
    // straight away.
    const int key = io_prompt(prompt);
    close_window();
    return key;
}

void show_problems(const char* file, const std::vector<csv_problem>& problems)
{
    open_window(WIN_CSV_PROBLEMS);
    const int room = window_room() - 2;
    char line[96];
    const size_t n = problems.size();
    std::snprintf(line, sizeof line, "Nothing was imported: %zu row problem%s in ", n, n == 1 ? "" : "s");
    w_xy(0, 0);
    // The file name is joined on outside the fixed buffer, so its length is limited by the
    // window's width alone.
    w_c_puts(screen_text(line + std::string(file) + ".", size_t(room)).c_str());
    // Fourteen problems fill the rows. With 15, 13 are shown and the last row says "... and 2
    // more".
    const size_t shown = n <= PROBLEM_ROWS ? n : PROBLEM_ROWS - 1;
    for (size_t i = 0; i < shown; i++)
        w_puts_xy(1, 2 + int(i), screen_text(list_problem_text(problems[i]), size_t(room)).c_str());
    if (shown < n) {
        std::snprintf(line, sizeof line, "... and %zu more (rir10 --import lists them all).", n - shown);
        w_puts_xy(1, 2 + int(shown), line);
    }
    w_xy(0, 16);
    w_c_puts("Mend the rows and import again.");
    io_prompt("");
    close_window();
}

namespace {

void show_summary(const common_csv_check& check)
{
    char first[8], last[8], line1[64], line2[64];
    // Tested first because first and last are turned into channel names below, which makes sense
    // only when a channel was set.
    if (check.set == 0) {
        message_window(WIN_RESULT, (import_name + " holds no channels.").c_str(), nullptr);
        return;
    }
    channel_name(first, check.first);
    channel_name(last, check.last);
    std::snprintf(line1, sizeof line1, "%d channel%s set, %s - %s.", check.set, check.set == 1 ? "" : "s", first,
                  last);
    std::snprintf(line2, sizeof line2, "Duplex and tones of %d row%s ignored.", check.ignored,
                  check.ignored == 1 ? "" : "s");
    message_window(WIN_RESULT, line1, check.ignored ? line2 : nullptr);
}

// "0040 - 0079" for a range, as the sort limits show it.
std::string range_text(int first, int last)
{
    char t[16];
    std::snprintf(t, sizeof t, "%04d - %04d", first, last);
    return t;
}

std::string channel_text(int chan)
{
    char t[8];
    channel_name(t, chan);
    return t;
}

std::string count_text(int n, const char* one, const char* many)
{
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

// L: each row at its Location. When that overwrites channels in use, or
// leaves channels in use between the list's first and last channel that
// the list does not name, it says how many first; R then empties those
// others, so that the range holds the list alone.
void import_at_locations(const common_csv_check& check)
{
    const int overwritten = in_use_among(check);
    // The channels in use over the whole span, less those the list names. If the list sets 10, 12
    // and 15 while 10, 11 and 12 are in use, 2 are overwritten and 1 other lies between them. An
    // empty list has no span to count.
    const int others = check.set == 0 ? 0 : channels_in_use(check.first, check.last) - overwritten;
    bool replace = false;
    if (overwritten > 0 || others > 0) {
        const std::string span = channel_text(check.first) + " - " + channel_text(check.last);
        const std::string line1 = "The list sets " + count_text(check.set, "channel", "channels") + ", " + span + ",";
        const std::string line2 = std::to_string(overwritten) + " of them in use; " +
                                  count_text(others, "other", "others") + " in use between them.";
        const std::string line3 = "Y: overwrite them, keep the other channels";
        const std::string line4 = "R: replace " + span + ", the others emptied";
        const char* const lines[] = {line1.c_str(), line2.c_str(), line3.c_str(), line4.c_str()};
        // R is offered only when there are others to empty. Without them an R typed anyway counts
        // as a refusal, like any key but Y, and nothing is imported.
        const int key = ask(lines, 4, others > 0 ? "Press Y, R or ESC" : "Press Y or ESC");
        if (is_key(key, 'R') && others > 0)
            replace = true;
        else if (!is_key(key, 'Y'))
            return;
    }
    // Runs after the answer and before the list is applied. Channels the list names are skipped,
    // since apply_common_csv sets them next; free channels are left alone too.
    if (replace) {
        bool named[NUM_CHANNELS] = {};
        for (const csv_channel& c : check.channels)
            named[c.chan] = true;
        for (int chan = check.first; chan <= check.last; chan++)
            if (!named[chan] && channel_in_use(x10.channel[chan]))
                clear_range(chan, chan);
    }
    apply_common_csv(check);
    show_summary(check);
}

// R: the list in file order from the first channel of the sort limits on,
// the rest of them emptied; asks first when that loses channels in use.
void import_replacing(const std::string& text, int first, int last)
{
    common_csv_check check;
    if (check_common_csv(text, csv_place::from_channel, check, first) != 0) {
        show_problems(import_name.c_str(), check.problems);
        return;
    }
    std::vector<channel_rec> recs;
    // Just the records are kept, in file order; where each one goes is decided by the range, not
    // by its Location.
    for (const csv_channel& c : check.channels)
        recs.push_back(c.rec);
    const channel_place where{place_how::replace_range, {first, last}};
    placing plan;
    const std::string range = range_text(first, last);
    // The plan is made before anything is placed, so a list too long for the range ends here: 50
    // channels do not fit 0040 - 0079, which has 40.
    if (plan_channels(x10, int(recs.size()), where, plan) != 0) {
        const std::string line = "The list has " + count_text(int(recs.size()), "channel", "channels") + "; " +
                                 range + " holds " + std::to_string(plan.room) + ".";
        message_window(WIN_ERROR, line.c_str(), "Nothing was imported; widen the sort limits.");
        return;
    }
    // The question is put only when channels in use would be lost; a range of free channels is
    // filled without asking.
    if (plan.in_use() > 0) {
        const std::string line1 = "The list's " + count_text(int(recs.size()), "channel replaces", "channels replace") +
                                  " " + range + ":";
        const std::string line2 = count_text(plan.overwritten, "channel", "channels") + " in use replaced, " +
                                  std::to_string(plan.emptied) + " more emptied.";
        const char* const lines[] = {line1.c_str(), line2.c_str()};
        if (!is_key(ask(lines, 2, "Replace them? (Y/N)"), 'Y'))
            return;
    }
    // The plan the user was asked about is the one carried out, so the counts in the question and
    // the change agree.
    place_channels(recs.data(), nullptr, int(recs.size()), where, &plan);
    // More channels written than the list has records means that the rest of the range was
    // emptied, and the message then says so.
    const std::string line1 = count_text(int(recs.size()), "channel", "channels") + " set, " + range +
                              (plan.written.count() > int(recs.size()) ? ", the rest emptied." : ".");
    message_window(WIN_RESULT, line1.c_str(), nullptr);
}

// IMPORT.CSV with a header naming its columns: where the channels go, the
// whole file checked, then all of it applied or the bad rows shown.
void import_channel_list(const std::string& text)
{
    char first[8], line2[64], line3[64];
    channel_name(first, csvfirst);
    // first is copied into line2 here because the same buffer is used again for the A line below.
    std::snprintf(line2, sizeof line2, "L: each at its Location, Location 0 at %s", first);
    const int after = first_after_last_used(x10);
    // NUM_CHANNELS as the result means that no channel is left after the last one in use, and it
    // must not reach channel_name as a number.
    if (after < NUM_CHANNELS) {
        channel_name(first, after);
        std::snprintf(line3, sizeof line3, "A: from %s on, after the last channel in use", first);
    } else {
        std::snprintf(line3, sizeof line3, "A: (no channel is free after C9:39)");
    }
    // Copied once, so the range shown in the question is the range tested and filled afterwards.
    const int low = sort_top, high = sort_bottom;
    const std::string line4 = "R: in place of the sort limits " + range_text(low, high);
    const std::string line1 = import_name + " is a channel list with named columns.";
    const char* const lines[] = {line1.c_str(), line2, line3, line4.c_str()};
    const int key = ask(lines, 4, "Press L, A, R or ESC");
    // R is dealt with before the other answers because import_replacing makes its own check of the
    // text, with places counted from the first channel of the range. Limits that are reversed or
    // no channels are refused before that.
    if (is_key(key, 'R')) {
        if (low > high || !valid_channel(low) || !valid_channel(high)) {
            message_window(WIN_ERROR, ("The sort limits " + range_text(low, high) + " are no range.").c_str(),
                           "Set the top (ALT-T) above the bottom (ALT-B).");
            return;
        }
        import_replacing(text, low, high);
        return;
    }
    csv_place place;
    // ENTER counts as L; any key other than L, ENTER, R and A leaves without importing.
    if (is_key(key, 'L') || key == KEY_ENTER)
        place = csv_place::at_location;
    else if (is_key(key, 'A'))
        place = csv_place::after_last_used;
    else
        return;

    common_csv_check check;
    if (check_common_csv(text, place, check) != 0) {
        show_problems(import_name.c_str(), check.problems);
        return;
    }
    // Rows at their Locations can hit channels in use, so that way asks first. The other way
    // starts after the last channel in use and can be applied at once.
    if (place == csv_place::at_location) {
        import_at_locations(check);
        return;
    }
    apply_common_csv(check);
    show_summary(check);
}

// Tells how writing an export went; `result` is the writer's 0 or -1, shown
// the file's name as the messages name it.
void tell_export(int result, int lowchan, int highchan, const char* shown = "EXPORT.CSV")
{
    // The reason comes from errno, so this has to be called directly after the writer, as the
    // callers do by passing its result straight in.
    if (result != 0) {
        message_window(WIN_ERROR, ("Can't open " + std::string(shown) + ".").c_str(), file_error_text(errno));
        return;
    }
    char line[80];
    std::snprintf(line, sizeof line, "Channels %04d - %04d exported to %s", lowchan, highchan, shown);
    message_window(WIN_RESULT, line, nullptr);
}

}  // namespace

void export_csv_file(int lowchan, int highchan)
{
    tell_export(write_export_file(EXPORT_FILE, lowchan, highchan), lowchan, highchan);
}

void export_csv_dialog(int lowchan, int highchan)
{
    char line1[64];
    std::snprintf(line1, sizeof line1, "Export channels %04d - %04d to EXPORT.CSV as", lowchan, highchan);
    const char* const lines[] = {line1, "R: rir10's own lines (ENTER)", "C: a channel list, header and 21 columns",
                                 "G, S: SDR bookmarks, SDR lists (own files)"};
    // Each format has its own writer; R and C write the same file, so one export replaces the
    // other, while G and S name theirs in the message.
    const int key = ask(lines, 4, "Press R, C, G, S or ESC");
    if (is_key(key, 'R') || key == KEY_ENTER)
        export_csv_file(lowchan, highchan);
    else if (is_key(key, 'C'))
        tell_export(write_common_export_file(EXPORT_FILE, lowchan, highchan), lowchan, highchan);
    else if (is_key(key, 'G'))
        tell_export(write_bookmarks_file(BOOKMARKS_EXPORT_FILE, lowchan, highchan), lowchan, highchan,
                    BOOKMARKS_EXPORT_FILE);
    else if (is_key(key, 'S'))
        tell_export(write_freq_manager_file(LISTS_EXPORT_FILE, lowchan, highchan), lowchan, highchan,
                    LISTS_EXPORT_FILE);
}

void import_csv_file(int cursor)
{
    char name[FSPC_SIZE];
    if (ask_import_name(name, sizeof name) != 0)
        return;
    import_name = name;
    std::string text;
    // Cleared so that an old ENOENT cannot pass for a missing file. The message's first line is
    // built before the read, which keeps that work from coming between the failure and the look at
    // errno.
    errno = 0;
    const std::string cant_open = "Can't open " + import_name + ".";
    if (read_csv_input(name, text) != 0) {
        // A missing file is the first try: say where the list has to go.
        const bool fixed = std::strcmp(name, IMPORT_FILE) == 0;
        message_window(WIN_ERROR, cant_open.c_str(),
                       errno != ENOENT ? file_error_text(errno)
                       : fixed         ? "No such file here: copy the CSV list in as IMPORT.CSV."
                                       : "No such file here.");
        return;
    }
    const list_kind kind = tell_list_kind(text);
    if (kind == list_kind::unknown) {
        text_window(WIN_ERROR, "Can't tell what " + import_name +
                                   " holds: not a CSV channel list, bookmark file, frequency manager list or "
                                   "schedule. Nothing was imported.");
        return;
    }
    // Foreign lists are the one kind that needs the cursor, as a possible place to start.
    if (kind != list_kind::common_csv && kind != list_kind::rir10_csv) {
        import_foreign_list(name, text, kind, cursor);
        return;
    }
    if (kind == list_kind::common_csv) {
        import_channel_list(text);
        return;
    }
    // What remains is rir10's own format, which is imported without a question about places or
    // channels in use.
    csv_import_counts counts;
    if (import_csv_text(text, &counts) != 0) {
        message_window(WIN_ERROR, cant_open.c_str(), file_error_text(errno));
        return;
    }
    // The import can succeed and still store nothing, for instance when no line was usable; the
    // counts then explain it instead of a message of success.
    if (counts.stored == 0) {
        text_window(WIN_RESULT, nothing_imported_text(name, counts, "C"));
        return;
    }
    message_window(WIN_RESULT, (import_name + " imported successfully.").c_str(), nullptr);
}
