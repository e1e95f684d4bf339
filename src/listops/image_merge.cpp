/*
 * Overwrites parts of x10 with the same parts of another image. Sections and single records go
 * through take_bytes, which copies raw bytes at equal offsets, while a block of channels goes
 * through plan_channels and place_channels, because it may land elsewhere and must carry its PMR
 * listing along. take_record and take_part turn a kind of difference into the fitting copy, and
 * take_part leans on merge_section where a part is a whole section.
 */
#include "listops/image_merge.h"

#include "listops/channel_placing.h"
#include "listops/pmr_list.h"

#include <cstring>

namespace {

// Copies size bytes at the same offset of from into x10.
void take_bytes(const radio_image& from, const void* field, size_t size)
{
    // field must point into x10 itself: its distance from the start of x10 is the offset used in
    // both images, which works because both have the type radio_image.
    const size_t at = size_t(static_cast<const uint8_t*>(field) - reinterpret_cast<const uint8_t*>(&x10));
    std::memcpy(reinterpret_cast<uint8_t*>(&x10) + at, reinterpret_cast<const uint8_t*>(&from) + at, size);
}

}  // namespace

int merge_channels(const radio_image& from, const channel_range& src, int to, int* no_room)
{
    // All limits are checked before anything is written, so a result of -1 leaves x10 as it was.
    if (!valid_channel(src.first) || !valid_channel(src.last) || src.last < src.first || !valid_channel(to))
        return -1;
    placing plan;
    plan_channels(x10, src.count(), {place_how::at_channel, {to, to}}, plan);
    static bool listed[NUM_CHANNELS];
    // listed is indexed from the start of the block, not by channel number: with src.first = 120,
    // listed[0] tells of channel 120. It is read from the PMR list of from, not that of x10.
    for (int i = 0; i < plan.room; i++)
        listed[i] = is_in_pmr(from, src.first + i) != 0;
    // The count is plan.room, not src.count(), so a block that runs past the last channel is cut
    // there.
    place_channels(&from.channel[src.first], listed, plan.room, {place_how::at_channel, {to, to}}, &plan);
    if (no_room)
        *no_room = plan.no_room;
    return plan.room;
}

int merge_section(const radio_image& from, image_section s)
{
    switch (s) {
    case image_section::bandplan: take_bytes(from, x10.bandplan, sizeof x10.bandplan); break;
    case image_section::pms:
        take_bytes(from, x10.pms, sizeof x10.pms);
        take_bytes(from, x10.pmspass, sizeof x10.pmspass);
        break;
    case image_section::system: take_bytes(from, &x10.systembits, sizeof x10.systembits); break;
    case image_section::priority: take_bytes(from, &x10.prio, sizeof x10.prio); break;
    case image_section::vfo: take_bytes(from, x10.vfo, sizeof x10.vfo); break;
    case image_section::banner: take_bytes(from, x10.bannerdata, sizeof x10.bannerdata); break;
    case image_section::pmr: take_bytes(from, x10.pmrdata, sizeof x10.pmrdata); break;
    case image_section::links:
        // Both link selections lie inside systembits, so taking the system section brings them
        // too; the link table is copied only here and by the link cases below.
        take_bytes(from, x10.systembits.mrlink, sizeof x10.systembits.mrlink);
        take_bytes(from, x10.systembits.pmslink, sizeof x10.systembits.pmslink);
        take_bytes(from, x10.linktable, sizeof x10.linktable);
        break;
    case image_section::none: return -1;
    }
    return 0;
}

void take_record(const radio_image& from, diff_part part, int index)
{
    switch (part) {
    case diff_part::vfo: take_bytes(from, &x10.vfo[index], sizeof(vfo_rec)); break;
    case diff_part::channel: take_bytes(from, &x10.channel[index], sizeof(channel_rec)); break;
    case diff_part::pms:
        take_bytes(from, &x10.pms[index], sizeof(pms_rec));
        // Each PMS range owns PASS_PER_BANK consecutive pass records, so range 2 starts at pass
        // record 2 * PASS_PER_BANK.
        take_bytes(from, &x10.pmspass[index * PASS_PER_BANK], sizeof(pass_rec) * PASS_PER_BANK);
        break;
    case diff_part::bandplan: take_bytes(from, &x10.bandplan[index], sizeof(bandplan_rec)); break;
    case diff_part::link: take_bytes(from, &x10.linktable[index], sizeof(link_rec)); break;
    // The parts without a case here are taken whole and index is ignored. take_part does not call
    // back into this function.
    default: take_part(from, part); break;
    }
}

void take_part(const radio_image& from, diff_part part)
{
    switch (part) {
    case diff_part::vfo: merge_section(from, image_section::vfo); break;
    case diff_part::pmr: merge_section(from, image_section::pmr); break;
    case diff_part::priority: merge_section(from, image_section::priority); break;
    case diff_part::system: merge_section(from, image_section::system); break;
    case diff_part::channel: take_bytes(from, x10.channel, sizeof x10.channel); break;
    case diff_part::pms: merge_section(from, image_section::pms); break;
    case diff_part::bandplan: merge_section(from, image_section::bandplan); break;
    case diff_part::banner: merge_section(from, image_section::banner); break;
    case diff_part::link: take_bytes(from, x10.linktable, sizeof x10.linktable); break;
    }
}
