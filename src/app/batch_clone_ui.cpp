#include "app/batch_clone_ui.h"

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
void put_clean(std::FILE* out, const char* s)
{
    for (; *s; s++) {
        const unsigned char c = static_cast<unsigned char>(*s);
        std::fputc(c >= 0x20 && c < 0x7F ? c : '?', out);
    }
}

}  // namespace

batch_clone_ui::batch_clone_ui(std::FILE* out) : out_(out), tty_(isatty(fileno(out)) != 0) {}

void batch_clone_ui::end_line()
{
    if (line_open_) {
        std::fputc('\n', out_);
        line_open_ = false;
    }
}

void batch_clone_ui::say(const char* const* words, int n)
{
    end_line();
    bool any = false;
    for (int i = 0; i < n; i++) {
        const char* t = words[i];
        while (*t == ' ')
            t++;
        if (!*t)
            continue;
        std::fputs(any ? " " : "rir10: ", out_);
        put_clean(out_, t);
        any = true;
    }
    if (any)
        std::fputc('\n', out_);
    std::fflush(out_);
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
    verify_failed = !lines.empty() || rb.unread > 0;
}

void batch_clone_ui::reset_instructions()
{
    say(reset_instruction_lines, RESET_INSTRUCTION_LINES);
}

void batch_clone_ui::progress(const clone_progress& p)
{
    if (!tty_) {
        if (p.section_start) {
            put_clean(out_, p.text);
            std::fputc('\n', out_);
            std::fflush(out_);
        }
        return;
    }
    // The line is redrawn at most 20 times a second, and always at the end.
    const long long now = monotonic_us();
    if (!p.section_start && p.done != p.total && now - last_us_ < 50000)
        return;
    last_us_ = now;
    constexpr int width = 30;
    const int filled = p.total > 0 ? p.done * width / p.total : 0;
    char bar[width + 1];
    for (int i = 0; i < width; i++)
        bar[i] = i < filled ? '#' : '.';
    bar[width] = 0;
    std::fprintf(out_, "\r[%s] %4d/%-4d ", bar, p.done, p.total);
    put_clean(out_, p.text);
    std::fputs("\033[K", out_);
    std::fflush(out_);
    line_open_ = true;
}

void batch_clone_ui::transfer_done(bool)
{
    end_line();
    std::fflush(out_);
}
