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

// The lines cut into rows of at most width characters; a continuation row
// is indented, so that each line's start shows.
std::vector<std::string> rows_of(const std::vector<std::string>& lines, size_t width)
{
    std::vector<std::string> rows;
    for (const std::string& line : lines) {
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
            at += n;
            first = false;
        } while (at < line.size());
    }
    return rows;
}

}  // namespace

void show_line_list(int window, const std::string& title, const std::vector<std::string>& lines)
{
    open_window(window);
    const window_frame& f = frame[num_onscreen];
    const int width = f.endx - f.startx - 1;
    const int shown = f.endy - f.starty - 1 - FIRST_ROW;
    const std::vector<std::string> rows = rows_of(lines, size_t(width - 2));
    const int count = int(rows.size());
    const int last_top = std::max(0, count - shown);
    help_bottom(1, KEYS_HELP);
    w_xy(0, 0);
    w_c_puts(title.c_str());
    int top = 0, drawn = -1;
    for (;;) {
        if (top != drawn) {
            for (int r = 0; r < shown; r++) {
                w_xy(0, FIRST_ROW + r);
                w_cleol();
                if (top + r < count)
                    w_puts_xy(1, FIRST_ROW + r, rows[size_t(top + r)].c_str());
            }
            drawn = top;
        }
        const key_press k = next_key();
        if (!k.scan) {
            if (k.is_char(KEY_ESC) || k.is_char(KEY_ENTER))
                break;
            continue;
        }
        switch (k.code) {
        case pc_scan::UP: top = std::max(0, top - 1); break;
        case pc_scan::DOWN: top = std::min(last_top, top + 1); break;
        case pc_scan::PAGEUP: top = std::max(0, top - shown); break;
        case pc_scan::PAGEDN: top = std::min(last_top, top + shown); break;
        case pc_scan::HOME: top = 0; break;
        case pc_scan::END: top = last_top; break;
        case pc_scan::F1:
        case pc_scan::ALT_K: message_window(WIN_RESULT, KEYS_HELP, "ENTER also leaves."); break;
        default: break;
        }
    }
    close_window();
}
