/*
 * Copies a range of channels, or a whole section, from one image file into a data file. The words
 * are parsed and the source is read before the data file is locked and loaded into x10. The merge
 * changes x10 in memory only, and saving is the last step, so a failure on the way leaves without
 * saving.
 */
#include "app/batch.h"

#include "app/batch_util.h"
#include "base/file_errors.h"
#include "base/file_lock.h"
#include "image/bank_names.h"
#include "image/data_file.h"
#include "image/radio_image.h"
#include "listops/channel_placing.h"
#include "listops/channel_range.h"
#include "listops/image_merge.h"

#include <cerrno>
#include <string>

namespace {

// FROMFILE whole, 25,656 bytes, into from; -1 after saying why not.
int read_from_file(const char* name, radio_image& from)
{
    long long size = 0;
    // Cleared so that the message below cannot show an error left by an earlier call.
    errno = 0;
    if (read_image_file(name, from, &size) != 0)
        return batch_fail("can't read data file %s: %s", name, file_error_text(errno));
    if (size != IMAGE_SIZE)
        return batch_fail("--merge: %s is %lld bytes long, not 25,656: it is not a whole image; nothing was merged",
                          name, size);
    return 0;
}

// The channels of what, copied from channel to on, all fit before C9:39;
// else -1 after saying how many would.
int check_fit(const char* what, const channel_range& src, int to)
{
    placing plan;
    // The plan only counts places. 30 channels sent to C9:20 find 20, C9:20 to C9:39, so the
    // command stops with "20 of its 30 channels fit".
    if (plan_channels(x10, src.count(), {place_how::at_channel, {to, to}}, plan) == 0)
        return 0;
    char target[8];
    channel_name(target, to);
    return batch_fail("--merge: %s at %s runs past C9:39: %d of its %d channels fit; nothing was merged", what,
                      target, plan.room, src.count());
}

}  // namespace

// rir10 --merge DATAFILE FROMFILE RANGE [TARGET]: the channels of RANGE (or
// a section whole) of FROMFILE copied into DATAFILE, to TARGET (default:
// the same place), and DATAFILE saved.
int batch_merge(int argc, char** argv)
{
    if (argc != 3 && argc != 4)
        return batch_fail("--merge takes DATAFILE FROMFILE RANGE [TARGET]");
    range_or_section what;
    std::string why;
    if (parse_range_or_section(argv[2], what, why) != 0)
        return batch_fail("--merge: %s; %s", why.c_str(), range_forms(true).c_str());
    // Without TARGET the channels keep their numbers; a section does not use this value.
    int to = what.channels.first;
    if (argc == 4) {
        if (what.section != image_section::none)
            return batch_fail("--merge: the section %s goes to its own place: give no TARGET",
                              section_word(what.section));
        if (parse_channel(argv[3], to, why) != 0)
            return batch_fail("--merge: TARGET %s; it is one channel, by name (B3:00) or by number (0120)",
                              why.c_str());
    }
    static radio_image from;
    if (read_from_file(argv[1], from) != 0)
        return 1;
    file_lock lock;
    long long size = 0;
    // The order matters: the lock comes before the load and is held until the function returns, so
    // no other run that takes it can change the file between load and save.
    if (batch_lock(argv[0], lock) != 0 || batch_load(argv[0], &size) != 0 ||
        batch_whole_image(argv[0], size, "merged") != 0)
        return 1;
    if (what.section != image_section::none) {
        merge_section(from, what.section);
    } else {
        // Tested before merge_channels touches x10, so a range is merged whole or not at all.
        if (check_fit(argv[2], what.channels, to) != 0)
            return 1;
        int no_room = 0;
        merge_channels(from, what.channels, to, &no_room);
        // A notice, not a failure: the result of batch_fail is dropped, the merged channels stay,
        // and the file is still saved with status 0.
        if (no_room > 0)
            batch_fail("the PMR list is full: %d merged channel%s listed in %s %s not listed", no_room,
                       no_room == 1 ? "" : "s", argv[1], no_room == 1 ? "is" : "are");
    }
    if (save_image(argv[0]) != 0)
        return batch_fail("can't write data file %s: %s", argv[0], file_error_text(errno));
    return 0;
}
