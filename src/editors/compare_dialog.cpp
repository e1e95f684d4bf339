/*
 * Compares the image x10 with another one, from a data file or from the receiver, and lets records
 * be taken over from it. Both ways build one list of differences, copy its texts into display
 * lines and hand both to show_differences, where index i means the same difference in each.
 * Reading comes first and ends the command when it fails, so a comparison starts from a complete
 * read or from a read back that counts what it missed.
 */
#include "editors/compare_dialog.h"

#include "base/file_errors.h"
#include "base/settings.h"
#include "clone/clone_ui.h"
#include "base/digit_groups.h"
#include "clone/verify.h"
#include "ui/line_list.h"
#include "editors/load_save.h"
#include "editors/undo.h"
#include "listops/image_merge.h"
#include "ui/message_window.h"
#include "image/data_file.h"
#include "image/radio_image.h"
#include "report/image_diff.h"
#include "ui/info.h"
#include "winlib/windows.h"
#include "winlib/wtext.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr int WIN_WARNING = 8;

// "2,426 records", as the other counts of the transfers read.
std::string count_text(int n, const char* one, const char* many)
{
    return with_commas(n) + " " + (n == 1 ? one : many);
}

constexpr const char* TAKE_HELP = "T takes the record, A its section; Up/Down, PageUp/PageDn; ESC leaves.";
constexpr const char* TAKEN = "[taken] ";

// Lines of the differences whose record a take of line i copies too: the
// same record, or with whole every line of its part.
bool same_take(const image_difference& a, const image_difference& b, bool whole)
{
    if (a.part != b.part)
        return false;
    if (whole)
        return true;
    // PMR list, priority, system and banner are taken as one record, so one T marks every
    // difference of that part whatever its index. Elsewhere the index decides: taking channel 5
    // leaves a line for channel 6 unmarked.
    switch (a.part) {
    case diff_part::pmr:
    case diff_part::priority:
    case diff_part::system:
    case diff_part::banner: return true;
    default: return a.index == b.index;
    }
}

const char* part_name(diff_part p)
{
    static const char* const names[] = {"VFOs",       "PMR list", "priority", "system", "channels",
                                        "PMS ranges", "bandplan", "banner",   "link table"};
    // The names stand in the order of diff_part's values, which index the table without a bounds
    // test; a new part needs its name at the same place.
    return names[static_cast<int>(p)];
}

// The differences in the window that scrolls, with the bar: T takes the
// other side's record of the line under it into the image, A every
// difference of its part; the lines taken show so. Each take is an undo
// step. Lines past the differences (what could not be read back) take
// nothing.
void show_differences(const std::string& title, const std::vector<image_difference>& diffs,
                      std::vector<std::string> lines, const radio_image& other, const char* other_name)
{
    // Runs beside diffs, so that a line already marked does not get "[taken] " put before it
    // twice. lines is this function's own copy, and act changes it through its reference.
    std::vector<bool> taken(diffs.size(), false);
    auto act = [&](int line, int key) {
        const bool whole = key == 'a' || key == 'A';
        // With 3 differences, a fourth line about unread records has index 3 and is refused here,
        // before diffs is indexed.
        if ((key != 't' && key != 'T' && !whole) || line >= int(diffs.size()))
            return false;
        const image_difference& d = diffs[size_t(line)];
        if (whole)
            take_part(other, d.part);
        else
            take_record(other, d.part, d.index);
        for (size_t i = 0; i < diffs.size(); i++) {
            if (!taken[i] && same_take(d, diffs[i], whole)) {
                taken[i] = true;
                lines[i] = TAKEN + diffs[i].text;
            }
        }
        // A single take is named by the text before its first ": ", or by the whole text if there
        // is none; a whole part gives "the channels", for example. The undo step is ended after
        // the copy and its label is cut to 47 characters.
        std::string what = whole ? std::string("the ") + part_name(d.part) : d.text.substr(0, d.text.find(": "));
        undo_step_ends(("take of " + what + " from " + other_name).substr(0, 47).c_str());
        return true;
    };
    act_on_line_list(WIN_DIFFERENCES, title, lines, TAKE_HELP, act);
}

}  // namespace

int read_other_data_file(char* name, size_t size, radio_image& other, const char* nothing_done)
{
    if (choose_data_file(name, size) != 0)
        return -1;
    long long length = 0;
    // Cleared so that a failure which sets no errno is not explained by an older error.
    errno = 0;
    char line[128];
    // The window is opened and closed at once just to learn how wide a message may be, since the
    // file name is fitted to that width.
    open_window(WIN_ERROR);
    const int room = window_room();
    close_window();
    if (read_image_file(name, other, &length) != 0) {
        char reason[96];
        std::snprintf(reason, sizeof reason, ": %s.", file_error_text(errno));
        fit_name(line, sizeof line, "", name, reason, room);
        message_window(WIN_ERROR, line, nothing_done);
        return -1;
    }
    // A file can be read without error and still have the wrong length. By then other may have
    // been written to, so callers must not use it after -1.
    if (length != IMAGE_SIZE) {
        char tail[64];
        std::snprintf(tail, sizeof tail, " is %lld bytes long, not 25,656.", length);
        fit_name(line, sizeof line, "", name, tail, room);
        message_window(WIN_ERROR, line, nothing_done);
        return -1;
    }
    return 0;
}

void compare_with_file()
{
    char name[FSPC_SIZE];
    static radio_image other;
    if (read_other_data_file(name, sizeof name, other, "Nothing was compared.") != 0)
        return;
    char line[128];
    open_window(WIN_ERROR);
    const int room = window_room();
    close_window();
    const std::vector<image_difference> diffs = image_difference_list(x10, other, "the computer", name);
    std::vector<std::string> lines;
    for (const image_difference& d : diffs)
        lines.push_back(d.text);
    if (lines.empty()) {
        fit_name(line, sizeof line, "", name, " holds the same as the computer.", room);
        message_window(WIN_RESULT, line, nullptr);
        return;
    }
    // The title is one row: a long name shows its end, as in the messages.
    open_window(WIN_DIFFERENCES);
    const int title_room = window_room();
    close_window();
    // The count and wording are fixed first, and fit_name then fits the file name into what is
    // left of the title row.
    const std::string head = count_text(int(lines.size()), "record differs", "records differ") +
                             " between the computer and ";
    char title[FSPC_SIZE + 64];
    fit_name(title, sizeof title, head.c_str(), name, ":", title_room);
    show_differences(title, diffs, lines, other, name);
}

void show_readback(const readback& rb)
{
    const std::vector<image_difference> diffs = image_difference_list(x10, rb.got, "the computer", "the receiver");
    std::vector<std::string> lines;
    for (const image_difference& d : diffs)
        lines.push_back(d.text);
    // Both tests are needed: with no differences but 3 records unread, the list still opens,
    // titled "0 records differ", instead of claiming that the receiver holds the image.
    if (lines.empty() && rb.unread == 0) {
        const std::string text = count_text(rb.checked, "record", "records") + " read back: the DJ-X10 holds the image.";
        message_window(WIN_RESULT, text.c_str(), nullptr);
        return;
    }
    // The line about unread records goes after the differences, which keeps the indexes of lines
    // and diffs equal. The title counts lines, not all, so this extra line is not counted as a
    // difference.
    std::vector<std::string> all = lines;
    if (rb.unread > 0)
        all.push_back(count_text(rb.unread, "record", "records") + " could not be read back; the first: " +
                      rb.first_unread + ".");
    const std::string title = count_text(int(lines.size()), "record differs", "records differ") +
                              " between the computer and the DJ-X10:";
    show_differences(title, diffs, all, rb.got, "the receiver");
}

void verify_receiver()
{
    open_window(WIN_WARNING);
    w_puts_xy(2, 1, "This will READ the DJ-X10 and compare it with the");
    w_puts_xy(2, 2, "computer. Nothing is changed.");
    connect_text();
    const int key = io_prompt("Do you want to do this? (Y/N)");
    close_window();
    if (key != 'y' && key != 'Y')
        return;
    clone_ui& ui = the_clone_ui();
    const clone_transfer t{false, nullptr};
    static readback rb;
    // The screen is given a pointer to the local t, so it has to be taken back before this
    // function returns, whether or not the session succeeded.
    ui.stand_by(&t);
    const int16_t found = verify_session(rb);
    ui.stand_by(nullptr);
    ui.transfer_done(false);
    if (found == 0)
        show_readback(rb);
}
