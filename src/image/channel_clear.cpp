/*
 * Overwrites a channel record in place with the cleared form; its padding byte keeps its value.
 */
#include "image/channel_clear.h"

#include "image/code_tables.h"
#include "image/freq.h"

#include <cstring>

void clear_channel(channel_rec& ch)
{
    ch.flags &= static_cast<uint8_t>(~(FLAG_INUSE | FLAG_BIT1));
    insert_freq(ch.freq, FREQ_MIN);
    ch.mode = MODE_AUTO;
    ch.step = STEP_AUTO_CLEARED;
    std::memcpy(ch.label, EMPTY_LABEL, LABEL_SIZE);
}
