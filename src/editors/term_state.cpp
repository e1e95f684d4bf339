/*
 * Turns the cursor's place into a channel number, redraws that channel's row and pads its label in
 * the image.
 */
#include "editors/term_state.h"

#include <cstring>

#include "editors/channel_screen.h"
#include "image/radio_image.h"
#include "base/text_pad.h"

int current_channel(const term_state& t)
{
    return t.bookmark + ch_offset + t.y_index;
}

void redraw_row(const term_state& t)
{
    display_channel(current_channel(t), t.y_index);
}

void pad_channel_label(int chan)
{
    char* label = x10.channel[chan].label;
    // A label with no zero byte already fills its field.
    if (strnlen(label, LABEL_SIZE) == LABEL_SIZE)
        return;
    pad(label, LABEL_SIZE);
}
