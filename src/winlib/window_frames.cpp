/*
 * Storage for the window slots, which start zeroed, without save areas.
 */
#include "winlib/window_frames.h"

window_frame frame[MAX_FRAME];
int16_t wstack[MAX_FRAME];
uint8_t* goob[MAX_FRAME];
int16_t num_onscreen = 0;
int16_t tcolor = 7;
