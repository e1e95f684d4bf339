/*
 * Settles which file stands for the present content of the receiver in a --since write. The word
 * last picks a complete backup from the backup folder of the data file. A named file is taken as
 * given unless it is recognised as a backup that is not complete; the refusal then gives the
 * reason and names a complete backup from the same folder, if there is one.
 */
#include "app/batch_since.h"

#include "app/batch_util.h"
#include "image/backups.h"

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// The newest backup of folder that the receiver held or was given whole;
// nullptr when there is none.
const backup_file* newest_complete(const std::vector<backup_file>& list)
{
    // The first match counts as the newest, so list has to run newest first. The result points
    // into list and is valid only as long as list is.
    for (const backup_file& b : list)
        if (b.receiver_image())
            return &b;
    return nullptr;
}

std::string folder_of(const std::string& path)
{
    // "a/b.dat" gives "a", "/b.dat" gives "/" and a bare "b.dat" gives ".".
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : path.substr(0, slash == 0 ? 1 : slash);
}

// Why b is no image of the receiver.
std::string why_not(const backup_file& b)
{
    if (b.kind == backup_kind::unsaved)
        return "holds unsaved edits, not what the receiver holds";
    if (!b.noted)
        return "has no note beside it (" + backup_note_path(b.path) + ") that says it is complete";
    // Looked at only after noted was found true, since the failed records come from the note.
    if (!b.note.failed.empty())
        return "is incomplete: " + std::to_string(b.note.failed.size()) +
               (b.note.failed.size() == 1 ? " record" : " records") + " failed, the first " +
               b.note.failed.front().name;
    return b.kind == backup_kind::write ? "is incomplete: the write did not get to its end"
                                        : "is incomplete: the read did not get to its end";
}

}  // namespace

int since_file(const char* since, const char* data_file, std::string& path)
{
    // The comparison is exact, so a file that is itself called last must be given as "./last".
    if (std::strcmp(since, "last") == 0) {
        const std::string folder = backup_folder(data_file);
        const std::vector<backup_file> list = list_backups_in(folder);
        const backup_file* b = newest_complete(list);
        if (!b)
            return batch_fail("--since last: no complete read or write backup in %s; nothing was sent", folder.c_str());
        std::fprintf(stderr, "rir10: --since last: %s, %s on %s.\n", b->path.c_str(), backup_kind_text(b->kind),
                     b->stamp.c_str());
        path = b->path;
        return 0;
    }
    backup_file b;
    if (backup_at(since, b) && !b.receiver_image()) {
        const std::vector<backup_file> list = list_backups_in(folder_of(since));
        const backup_file* good = newest_complete(list);
        const std::string instead = good ? "; the newest complete backup is " + good->path
                                         : "; there is no complete backup in " + folder_of(since);
        return batch_fail("%s %s; nothing was sent%s", since, why_not(b).c_str(), instead.c_str());
    }
    path = since;
    return 0;
}
