/*
 * Reports a clone transfer as plain text on one output stream. Messages become whole prefixed
 * lines, while progress() keeps the timing and either redraws a bar in place on a terminal or
 * prints a line for each new ten percent elsewhere. The bar leaves its line open, so say() and
 * closing_line() end it before writing their own text. closing_line() also clears the transfer's
 * state, ready for the next one.
 */
#include "app/batch_clone_ui.h"

#include "base/digit_groups.h"

#include "clone/verify.h"
#include "editors/transfer_dialogs.h"
#include "image/radio_image.h"
#include "platform/clock.h"
#include "report/image_diff.h"

#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Labels and banners can hold any byte; none reaches the terminal raw.
void append_clean(std::string& line, const char* s)
{
    for (; *s; s++) {
        const unsigned char c = static_cast<unsigned char>(*s);
        line += c >= 0x20 && c < 0x7F ? char(c) : '?';
    }
}

// Standard error is unbuffered: a line handed over in pieces would reach
// the terminal, or a log reading the pipe, one piece per write.
void put_line(std::FILE* out, const std::string& line)
{
    std::fwrite(line.data(), 1, line.size(), out);
    std::fflush(out);
}

// The bar line fits a terminal of 80 columns: one that wraps would not be
// overwritten by the next.
constexpr size_t BAR_LINE_COLUMNS = 79;
constexpr int BAR_WIDTH = 20;
// The bar is drawn at most this often, whatever the records' pace.
constexpr long long BAR_INTERVAL_US = 100000;

}  // namespace

batch_clone_ui::batch_clone_ui(std::FILE* out) : out_(out), tty_(isatty(fileno(out)) != 0) {}

void batch_clone_ui::end_line()
{
    if (line_open_) {
        put_line(out_, "\n");
        line_open_ = false;
    }
}

// Joins the words into one line with a single prefix, dropping leading spaces and empty words: "
// A", "" and "B" give "rir10: A B". When nothing is left no message is printed, though an open bar
// line is still ended.
void batch_clone_ui::say(const char* const* words, int n)
{
    end_line();
    std::string line;
    for (int i = 0; i < n; i++) {
        const char* t = words[i];
        while (*t == ' ')
            t++;
        if (!*t)
            continue;
        line += line.empty() ? "rir10: " : " ";
        append_clean(line, t);
    }
    if (!line.empty())
        put_line(out_, line + "\n");
}

void batch_clone_ui::radio_not_found(not_found_reason why, const std::string& device)
{
    const std::string advice = not_found_advice(why, device);
    const char* const words[] = {not_found_title(why), advice.c_str()};
    say(words, 2);
}

void batch_clone_ui::message(const std::string& text)
{
    const char* const words[] = {text.c_str()};
    say(words, 1);
}

void batch_clone_ui::write_done(int records)
{
    // The records sent were each on a progress line; none at all would
    // leave the run without a word.
    if (records == 0)
        message("No record had changed: nothing was written.");
}

namespace {

// Kept outside the class so that batch_verify_failed() can be asked without the UI object. It
// stays false until verified() runs, and each run overwrites it.
bool verify_failed = false;

}  // namespace

bool batch_verify_failed()
{
    return verify_failed;
}

void batch_clone_ui::verified(const readback& rb)
{
    const std::vector<std::string> lines = image_differences(x10, rb.got, "the file", "the receiver");
    for (const std::string& line : lines) {
        const char* const words[] = {line.c_str()};
        say(words, 1);
    }
    if (rb.unread > 0) {
        const std::string text = std::to_string(rb.unread) + (rb.unread == 1 ? " record" : " records") +
                                 " could not be read back; the first: " + rb.first_unread + ".";
        const char* const words[] = {text.c_str()};
        say(words, 1);
    }
    // An unread record counts as a failure even when the records that did come back show no
    // difference.
    verify_failed = !lines.empty() || rb.unread > 0;
}

void batch_clone_ui::reset_instructions()
{
    say(reset_instruction_lines, RESET_INSTRUCTION_LINES);
}

void batch_clone_ui::progress(const clone_progress& p)
{
    const long long now = monotonic_us();
    if (transfer_start_ == 0)
        transfer_start_ = now;
    // A count that starts over or goes backwards is a new pass, whose ten percent lines must begin
    // again.
    if (p.done <= 1 || p.done < last_.done)
        tenths_ = 0;
    progress_step(clock_, p, now);
    last_ = p;
    // The text is copied and last_ pointed at the copy, because closing_line() draws from last_
    // after this call has returned. A null text becomes empty, as append_clean() reads through its
    // pointer.
    last_text_ = p.text ? p.text : "";
    last_.text = last_text_.c_str();
    if (tty_)
        draw_bar(last_, now);
    else
        tenth_line(last_, now);
}

void batch_clone_ui::draw_bar(const clone_progress& p, long long now)
{
    // Redrawn at a bounded rate, always for a new step and at the end.
    if (!p.section_start && p.done < p.total && now - last_us_ < BAR_INTERVAL_US)
        return;
    last_us_ = now;
    const int percent = progress_percent(p);
    // done numbers the record in hand, so one fewer is finished; a value past total means all are.
    // With done 51 of 200, 50 are finished and 5 of the 20 cells are filled.
    const int finished = p.done > p.total ? p.total : p.done - 1;
    const int filled = p.total > 0 && finished > 0 ? finished * BAR_WIDTH / p.total : 0;
    std::string line = "[";
    line.append(size_t(filled), '#');
    line.append(size_t(BAR_WIDTH - filled), '.');
    line += "] ";
    line += with_commas(finished < 0 ? 0 : finished) + "/" + with_commas(p.total) + "  " +
            std::to_string(percent) + " %  " + minutes_seconds(progress_elapsed(clock_, now));
    const long long left = progress_left(clock_, p, now);
    if (left >= 0 && p.done <= p.total)
        line += "  " + minutes_seconds(left) + " left";
    line += "  ";
    append_clean(line, p.text);
    if (line.size() > BAR_LINE_COLUMNS)
        line.resize(BAR_LINE_COLUMNS);
    // The carriage return goes back over the old bar and the escape sequence erases what a longer
    // one left behind. Both are added after the cut to width, as they take no columns.
    put_line(out_, "\r" + line + "\033[K");
    line_open_ = true;
}

void batch_clone_ui::tenth_line(const clone_progress& p, long long now)
{
    // Rounded down to a whole ten: 37 percent prints as 30. A jump from 20 to 50 gives one line,
    // not three.
    const int tenths = progress_percent(p) / 10;
    if (tenths <= tenths_)
        return;
    tenths_ = tenths;
    std::string line = std::to_string(tenths * 10) + " %  " + with_commas(p.done > p.total ? p.total : p.done - 1) +
                       "/" + with_commas(p.total) + " records  " + minutes_seconds(progress_elapsed(clock_, now)) +
                       " elapsed";
    const long long left = progress_left(clock_, p, now);
    if (left >= 0 && p.done <= p.total)
        line += "  " + minutes_seconds(left) + " left";
    put_line(out_, line + "\n");
}

void batch_clone_ui::transfer_done(bool)
{
    end_line();
}

void batch_clone_ui::closing_line(const std::string& text, const std::string& tail)
{
    const long long now = monotonic_us();
    // The last record handled: the bar (or the 10 % lines) shows it done.
    if (last_.total > 0 && last_.done == last_.total) {
        // One past total is how the drawing functions recognise that the last record is finished
        // too. A transfer that stopped earlier keeps its last true count.
        clone_progress over = last_;
        over.done = last_.total + 1;
        over.section_start = true;
        if (tty_)
            draw_bar(over, now);
        else
            tenth_line(over, now);
    }
    end_line();
    // The start time survives transfer_done(), so passes made before this call are all counted.
    // Without any progress the time is zero.
    const long long spent = transfer_start_ == 0 ? 0 : (now - transfer_start_) / 1000000;
    put_line(out_, text + " in " + minutes_seconds(spent) + tail + "\n");
    transfer_start_ = 0;
    last_ = clone_progress{};
    clock_ = progress_time{};
    tenths_ = 0;
}

void batch_closing_line(const std::string& text, const std::string& tail)
{
    // With another kind of clone UI in place the cast gives null and nothing is printed.
    if (auto* ui = dynamic_cast<batch_clone_ui*>(&the_clone_ui()))
        ui->closing_line(text, tail);
}
