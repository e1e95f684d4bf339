/*
 * Holds the program's one image and compares images and channels. Outside the channel array
 * same_contents wants identical bytes. Channels that differ there go to same_channel, which
 * tolerates only label padding.
 */
#include "image/radio_image.h"

#include "base/text_pad.h"

#include <cstring>

radio_image x10;

bool image_blank()
{
    const uint8_t* b = reinterpret_cast<const uint8_t*>(&x10);
    for (size_t i = 0; i < sizeof x10; i++)
        if (b[i])
            return false;
    return true;
}

bool same_channel(const channel_rec& a, const channel_rec& b)
{
    if (std::memcmp(&a, &b, offsetof(channel_rec, label)) != 0)
        return false;
    // Padded copies are compared: "AB" cut by a zero byte equals "AB" with six blanks, whatever
    // follows the zero.
    char la[LABEL_SIZE + 1] = {}, lb[LABEL_SIZE + 1] = {};
    strncpypad(la, a.label, LABEL_SIZE);
    strncpypad(lb, b.label, LABEL_SIZE);
    return std::memcmp(la, lb, LABEL_SIZE) == 0;
}

bool same_contents(const radio_image& a, const radio_image& b)
{
    const auto* pa = reinterpret_cast<const uint8_t*>(&a);
    const auto* pb = reinterpret_cast<const uint8_t*>(&b);
    const size_t chan = offsetof(radio_image, channel), after = chan + sizeof a.channel;
    if (std::memcmp(pa, pb, chan) != 0 || std::memcmp(pa + after, pb + after, sizeof a - after) != 0)
        return false;
    // Identical channel bytes settle it at once; the loop runs only when some byte differs.
    if (std::memcmp(a.channel, b.channel, sizeof a.channel) == 0)
        return true;
    for (int c = 0; c < NUM_CHANNELS; c++)
        if (!same_channel(a.channel[c], b.channel[c]))
            return false;
    return true;
}
