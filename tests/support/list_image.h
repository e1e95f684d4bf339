// The image the list tests start from and the channels they put in it.
#pragma once

#include "image/codecs.h"
#include "image/radio_image.h"

#include <cstdint>
#include <cstring>

// Every byte zero, every bandplan entry never matching (FF FF FF FF), so
// that a channel's step comes out automatic.
inline void empty_list_image()
{
    std::memset(&x10, 0, sizeof x10);
    for (bandplan_rec& b : x10.bandplan)
        std::memset(b.lowfreq, 0xFF, 4);
}

// Channel chan in use at f (10 Hz units) with mode, step 12.5 kHz, the
// 8-character label and the extra flags.
inline void set_list_channel(int chan, uint32_t f, uint8_t mode, const char* label8, uint8_t flags = 0)
{
    channel_rec& c = x10.channel[chan];
    insert_freq(c.freq, f);
    c.mode = mode;
    c.step = 9;
    c.flags = uint8_t(FLAG_INUSE | flags);
    std::memcpy(c.label, label8, LABEL_SIZE);
}
