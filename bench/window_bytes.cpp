// What the window library costs on a terminal: the bytes the cell writer
// sends for the first full screen (the main window), for one window opened
// over it and for closing it again, and for one changed cell. UTF-8 glyphs,
// 16 colours, as on an xterm; the output goes to memory.
//
//   bench_window_bytes
#include <cstdio>
#include <string>

#include "editors/channel_screen.h"
#include "winlib/screen_setup.h"
#include "platform/glyph_set.h"
#include "platform/screen_writer.h"
#include "winlib/screen.h"
#include "winlib/wdefs.h"
#include "winlib/windows.h"
#include "winlib/wtext.h"

namespace {

glyph_set glyphs = glyph_set::utf8();
screen_writer writer(glyphs, colour_caps{true, true}, writer_strings{});

size_t present()
{
    std::string out;
    writer.frame(vid_mem, maxdispy + 1, false, 0, 0, out);
    return out.size();
}

}  // namespace

int main()
{
    set_channel_screen_lines(0);
    set_video_mode();
    present();                   // the cleared screen the program starts from

    open_window(WIN_MAIN25);
    status_top_attrib();
    status_top(1, "FILE   EDIT   RADIO", 62);
    std::printf("main window, first full screen: %zu bytes\n", present());

    open_window(WIN_ERROR);
    w_xy(0, 1);
    w_c_puts("Can't open save file.");
    std::printf("message window opened over it:  %zu bytes\n", present());
    close_window();
    std::printf("message window closed:          %zu bytes\n", present());

    w_putchar_xy(10, 5, 'X');
    std::printf("one changed cell:               %zu bytes\n", present());
    std::printf("nothing changed:                %zu bytes\n", present());
    return 0;
}
