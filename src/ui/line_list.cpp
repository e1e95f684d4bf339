#include "ui/line_list.h"

#include "ui/message_window.h"
#include "platform/pc_keys.h"
#include "ui/info.h"
#include "winlib/screen.h"
#include "winlib/windows.h"
#include "winlib/wtext.h"

#include <algorithm>

namespace {

constexpr int FIRST_ROW = 2;    // below the title and a blank row
constexpr const char* KEYS_HELP = "Up/Down, PageUp/PageDn, Home/End to scroll; ESC to leave.";
constexpr const char* PICK_HELP = "Up/Down, PageUp/PageDn, Home/End to choose; ENTER to go there.";

// The lines cut into rows of at most width characters; a continuation row
// is indented, so that each line's start shows. line_of gets each row's
// line.
std::vector<std::string> rows_of(const std::vector<std::string>& lines, size_t width, std::vector<int>& line_of)
{
    std::vector<std::string> rows;
    for (size_t i = 0; i < lines.size(); i++) {
        const std::string& line = lines[i];
        size_t at = 0;
        bool first = true;
        do {
            const size_t room = first ? width : width - 4;
            size_t n = std::min(room, line.size() - at);
            // Break at the last blank that fits, where there is one.
            if (at + n < line.size()) {
                const size_t blank = line.rfind(' ', at + n);
                if (blank != std::string::npos && blank > at)
                    n = blank - at + 1;
            }
            rows.push_back((first ? "" : "    ") + line.substr(at, n));
            line_of.push_back(int(i));
            at += n;
            first = false;
        } while (at < line.size());
    }
    return rows;
}

// The list's loop. With pick, a bar marks a row, the keys move it (the list
// scrolling along) and ENTER gives its line; else the keys scroll and ENTER
// leaves as ESC does, giving -1.
// With act, the bar is shown, a character key the list does not use goes
// to act, and ENTER leaves as ESC does.
int run_line_list(int window, const std::string& title, const std::vector<std::string>& lines, bool pick,
                  const char* act_help = nullptr, const std::function<bool(int, int)>* act = nullptr)
{
    open_window(window);
    const window_frame& f = frame[num_onscreen];
    const int width = f.endx - f.startx - 1;
    const int shown = f.endy - f.starty - 1 - FIRST_ROW;
    std::vector<int> line_of;
    std::vector<std::string> rows = rows_of(lines, size_t(width - 2), line_of);
    int count = int(rows.size());
    int last_top = std::max(0, count - shown);
    const char* keys_help = act ? act_help : pick ? PICK_HELP : KEYS_HELP;
    help_bottom(1, keys_help);
    w_xy(0, 0);
    w_c_puts(title.c_str());
    int top = 0, drawn = -1, bar = 0, drawn_bar = -1, result = -1;
    for (;;) {
        if (top != drawn || bar != drawn_bar) {
            for (int r = 0; r < shown; r++) {
                const int row = top + r;
                const bool marked = pick && row < count && line_of[size_t(row)] == line_of[size_t(bar)];
                setwcolor(marked ? 2 : 0);
                w_xy(0, FIRST_ROW + r);
                w_cleol();
                if (row < count) {
                    if (marked)
                        w_puts_xy(0, FIRST_ROW + r, std::string(size_t(width), ' ').c_str());
                    w_puts_xy(1, FIRST_ROW + r, rows[size_t(row)].c_str());
                }
            }
            setwcolor(0);
            drawn = top;
            drawn_bar = bar;
        }
        const key_press k = next_key();
        if (!k.scan) {
            if (act && count > 0 && !k.is_char(KEY_ENTER) && !k.is_char(KEY_ESC) &&
                (*act)(line_of[size_t(bar)], k.code)) {
                // A line may take more rows now: the bar stays on its line.
                const int line = line_of[size_t(bar)];
                line_of.clear();
                rows = rows_of(lines, size_t(width - 2), line_of);
                count = int(rows.size());
                last_top = std::max(0, count - shown);
                bar = int(std::find(line_of.begin(), line_of.end(), line) - line_of.begin());
                if (bar >= top + shown)
                    top = std::min(last_top, bar - shown + 1);
                drawn = -1;
                continue;
            }
            if (k.is_char(KEY_ENTER) && pick && !act && count > 0) {
                result = line_of[size_t(bar)];
                break;
            }
            if (k.is_char(KEY_ESC) || k.is_char(KEY_ENTER))
                break;
            continue;
        }
        int step = 0;
        switch (k.code) {
        case pc_scan::UP: step = -1; break;
        case pc_scan::DOWN: step = 1; break;
        case pc_scan::PAGEUP: step = -shown; break;
        case pc_scan::PAGEDN: step = shown; break;
        case pc_scan::HOME: step = -count; break;
        case pc_scan::END: step = count; break;
        case pc_scan::F1:
        case pc_scan::ALT_K:
            message_window(WIN_RESULT, keys_help, pick && !act ? "ESC leaves without a choice." : "ENTER also leaves.");
            break;
        default: break;
        }
        if (step == 0)
            continue;
        if (!pick) {
            top = std::clamp(top + step, 0, last_top);
            continue;
        }
        bar = std::clamp(bar + step, 0, std::max(0, count - 1));
        if (bar < top)
            top = bar;
        else if (bar >= top + shown)
            top = std::min(last_top, bar - shown + 1);
    }
    close_window();
    return result;
}

}  // namespace

void show_line_list(int window, const std::string& title, const std::vector<std::string>& lines)
{
    run_line_list(window, title, lines, false);
}

int pick_from_line_list(int window, const std::string& title, const std::vector<std::string>& lines)
{
    return run_line_list(window, title, lines, true);
}

void act_on_line_list(int window, const std::string& title, std::vector<std::string>& lines, const char* help,
                      const std::function<bool(int line, int key)>& act)
{
    run_line_list(window, title, lines, true, help, &act);
}
