// rir10 --diff A B and rir10 --backups: two images compared, and the
// backups listed.
#include "app/batch.h"

#include "app/batch_util.h"
#include "base/file_errors.h"
#include "base/settings.h"
#include "image/backups.h"
#include "image/channel_use.h"
#include "image/data_file.h"
#include "image/radio_image.h"
#include "report/image_diff.h"

#include <cerrno>
#include <cstdio>

// Each file is read into an image of its own, so x10 stays as it was. The status is the answer, as
// with --verify: 0 only when image_differences returns no line, 1 for a difference and also for a
// file that could not be read.
int batch_diff(int argc, char** argv)
{
    if (argc != 2)
        return batch_fail("--diff takes DATAFILE DATAFILE");
    static radio_image a, b;
    if (batch_read_image(argv[0], a) != 0 || batch_read_image(argv[1], b) != 0)
        return 1;
    const std::vector<std::string> lines = image_differences(a, b, argv[0], argv[1]);
    for (const std::string& line : lines)
        std::printf("%s\n", line.c_str());
    return lines.empty() ? 0 : 1;
}

int batch_backups(int argc, char** argv)
{
    if (argc > 1)
        return batch_fail("--backups takes [DATAFILE]");
    // Without an argument the backups listed are those of the file named in infspc.
    const char* data_file = argc == 1 ? argv[0] : infspc;
    // The note goes to standard error, so standard output holds the list alone; backups made
    // earlier are still listed.
    if (!backups)
        std::fprintf(stderr, "rir10: [BACKUPS] is NO: no new backups are made.\n");
    const std::vector<backup_file> list = list_backups(data_file);
    if (list.empty()) {
        std::printf("No backups in %s.\n", backup_folder(data_file).c_str());
        return 0;
    }
    for (const backup_file& f : list) {
        static radio_image img;
        long long size = 0;
        // A read that succeeds is not enough: a file one byte short of IMAGE_SIZE must not have
        // its channels counted. The img of a failed read is never looked at, since it is static
        // and may hold the backup before.
        const bool readable = read_image_file(f.path.c_str(), img, &size) == 0 && size == IMAGE_SIZE;
        char what[64];
        if (readable)
            std::snprintf(what, sizeof what, "%d channels in use", channels_in_use(img, 0, NUM_CHANNELS - 1));
        else
            std::snprintf(what, sizeof what, "not a whole image");
        // Only a complete one is what the receiver held or was given.
        const char* state = f.kind == backup_kind::unsaved ? ""
                            : !f.noted                     ? "unknown"
                            : f.note.complete              ? "complete"
                                                           : "incomplete";
        // The state is blank for an unsaved backup and "unknown" for one without a note; f.note
        // counts only when f.noted is set.
        std::printf("%s  %-23s  %-10s  %-18s  %s\n", f.stamp.c_str(), backup_kind_text(f.kind), state, what,
                    f.path.c_str());
    }
    return 0;
}
