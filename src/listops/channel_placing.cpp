/*
 * Placing runs in two stages: plan_channels works out the span and the losses without writing, and
 * place_channels carries out that plan only if every record fits.
 */
#include "listops/channel_placing.h"

#include "image/channel_use.h"
#include "listops/channel_block.h"
#include "listops/range_edits.h"

int plan_channels(const radio_image& img, int count, const channel_place& where, placing& out)
{
    out = placing{};
    int first = 0, end = NUM_CHANNELS;   // the room: first..end-1
    switch (where.how) {
    case place_how::replace_range:
        first = where.range.first;
        end = where.range.last + 1;
        break;
    case place_how::at_channel:
        first = where.range.first;
        break;
    case place_how::after_last_used:
        first = first_after_last_used(img);
        break;
    }
    // first may equal NUM_CHANNELS: the room is then zero, so an empty list succeeds and a longer
    // one is left out.
    if (count < 0 || first < 0 || first > NUM_CHANNELS || end > NUM_CHANNELS || end < first)
        return -1;
    out.room = count < end - first ? count : end - first;
    out.left_out = count - out.room;
    // Replacing channels 10 to 19 with 3 records writes 10 to 19: overwritten counts 10 to 12 and
    // emptied 13 to 19. The other ways end at the last record, so nothing is emptied.
    const int last_written = where.how == place_how::replace_range ? end - 1 : first + out.room - 1;
    out.written = channel_range{first, last_written};
    out.overwritten = channels_in_use(img, first, first + out.room - 1);
    out.emptied = channels_in_use(img, first + out.room, last_written);
    return out.left_out == 0 ? 0 : -1;
}

int place_channels(const channel_rec* recs, const bool* listed, int count, const channel_place& where, placing* out)
{
    placing plan;
    const int r = plan_channels(x10, count, where, plan);
    if (out)
        *out = plan;
    if (r != 0)
        return -1;
    if (count > 0)
        put_channel_records(plan.written.first, recs, listed, count, &plan.no_room);
    // True only for a replaced range longer than the list; with no records the whole range is
    // cleared.
    if (plan.written.count() > count)
        clear_range(plan.written.first + count, plan.written.last);
    // Handed out again because no_room is known only after the records are put.
    if (out)
        *out = plan;
    return 0;
}
