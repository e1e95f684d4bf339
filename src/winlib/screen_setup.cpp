/*
 * Holds the screen size, starting at 80 by 25, and look flags.
 */
#include "winlib/screen_setup.h"

int16_t maxdispx = 79, maxdispy = 24;
int16_t lcdscreen = 0, monoscreen = 0;

void set_screen_geometry(int fifty)
{
    maxdispx = 79;
    maxdispy = fifty ? 49 : 24;
}
