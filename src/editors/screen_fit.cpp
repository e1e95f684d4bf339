#include "editors/screen_fit.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "editors/channel_screen.h"
#include "editors/hot_keys.h"
#include "image/radio_image.h"
#include "platform/console.h"
#include "winlib/screen.h"
#include "winlib/screen_setup.h"

namespace {

bool fell_back = false;   // 25 lines only because 50 did not fit

// ALT-Z's switch, then the view moved back to the channel and column the
// cursor was on (ALT-Z itself starts at A0:00), the cell marked and the
// column's help line, drawn before the switch, on the new bottom line.
void switch_keeping_cursor(term_state& t)
{
    const int chan = current_channel(t);
    const int column = t.x_index;
    uint8_t help_line[ROW_BYTES];
    std::memcpy(help_line, vid_mem + maxdispy * ROW_BYTES, ROW_BYTES);
    switch_screen_lines(t);
    t.bookmark = chan / CHANNELS_PER_BANK * CHANNELS_PER_BANK;
    t.y_index = std::min(chan - t.bookmark, int(ch_winsize) - 1);
    ch_offset = chan - t.bookmark - t.y_index;
    t.x_index = column;
    show_channel_bank(t.bookmark + ch_offset);
    hilite_cell(index_x[t.x_index], t.y_index + 1, index_size[t.x_index]);
    std::memcpy(vid_mem + maxdispy * ROW_BYTES, help_line, ROW_BYTES);
}

}  // namespace

void fit_screen_lines(term_state& t)
{
    console& con = the_console();
    const bool fifty = maxdispy == 49;
    if (fifty)
        fell_back = false;
    if (fifty && !con.can_show(50) && con.can_show(25)) {
        switch_keeping_cursor(t);
        fell_back = true;
        show_status_note("Too few lines for 50: 25-line mode until enlarged.");
    } else if (!fifty && fell_back && con.can_show(50)) {
        switch_keeping_cursor(t);
        show_status_note("50-line mode again.");
    }
}
