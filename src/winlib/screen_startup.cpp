// Start-up of the display: the first clear, the control-break handler, the
// mouse reset, the text-mode check and the monochrome palette.
#include "winlib/screen_setup.h"
#include "platform/clock.h"
#include "platform/console.h"
#include "winlib/control_break.h"
#include "winlib/errors.h"
#include "winlib/mouse.h"
#include "winlib/screen.h"
#include "winlib/wdefs.h"
#include "winlib/windows.h"

namespace {

bool substituted = false;

}  // namespace

// The header colour of every definition on a monochrome screen: black on
// light grey, the reverse bar that reads as a title on any grey-scale or
// single-colour display.
const int16_t mono_header = 112;

void mono_substitution()
{
    if (substituted)
        return;
    substituted = true;
    for (int i = 0; window_data[i] != -1; i += WDEF_SIZE) {
        window_data[i + WD_COLOR0] = mono_data[0];
        window_data[i + WD_COLOR1] = mono_data[1];
        window_data[i + WD_COLOR2] = mono_data[2];
        window_data[i + WD_BORDER] = mono_data[3];
        window_data[i + WD_HEADER] = mono_header;
    }
    // On a colour terminal the set would come out in colours (white on
    // black beside green on blue): the console draws it as a monochrome
    // display instead.
    if (console_ready())
        the_console().show_monochrome(true);
}

void initialize()
{
    // The blank screen shown below would be white on black under MONO or
    // LCD, a flash before videoinit draws everything again.
    if ((monoscreen == 1 || lcdscreen == 1) && console_ready())
        the_console().show_monochrome(true);
    for (int i = 0; i < VIDEO_BYTES; i += 2) {
        vid_mem[i] = ' ';
        vid_mem[i + 1] = 7;
    }
    goto_xy(0, 0);
    text_cursor_off();
    set_break_handler(c_break);
    // The pause sleeps without presenting: a blank frame now would only be
    // sent to be drawn over by the first screen.
    the_clock().sleep_until_us(the_clock().now_us() + 10 * 1000);
    mouse = 0;
    mouse_reset();
}

void videoinit()
{
    num_onscreen = 0;
    int mode = video_mode();
    if (mode != 2 && mode != 3 && mode != 7) {
        doerror(7);
        fault_exit(1);
    }
    if (mode == 7 || monoscreen == 1)
        mono_substitution();
    if (mode != 7 && lcdscreen == 1)
        mono_substitution();
}

void quit()
{
    cleanup();
    if (mouse)
        cursor_off();
}
