/*
 * Puts a notice on screen and holds it until a key is pressed. After install_notice_window has
 * run, notice_window is the registered handler.
 */
#include "ui/notice_window.h"

#include "base/notice.h"
#include "base/text_wrap.h"
#include "ui/info.h"
#include "winlib/wdefs.h"
#include "winlib/windows.h"
#include "winlib/wtext.h"

#include <string>
#include <vector>

void notice_window(const char* text)
{
    open_window(WIN_ERROR);
    const window_frame& f = frame[num_onscreen];
    const size_t width = size_t(f.endx - f.startx - 4);   // a blank either side
    const int last_row = f.endy - f.starty - 3;          // the row above the prompt
    const std::vector<std::string> lines = wrap_words(text, width);
    // Row 1 takes lines[0]. With starty 8 and endy 14, rows 1 to 3 are used and a fourth line is
    // dropped.
    for (int row = 1; row <= last_row && size_t(row) <= lines.size(); row++) {
        w_xy(0, row);
        w_c_puts(lines[size_t(row) - 1].c_str());
    }
    io_prompt("");
    close_window();
}

void install_notice_window()
{
    set_notice_handler(notice_window);
}
