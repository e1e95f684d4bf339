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
