/*
 * Finds the bandplan entry for a frequency by searching x10.bandplan from the top down, and fills
 * a channel with the frequency and, if wanted, that entry's mode and step.
 */
#include "image/bandplan_lookup.h"

#include "image/freq.h"
#include "image/radio_image.h"

int16_t get_autobandplan(uint32_t vfofreq)
{
    for (int i = NUM_BANDPLAN - 1; i >= 0; i--)
        if (vfofreq >= get_long_freq(x10.bandplan[i].lowfreq))
            return static_cast<int16_t>(i);
    return NO_BANDPLAN;
}

int16_t set_channel_freq(channel_rec& ch, uint32_t f, bool take_band)
{
    ch.flags = static_cast<uint8_t>((ch.flags | FLAG_INUSE) & ~FLAG_BIT1);
    insert_freq(ch.freq, f);
    const int16_t band = take_band ? get_autobandplan(f) : NO_BANDPLAN;
    // Without a band the channel's old mode and step stay.
    if (band != NO_BANDPLAN) {
        ch.mode = x10.bandplan[band].mode;
        ch.step = x10.bandplan[band].step;
    }
    return band;
}

bool band_unused(const bandplan_rec& b)
{
    return get_long_freq(b.lowfreq) == BAND_UNUSED;
}
