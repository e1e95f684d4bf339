/*
 * Copies channels or one whole section from a second data file into the image being edited.
 * merge_from_file reads that file, ask_what collects the wish as plain text, and the parsed text
 * leads to merge_section_from or merge_channels_from. Both put their questions first, then change
 * the image and name the undo step. Until those questions are answered the image is untouched, so
 * leaving or refusing earlier needs no clean-up.
 */
#include "editors/merge_dialog.h"

#include "base/settings.h"
#include "editors/channel_screen.h"
#include "editors/compare_dialog.h"
#include "editors/loss_question.h"
#include "editors/undo.h"
#include "image/bank_names.h"
#include "image/radio_image.h"
#include "listops/channel_placing.h"
#include "listops/channel_range.h"
#include "listops/image_merge.h"
#include "ui/info.h"
#include "ui/message_window.h"
#include "winlib/wdefs.h"
#include "winlib/windows.h"
#include "winlib/wtext.h"

#include <cstdio>
#include <string>

namespace {

constexpr int WIN_WARNING = 8;
constexpr int FIELD = 24;   // room for "B3:00-B3:19" and a section's name

// A field typed on row y at column x; false when the user left with ESC.
bool type_field(int x, int y, char* typed, int size)
{
    setwcolor(2);
    w_puts_xy(x, y, std::string(size_t(size - 1), ' ').c_str());
    w_xy(x, y);
    // size counts the closing zero, so a size of 24 takes 23 characters, the same number that was
    // blanked. ENTER on an empty field still returns true, which is how a target is left out.
    const int n = w_getns(typed, size - 1, size - 1, true);
    setwcolor(0);
    return n >= 0;
}

// What to take from the file: a range or a section, and the first channel
// of the target. false when the user left.
bool ask_what(const char* name, std::string& what, std::string& target)
{
    open_window(WIN_MERGE);
    char line[128];
    fit_name(line, sizeof line, "From ", name, " take", window_room() - 4);
    w_puts_xy(2, 0, line);
    w_puts_xy(2, 1, "channels (B3, B3-B5, B3:00-B3:19, 0120-0199) or a section");
    w_puts_xy(2, 2, "(BANDPLAN PMS SYSTEM PRIORITY VFO BANNER PMR LINKS):");
    help_bottom(1, "ENTER takes what is typed; ESC leaves, nothing merged.");
    char typed[FIELD + 1] = {};
    if (!type_field(2, 3, typed, FIELD)) {
        close_window();
        return false;
    }
    what = typed;
    range_or_section r;
    std::string why;
    // Parsed here only to decide whether to ask for a target: a section has none, and text that
    // does not parse goes back as typed, for merge_from_file to parse again and report.
    if (parse_range_or_section(what, r, why) == 0 && r.section == image_section::none) {
        w_puts_xy(2, 5, "to channel (ENTER: the same place):");
        char to[FIELD + 1] = {};
        if (!type_field(38, 5, to, 12)) {
            close_window();
            return false;
        }
        target = to;
    }
    close_window();
    return true;
}

void refuse(const std::string& why)
{
    text_window(WIN_MERGE, why + " Nothing was merged.");
}

std::string name_of(int chan)
{
    char t[8];
    channel_name(t, chan);
    return t;
}

void merge_section_from(const char* name, image_section s, const radio_image& from)
{
    const std::string question = std::string("Replace the ") + section_word(s) + " section with that of " + name +
                                 "? (Y/N)";
    open_window(WIN_WARNING);
    w_puts_xy(2, 2, question.substr(0, size_t(window_room() - 4)).c_str());
    const int key = io_prompt(" ");
    close_window();
    // Any key but Y leaves before the image is touched.
    if (key != 'y' && key != 'Y')
        return;
    merge_section(from, s);
    const std::string step = std::string("merge of ") + section_word(s) + " from " + name;
    undo_name_step(step.c_str());
    show_status_note((std::string(section_word(s)) + " merged from " + name).c_str());
}

// Up to two questions stand before the copy: one when the range runs past the last channel, one
// about channels in use at the target. Either can end the merge with nothing changed.
void merge_channels_from(const char* name, const channel_range& src, int to, const radio_image& from)
{
    placing plan;
    plan_channels(x10, src.count(), {place_how::at_channel, {to, to}}, plan);
    channel_range take = src;
    if (plan.left_out > 0) {
        const std::string q = std::to_string(src.count()) + " channels from " + name_of(to) +
                              " run past C9:39: " + std::to_string(plan.room) + " fit. Copy those " +
                              std::to_string(plan.room) + "? (Y/N)";
        open_window(WIN_WARNING);
        w_puts_xy(2, 2, q.substr(0, size_t(window_room() - 4)).c_str());
        const int key = io_prompt(" ");
        close_window();
        if (key != 'y' && key != 'Y')
            return;
        // The front of the range is kept: B3:00-B3:19 sent to C9:30 finds room for ten, so
        // B3:00-B3:09 is taken.
        take.last = src.first + plan.room - 1;
    }
    // Asked after the cut, so that the question covers just the target channels that will be
    // written.
    if (!channel_loss_ok(to, to + take.count() - 1, channel_loss::overwritten, "Merge"))
        return;
    int no_room = 0;
    const int n = merge_channels(from, take, to, &no_room);
    // The span follows the count merge_channels returns, so the undo step and the status note name
    // what was really copied.
    const std::string span = name_of(to) + " - " + name_of(to + n - 1);
    const std::string step = "merge into " + span + " from " + name;
    undo_name_step(step.c_str());
    // The merge stands even so; the message only tells that the PMR list had no place for these
    // channels.
    if (no_room > 0) {
        const std::string line = std::to_string(no_room) + " merged channel" + (no_room == 1 ? " is" : "s are") +
                                 " not in the PMR list: it is full.";
        message_window(WIN_RESULT, line.c_str(), nullptr);
    }
    show_status_note((std::to_string(n) + " channels merged into " + span).c_str());
}

}  // namespace

void merge_from_file()
{
    char name[FSPC_SIZE];
    // Static storage keeps a whole radio image off the stack; each call reads a file into it
    // before using it.
    static radio_image from;
    if (read_other_data_file(name, sizeof name, from, "Nothing was merged.") != 0)
        return;
    std::string what, target;
    if (!ask_what(name, what, target))
        return;
    range_or_section r;
    std::string why;
    if (parse_range_or_section(what, r, why) != 0) {
        refuse("The range " + why + ": " + range_forms(true) + ".");
        return;
    }
    if (r.section != image_section::none) {
        merge_section_from(name, r.section, from);
        return;
    }
    // A target left empty or typed as blanks keeps the range's own first channel, so the channels
    // land where they were in the other file.
    int to = r.channels.first;
    if (target.find_first_not_of(' ') != std::string::npos && parse_channel(target, to, why) != 0) {
        refuse("The target " + why + ": it is one channel, by name (B3:00) or by number (0120).");
        return;
    }
    merge_channels_from(name, r.channels, to, from);
}
