#include "ui/notice_window.h"

#include "base/notice.h"
#include "ui/info.h"
#include "winlib/wdefs.h"
#include "winlib/windows.h"
#include "winlib/wtext.h"

#include <cstring>
#include <string>

namespace {

// The length of the next line of text at most width long: up to its last
// blank within the width, or cut at the width when a word is longer.
size_t line_length(const char* text, size_t width)
{
    const size_t len = std::strlen(text);
    if (len <= width)
        return len;
    for (size_t i = width; i > 0; i--)
        if (text[i] == ' ')
            return i;
    return width;
}

}  // namespace

void notice_window(const char* text)
{
    open_window(WIN_ERROR);
    const window_frame& f = frame[num_onscreen];
    const size_t width = size_t(f.endx - f.startx - 4);   // a blank either side
    const int last_row = f.endy - f.starty - 3;          // the row above the prompt
    for (int row = 1; row <= last_row && *text; row++) {
        const size_t n = line_length(text, width);
        w_xy(0, row);
        w_c_puts(std::string(text, n).c_str());
        text += n;
        while (*text == ' ')
            text++;
    }
    io_prompt("");
    close_window();
}

void install_notice_window()
{
    set_notice_handler(notice_window);
}
