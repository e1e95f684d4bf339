/*
 * Copies channel records from x10 into a block and writes records back, after which the PMR list
 * is brought into line in a single step.
 */
#include "listops/channel_block.h"

#include "listops/channel_moves.h"
#include "listops/pmr_list.h"

#include <cstring>

int take_channel_block(channel_block& b, int first, int last)
{
    if (!valid_channel(first) || !valid_channel(last) || first > last)
        return -1;
    b.first = first;
    b.count = last - first + 1;
    std::memcpy(b.rec, &x10.channel[first], sizeof(channel_rec) * size_t(b.count));
    for (int i = 0; i < b.count; i++)
        b.listed[i] = is_in_pmr(first + i) != 0;
    return 0;
}

int block_room(int to, int count)
{
    if (!valid_channel(to) || count <= 0)
        return 0;
    // At channel 1195 a count of 10 gives 5.
    return count < NUM_CHANNELS - to ? count : NUM_CHANNELS - to;
}

int put_channel_records(int to, const channel_rec* recs, const bool* listed, int count, int* no_room)
{
    const int n = block_room(to, count);
    static pmr_plan plan;
    // The plan is static and outlives the call, so it must be emptied or the entries of the last
    // call would be applied again.
    plan = pmr_plan{};
    for (int i = 0; i < n; i++) {
        // recs is read while x10 is written, so it must not overlap the places being filled.
        channel_rec& c = x10.channel[to + i];
        copy_channel_fields(c, recs[i]);
        plan.listed(to + i, listed && listed[i]);
    }
    const int missed = apply_pmr_plan(plan);
    if (no_room)
        *no_room = missed;
    return n;
}
