#include "image/radio_image.h"

radio_image x10;

uint8_t delta_vfo, delta_pmr, delta_prio, delta_system, delta_chan,
    delta_pms, delta_bandplan, delta_banner, delta_linktable;

namespace {

bool filled = false;

bool any_change_flag()
{
    return delta_vfo | delta_pmr | delta_prio | delta_system | delta_chan | delta_pms | delta_bandplan |
           delta_banner | delta_linktable;
}

}  // namespace

void init_deltavalues(int state)
{
    // Clearing the flags forgets which sections changed, not that they did.
    if (any_change_flag())
        filled = true;
    const uint8_t v = state ? 1 : 0;
    delta_vfo = delta_pmr = delta_prio = delta_system = delta_chan = v;
    delta_pms = delta_bandplan = delta_banner = delta_linktable = v;
}

bool image_filled()
{
    return filled || any_change_flag();
}

void mark_image_filled()
{
    filled = true;
}

void forget_image_filled()
{
    filled = false;
}

bool image_blank()
{
    const uint8_t* b = reinterpret_cast<const uint8_t*>(&x10);
    for (size_t i = 0; i < sizeof x10; i++)
        if (b[i])
            return false;
    return true;
}
