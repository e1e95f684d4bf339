#include "editors/transfer_dialogs.h"

#include "editors/compare_dialog.h"

#include "base/digit_groups.h"
#include "base/text_wrap.h"
#include "clone/session.h"
#include "editors/channel_screen.h"
#include "platform/clock.h"
#include "ui/info.h"
#include "winlib/screen_setup.h"
#include "winlib/screen.h"
#include "winlib/wdefs.h"
#include "winlib/windows.h"
#include "winlib/wtext.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// Where the radio status shows: under the channel table, in 25 or 50 lines.
int status_x()
{
    return 40;
}

int status_y()
{
    return maxdispy - 4;
}

}  // namespace

const char* const reset_instruction_lines[RESET_INSTRUCTION_LINES] = {
    "Power off your DJ-X10 after the display shows:",
    "                CLONE",
    "                  CMD ERR",
    "Initialization will occur when the DJ-X10 is turned on.",
};

const char* not_found_title(not_found_reason why)
{
    return why == not_found_reason::no_echo_cable ? "The cable gives no echo." : "DJ-X10 not found.";
}

std::string not_found_advice(not_found_reason why, const std::string& device)
{
    switch (why) {
    case not_found_reason::no_echo:
        return "Nothing came back on " + device +
               ", not even the echo of the start packets: check that the cable is plugged into this port and into "
               "the clone socket.";
    case not_found_reason::echo_missing:
        return "Bytes came back on " + device + ", but not the echo of what was sent: check the cable.";
    case not_found_reason::no_echo_cable:
        return "The receiver answers on " + device +
               ", but the cable gives back nothing of what is sent, and the transfers need that echo: use a clone "
               "cable made for the DJ-X10.";
    default:
        return "The start packets came back on " + device +
               " (the cable's echo), but the receiver did not answer: is it switched on and in clone mode?";
    }
}

namespace {

constexpr int WIN_CONFIRM = 8;
constexpr int WIN_STAND_BY = 9;
constexpr int WIN_RESET = 4;
constexpr int MESSAGE_WIDTH = 56;   // interior of the message window less margins
constexpr int MESSAGE_ROWS = 3;     // rows of text; a title goes above them
const char* const CONTINUE_PROMPT = "Press any key to continue";

struct text_line {
    int x, y;
    const char* text;
    bool centred;   // centred on line y (x ignored)
};

void write_lines(const text_line* lines, int n)
{
    for (int i = 0; i < n; i++) {
        const text_line& l = lines[i];
        if (l.centred) {
            w_xy(0, l.y);
            w_c_puts(l.text);
        } else {
            w_puts_xy(l.x, l.y, l.text);
        }
    }
}

// A message in the message window that waits for a key. While a transfer
// runs it goes above the transfer notice, whose slot is the one above the
// lowered current slot. first, when given, is centred on line 0 and text
// follows it.
void show_message(bool above_notice, const char* first, const std::string& text)
{
    std::vector<std::string> rows = wrap_words(text, MESSAGE_WIDTH);
    const int top = first ? 1 : 0;
    if (int(rows.size()) > MESSAGE_ROWS)
        rows.resize(size_t(MESSAGE_ROWS));
    std::vector<text_line> lines;
    if (first)
        lines.push_back({2, 0, first, true});
    for (size_t r = 0; r < rows.size(); r++)
        lines.push_back({2, top + int(r), rows[r].c_str(), true});
    // A key typed during the transfer would close it unread.
    discard_typed_keys();
    num_onscreen += above_notice;
    open_window(WIN_ERROR);
    write_lines(lines.data(), int(lines.size()));
    io_prompt(CONTINUE_PROMPT);
    close_window();
    num_onscreen -= above_notice;
}

}  // namespace

bool window_clone_ui::confirm_transfer(const clone_transfer& t)
{
    forget_outcome();
    char line1[64];
    const char* line2;
    if (!t.area) {
        std::snprintf(line1, sizeof line1, "%s",
                      t.writing ? "This will WRITE the contents of the computer into the"
                                : "This will READ the contents of the DJ-X10 into the");
        line2 = t.writing ? "DJ-X10." : "computer.";
    } else {
        std::snprintf(line1, sizeof line1, t.writing ? "This will WRITE the %s of the computer"
                                                     : "This will READ the %s of the DJ-X10",
                      t.area);
        line2 = t.writing ? "into the DJ-X10." : "into the computer.";
    }
    const text_line ask[] = {
        {2, 1, line1, false},
        {2, 2, line2, false},
        {2, 4, "Make sure your interface cable is connected before", false},
        {2, 5, "you continue.", false},
    };
    open_window(WIN_CONFIRM);
    write_lines(ask, 4);
    if (t.blank_image) {
        setwcolor(2);
        w_puts_xy(2, 3, "The image is EMPTY: every byte of it is zero.");
        setwcolor(0);
    }
    int key = io_prompt("Do you want to do this? (Y/N)");
    if (t.blank_image && (key == 'Y' || key == 'y')) {
        // Asked again, in words that leave no doubt.
        const text_line erase[] = {
            {2, 1, "*** THE COMPUTER'S IMAGE IS EMPTY ***", true},
            {2, 3, "Read the DJ-X10 or load a data file first.", false},
            {2, 4, "Writing it erases the channels, the bandplan and the", false},
            {2, 5, "settings of the DJ-X10.", false},
        };
        w_cls();
        write_lines(erase, 4);
        key = io_prompt("Write the empty image anyway? (Y/N)");
    }
    close_window();
    return key == 'Y' || key == 'y';
}

// While the notice is up, the slot is lowered so that the progress lands on
// the main screen beneath it.
void window_clone_ui::stand_by(const clone_transfer* t)
{
    if (t) {
        const text_line note = {2, 2,
                                t->writing ? "Data is being written to the DJ-X10." : "Data is being read from the DJ-X10.",
                                false};
        open_window(WIN_STAND_BY);
        write_lines(&note, 1);
        num_onscreen--;
        notice_up_ = true;
    } else {
        num_onscreen++;
        close_window();
        notice_up_ = false;
    }
}

std::string progress_note(const clone_progress& p, long long left, int room)
{
    if (p.total <= 0)
        return "";
    const std::string percent = std::to_string(progress_percent(p));
    const std::string time = left >= 0 ? minutes_seconds(left) : "";
    std::string note = "  " + percent + " %";
    if (!time.empty())
        note += "  " + time + " left";
    if (int(note.size()) <= room)
        return note;
    // Fewer words, then the time without "left", then the share alone.
    const std::string shorter[] = {" " + percent + "% " + time + " left", " " + percent + "% " + time,
                                   " " + percent + "%"};
    for (const std::string& s : shorter)
        if (int(s.size()) <= room && (!time.empty() || &s == &shorter[2]))
            return s;
    return "";
}

namespace {

// The status line is drawn at most this often, whatever the records' pace.
constexpr long long PROGRESS_INTERVAL_US = 100000;

// How the session that ran ended, in a few words for the status line;
// empty when everything went through.
std::string session_outcome()
{
    if (session.line_lost)
        return "The line was lost.";
    if (!session.stopped_at.empty())
        return "The transfer was stopped.";
    if (session.receiver_lost)
        return "The receiver stopped answering.";
    const int failed = session_failures();
    if (failed == 0)
        return "";
    return with_commas(failed) + (failed == 1 ? " record was not " : " records were not ") +
           (session.writing ? "written." : "read.");
}

}  // namespace

// The main screen is the current window while a transfer runs (stand_by
// lowered the slot), so the text lands on its status line.
void window_clone_ui::progress(const clone_progress& p)
{
    const long long now = monotonic_us();
    progress_step(clock_, p, now);
    ran_ = true;
    if (!p.section_start && p.done < p.total && now - last_draw_us_ < PROGRESS_INTERVAL_US)
        return;
    last_draw_us_ = now;
    if (p.section_start) {
        setwcolor(0);
        w_xy(status_x(), status_y());
        w_cleol();
        setwcolor(2);
    }
    w_puts_xy(status_x(), status_y(), p.text);
    const window_frame& w = frame[num_onscreen];
    const int room = w.endx - w.startx - 1 - status_x() - int(std::strlen(p.text));
    const std::string note = progress_note(p, progress_left(clock_, p, now), room);
    setwcolor(0);
    w_puts(note.c_str());
    w_cleol();
    setwcolor(2);
}

// Said on the status line, where the transfer's progress follows; the idle
// status line keeps it afterwards (show_interface_status).
void window_clone_ui::cable_found(const std::string&, const std::string& status)
{
    progress({status.c_str(), 0, 0, true});
}

void window_clone_ui::transfer_done(bool image_changed)
{
    // Keys typed while it ran are not meant for the channel screen (a Space
    // would clear the channel under the cursor).
    discard_typed_keys();
    show_interface_status();
    // The status line says how the transfer ended, not the record it
    // showed last; the message window said it in full.
    const std::string outcome = !outcome_.empty() ? outcome_ : ran_ ? session_outcome() : std::string();
    if (!outcome.empty()) {
        setwcolor(2);
        w_puts("  ");
        w_puts(outcome.c_str());
        setwcolor(0);
    }
    forget_outcome();
    if (image_changed) {
        setup_screen();
        show_banner();
    }
}

void window_clone_ui::radio_not_found(not_found_reason why, const std::string& device)
{
    outcome_ = not_found_title(why);
    show_message(notice_up_, not_found_title(why), not_found_advice(why, device));
}

void window_clone_ui::message(const std::string& text)
{
    show_message(notice_up_, nullptr, text);
}

void window_clone_ui::verified(const readback& rb)
{
    discard_typed_keys();
    num_onscreen += notice_up_;
    show_readback(rb);
    num_onscreen -= notice_up_;
}

void window_clone_ui::write_done(int records)
{
    const std::string text = records == 0 ? std::string("No record had changed: nothing was written.")
                                          : with_commas(records) + (records == 1 ? " record" : " records") +
                                                " written to the DJ-X10.";
    discard_typed_keys();
    // The session is over: the status line no longer names the last record
    // sent (or read back) while the count is read.
    show_interface_status();
    num_onscreen += notice_up_;
    open_window(WIN_RESULT);
    w_xy(0, 1);
    w_c_puts(text.c_str());
    io_prompt("");
    close_window();
    num_onscreen -= notice_up_;
}

bool window_clone_ui::confirm_factory_reset()
{
    forget_outcome();
    const text_line warn[] = {
        {2, 1, "*** WARNING ***", true},
        {2, 3, "THIS WILL PERFORM A FULL RESET ON YOUR DJ-X10.", false},
        {2, 4, "THIS RESET GOES BEYOND A KEYPAD SYSTEM/ALL OR HARDWARE", false},
        {2, 5, "PUSHBUTTON RESET. THE UNIT WILL BE FACTORY RESET 100%.", false},
        {2, 8, "ARE YOU SURE YOU WANT TO DO THIS? (Y/N)", false},
    };
    open_window(WIN_RESET);
    write_lines(warn, 5);
    const int key = waitforkb();
    close_window();
    return std::toupper(key & 0xFF) == 'Y';
}

void window_clone_ui::reset_instructions()
{
    const text_line text[] = {
        {2, 1, reset_instruction_lines[0], false},
        {2, 3, reset_instruction_lines[1], false},
        {2, 4, reset_instruction_lines[2], false},
        {2, 6, reset_instruction_lines[3], false},
    };
    open_window(WIN_RESET);
    write_lines(text, 4);
    io_prompt("");
    close_window();
}

void window_clone_ui::beep()
{
    ::beep();
}

void install_transfer_dialogs()
{
    static window_clone_ui ui;
    set_clone_ui(&ui);
}
