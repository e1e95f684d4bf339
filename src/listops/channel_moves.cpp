/*
 * Records are moved inside x10 by copying their fields one place at a time, and the channel
 * numbers are checked before anything is written.
 */
#include "listops/channel_moves.h"

#include "image/channel_clear.h"
#include "image/freq.h"
#include "image/radio_image.h"

#include <cstring>

void copy_channel_fields(channel_rec& to, const channel_rec& from)
{
    std::memcpy(to.freq, from.freq, sizeof to.freq);
    to.mode = from.mode;
    to.step = from.step;
    to.flags = from.flags;
    std::memcpy(to.label, from.label, LABEL_SIZE);
}

int shift_structure_down(int marker)
{
    if (!valid_channel(marker))
        return -1;
    // Runs from the end so that each record is read before it is overwritten; going upwards would
    // spread the marker's channel over the rest.
    for (int i = NUM_CHANNELS - 1; i > marker; i--)
        copy_channel_fields(x10.channel[i], x10.channel[i - 1]);
    clear_channel(x10.channel[marker]);
    return 0;
}

int shift_structure_up(int marker)
{
    if (!valid_channel(marker))
        return -1;
    for (int i = marker; i < NUM_CHANNELS - 1; i++) {
        channel_rec& to = x10.channel[i];
        const channel_rec& from = x10.channel[i + 1];
        copy_channel_fields(to, from);
        std::memset(to.label, 0, LABEL_SIZE);
        // strnlen stops at LABEL_SIZE because a full label has no zero byte.
        std::memcpy(to.label, from.label, strnlen(from.label, LABEL_SIZE));
    }
    clear_channel(x10.channel[NUM_CHANNELS - 1]);
    return 0;
}

int swap_channel_data(int x, int y)
{
    if (!valid_channel(x) || !valid_channel(y))
        return -1;
    // A copy of the whole record, needed because the next line overwrites x.
    channel_rec t = x10.channel[x];
    copy_channel_fields(x10.channel[x], x10.channel[y]);
    copy_channel_fields(x10.channel[y], t);
    return 0;
}

int sort_by_freq(int lowchan, int highchan)
{
    if (!valid_channel(lowchan) || !valid_channel(highchan))
        return -1;
    for (int pass = 0; pass < highchan - lowchan; pass++)
        for (int j = lowchan; j < highchan; j++)
            if (get_long_freq(x10.channel[j].freq) > get_long_freq(x10.channel[j + 1].freq))
                swap_channel_data(j, j + 1);
    return 0;
}
