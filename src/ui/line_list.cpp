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

// What the list shows: its lines cut into rows for a window of width
// columns and shown rows, the first row shown, and the row of the bar.
struct line_view {
    int width = 0, shown = 0;
    bool pick = false;
    std::vector<int> line_of;
    std::vector<std::string> rows;
    int count = 0, last_top = 0;
    int top = 0, bar = 0;
};

void wrap(line_view& v, const std::vector<std::string>& lines)
{
    v.line_of.clear();
    v.rows = rows_of(lines, size_t(v.width - 2), v.line_of);
    v.count = int(v.rows.size());
    v.last_top = std::max(0, v.count - v.shown);
}

// After act changed the lines: a line may take more rows now, the bar
// stays on its line.
void wrap_again(line_view& v, const std::vector<std::string>& lines)
{
    const int line = v.line_of[size_t(v.bar)];
    wrap(v, lines);
    v.bar = int(std::find(v.line_of.begin(), v.line_of.end(), line) - v.line_of.begin());
    if (v.bar >= v.top + v.shown)
        v.top = std::min(v.last_top, v.bar - v.shown + 1);
}

// The rows from top, the rows of the bar's line marked.
void draw(const line_view& v)
{
    for (int r = 0; r < v.shown; r++) {
        const int row = v.top + r;
        const bool marked = v.pick && row < v.count && v.line_of[size_t(row)] == v.line_of[size_t(v.bar)];
        setwcolor(marked ? 2 : 0);
        w_xy(0, FIRST_ROW + r);
        w_cleol();
        if (row < v.count) {
            if (marked)
                w_puts_xy(0, FIRST_ROW + r, std::string(size_t(v.width), ' ').c_str());
            w_puts_xy(1, FIRST_ROW + r, v.rows[size_t(row)].c_str());
        }
    }
    setwcolor(0);
}

// The rows a scroll key moves by, 0 for another key.
int scroll_step(int scan, const line_view& v)
{
    switch (scan) {
    case pc_scan::UP: return -1;
    case pc_scan::DOWN: return 1;
    case pc_scan::PAGEUP: return -v.shown;
    case pc_scan::PAGEDN: return v.shown;
    case pc_scan::HOME: return -v.count;
    case pc_scan::END: return v.count;
    default: return 0;
    }
}

// Scrolls the list by step rows, or with pick moves the bar and the list
// along to keep it shown.
void move(line_view& v, int step)
{
    if (!v.pick) {
        v.top = std::clamp(v.top + step, 0, v.last_top);
        return;
    }
    v.bar = std::clamp(v.bar + step, 0, std::max(0, v.count - 1));
    if (v.bar < v.top)
        v.top = v.bar;
    else if (v.bar >= v.top + v.shown)
        v.top = std::min(v.last_top, v.bar - v.shown + 1);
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
    line_view v;
    v.width = f.endx - f.startx - 1;
    v.shown = f.endy - f.starty - 1 - FIRST_ROW;
    v.pick = pick;
    wrap(v, lines);
    const char* keys_help = act ? act_help : pick ? PICK_HELP : KEYS_HELP;
    help_bottom(1, keys_help);
    w_xy(0, 0);
    w_c_puts(title.c_str());
    int drawn = -1, drawn_bar = -1, result = -1;
    for (;;) {
        if (v.top != drawn || v.bar != drawn_bar) {
            draw(v);
            drawn = v.top;
            drawn_bar = v.bar;
        }
        const key_press k = next_key();
        if (!k.scan) {
            if (act && v.count > 0 && !k.is_char(KEY_ENTER) && !k.is_char(KEY_ESC) &&
                (*act)(v.line_of[size_t(v.bar)], k.code)) {
                wrap_again(v, lines);
                drawn = -1;
                continue;
            }
            if (k.is_char(KEY_ENTER) && pick && !act && v.count > 0) {
                result = v.line_of[size_t(v.bar)];
                break;
            }
            if (k.is_char(KEY_ESC) || k.is_char(KEY_ENTER))
                break;
            continue;
        }
        if (k.code == pc_scan::F1 || k.code == pc_scan::ALT_K)
            message_window(WIN_RESULT, keys_help, pick && !act ? "ESC leaves without a choice." : "ENTER also leaves.");
        else if (const int step = scroll_step(k.code, v))
            move(v, step);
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
