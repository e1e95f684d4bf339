// A small channel image for the list operations: a few channels in use in
// banks A0, A1 and C9, one not in use, an empty PMR list; and what changed
// between two images, channel by channel.
#pragma once

#include "image/codecs.h"
#include "image/radio_image.h"
#include "listops/pmr_list.h"

#include <cstring>
#include <set>

inline void put_channel(int n, uint32_t freq, uint8_t mode, uint8_t step, const char* label,
                        uint8_t flags = FLAG_INUSE)
{
    channel_rec& c = x10.channel[n];
    insert_freq(c.freq, freq);
    c.mode = mode;
    c.step = step;
    c.flags = flags;
    c.padding = static_cast<uint8_t>(n);
    std::memset(c.label, 0, LABEL_SIZE);
    std::memcpy(c.label, label, strnlen(label, LABEL_SIZE));
}

inline void list_fixture()
{
    std::memset(&x10, 0, sizeof x10);
    std::memset(x10.pmrdata, 0xFF, sizeof x10.pmrdata);
    x10.pmrdata[0].bank[0] = x10.pmrdata[0].bank[1] = 0;
    put_channel(0, 14550000, 2, 9, "Rpt GB3");            // A0:00 145.5, 12.5 kHz
    put_channel(1, 14500000, 2, 9, "CALL");               // A0:01 145.0
    put_channel(5, 44600625, 2, 6, "PMR 1");              // A0:05 446.00625, 6.25 kHz
    put_channel(7, 14600000, 2, 0, "146 exact");          // A0:07 146.0, automatic step
    put_channel(9, 14550600, 1, 0, "near");               // A0:09 145.506: 10 Hz rule only
    put_channel(12, 14550000, 2, 9, "unused", 0);         // A0:12 not in use
    put_channel(40, 11810000, 1, 12, "tower");            // A1:00 118.1, 25 kHz
    put_channel(41, 14550000, 2, 9, "rpt dup");           // A1:01 145.5 again
    put_channel(1199, 14400000, 2, 9, "LAST");            // C9:39 144.0
}

// The channels whose 16 bytes differ between a and b.
inline std::set<int> changed_channels(const radio_image& a, const radio_image& b)
{
    std::set<int> out;
    for (int c = 0; c < NUM_CHANNELS; c++)
        if (std::memcmp(&a.channel[c], &b.channel[c], sizeof(channel_rec)) != 0)
            out.insert(c);
    return out;
}
