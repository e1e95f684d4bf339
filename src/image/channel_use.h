// Which channels are in use: the in-use flag bit of their flags byte.
#pragma once

#include "image/radio_image.h"

inline bool channel_in_use(const channel_rec& c)
{
    return (c.flags & FLAG_INUSE) != 0;
}

// Channels in use among first..last of img (both included, clipped to
// 0..1199).
int channels_in_use(const radio_image& img, int first, int last);

// The channel after the last one in use: 0 when none is in use,
// NUM_CHANNELS when C9:39 is.
int first_after_last_used(const radio_image& img);
