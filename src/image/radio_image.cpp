#include "image/radio_image.h"

radio_image x10;

uint8_t delta_vfo, delta_pmr, delta_prio, delta_system, delta_chan,
    delta_pms, delta_bandplan, delta_banner, delta_linktable;

void init_deltavalues(int state)
{
    const uint8_t v = state ? 1 : 0;
    delta_vfo = delta_pmr = delta_prio = delta_system = delta_chan = v;
    delta_pms = delta_bandplan = delta_banner = delta_linktable = v;
}
