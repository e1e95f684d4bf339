/*
 * Scans an image's channels by their in-use flag; a range whose first lies above last counts as 0.
 */
#include "image/channel_use.h"

int channels_in_use(const radio_image& img, int first, int last)
{
    int n = 0;
    for (int chan = first < 0 ? 0 : first; chan <= last && chan < NUM_CHANNELS; chan++)
        n += channel_in_use(img.channel[chan]);
    return n;
}

int first_after_last_used(const radio_image& img)
{
    // Going down, the first hit is the highest channel in use.
    for (int chan = NUM_CHANNELS - 1; chan >= 0; chan--)
        if (channel_in_use(img.channel[chan]))
            return chan + 1;
    return 0;
}
