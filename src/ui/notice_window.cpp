#include "ui/notice_window.h"

#include "base/notice.h"
#include "ui/info.h"
#include "winlib/wdefs.h"
#include "winlib/windows.h"
#include "winlib/wtext.h"

void notice_window(const char* text)
{
    open_window(WIN_ERROR);
    w_xy(0, 1);
    w_c_puts(text);
    io_prompt("");
    close_window();
}

void install_notice_window()
{
    set_notice_handler(notice_window);
}
