/*
 * Sorts the frequency and channel pairs of x10's channels in use, then walks the sorted array once
 * and keeps the runs longer than one. x10 is only read.
 */
#include "listops/duplicates.h"

#include "image/freq.h"
#include "image/radio_image.h"

#include <algorithm>
#include <utility>

std::vector<duplicate_group> find_duplicates()
{
    // Frequency and channel of every channel in use; sorted, equal
    // frequencies stand together in channel order.
    std::pair<uint32_t, int> used[NUM_CHANNELS];
    int n = 0;
    for (int c = 0; c < NUM_CHANNELS; c++)
        if (x10.channel[c].flags & FLAG_INUSE)
            used[n++] = {get_long_freq(x10.channel[c].freq), c};
    std::sort(used, used + n);
    std::vector<duplicate_group> groups;
    // i starts a run and j stops one past it. Sorted frequencies 5, 5, 9 give i = 0, j = 2, a
    // group of two; then i = 2, j = 3, a run of one that is dropped.
    for (int i = 0; i < n;) {
        int j = i + 1;
        while (j < n && used[j].first == used[i].first)
            j++;
        if (j - i > 1) {
            duplicate_group g;
            g.freq = used[i].first;
            for (int k = i; k < j; k++)
                g.channels.push_back(used[k].second);
            groups.push_back(std::move(g));
        }
        i = j;
    }
    return groups;
}
