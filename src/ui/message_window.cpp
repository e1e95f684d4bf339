/*
 * Shows text in a window until a key is pressed, and fits names to a given width. Both window
 * functions open their window, write, wait in io_prompt and close. Sizes are read from the current
 * frame, so they fit a window only once it is open.
 */
#include "ui/message_window.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "base/text_wrap.h"
#include "ui/info.h"
#include "winlib/windows.h"
#include "winlib/wtext.h"

void message_window(int window, const char* line1, const char* line2)
{
    open_window(window);
    w_xy(0, 1);
    w_c_puts(line1);
    if (line2) {
        w_xy(0, 2);
        w_c_puts(line2);
    }
    io_prompt("");
    close_window();
}

void text_window(int window, const std::string& text)
{
    open_window(window);
    const window_frame& f = frame[num_onscreen];
    // With starty 5 and endy 12 this is 5 rows, 0 to 4; further lines are dropped.
    const int rows = f.endy - f.starty - 2;   // the last interior row is the prompt's
    const std::vector<std::string> lines = wrap_words(text, size_t(window_room() - 2));
    for (int r = 0; r < rows && r < int(lines.size()); r++) {
        w_xy(0, r);
        w_c_puts(lines[size_t(r)].c_str());
    }
    io_prompt("");
    close_window();
}

int window_room()
{
    const window_frame& f = frame[num_onscreen];
    return f.endx - f.startx - 1;
}

void fit_name(char* out, size_t out_size, const char* prefix, const char* name, const char* suffix,
              int room)
{
    const int fixed = static_cast<int>(std::strlen(prefix) + std::strlen(suffix));
    const int name_room = room - fixed;
    const int len = static_cast<int>(std::strlen(name));
    // With room 20, a 5-character prefix and a 3-character suffix, name_room is 12: a 15-character
    // name becomes three dots and its last 9 characters.
    if (len <= name_room || name_room < 4)
        std::snprintf(out, out_size, "%s%s%s", prefix, name, suffix);
    else
        std::snprintf(out, out_size, "%s...%s%s", prefix, name + len - (name_room - 3), suffix);
}
