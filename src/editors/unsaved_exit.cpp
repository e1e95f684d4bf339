/*
 * Keeps edits from being lost when the program ends: the image in x10 goes out as a backup of the
 * unsaved kind, and a console message says where it is or why it failed. changes_at_risk() decides
 * whether there is anything to do.
 */
#include "editors/unsaved_exit.h"

#include "base/file_errors.h"
#include "base/settings.h"
#include "editors/unsaved.h"
#include "image/backups.h"
#include "image/radio_image.h"
#include "winlib/errors.h"

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <string>
#include <unistd.h>

namespace {

// The folder the data file is in ("." for a bare name).
std::string folder_of(const char* data_file)
{
    const std::string name = data_file;
    const size_t slash = name.rfind('/');
    if (slash == std::string::npos)
        return ".";
    // A file right under the root, "/a.dat", has its slash at 0; cutting there would give an empty
    // folder name.
    return slash == 0 ? "/" : name.substr(0, slash);
}

}  // namespace

void save_unsaved_at_exit()
{
    if (!changes_at_risk())
        return;
    // save_backup() writes nothing when backups are off, so the folder is picked here and
    // save_backup_in() called directly.
    const std::string folder = backups ? backup_folder(infspc) : folder_of(infspc);
    backup_note note;
    note.kind = backup_kind::unsaved;
    note.complete = true;
    std::string path;
    errno = 0;
    const int saved = save_backup_in(folder, x10, note, std::time(nullptr), &path);
    // Taken before access() below, which may set errno itself; the message needs the reason the
    // save failed.
    const int err = errno;
    // Without its note the copy is still whole and there.
    const bool there = saved == 0 || (path.size() > 4 && path.compare(path.size() - 4, 4, ".DAT") == 0 &&
                                      access(path.c_str(), F_OK) == 0);
    std::string text;
    if (there)
        text = "The unsaved edits were saved as " + path + ".\nTo go on with them, start rir10 and LOAD that file (F7).\n";
    else
        text = "The unsaved edits could not be saved (" + path + ": " + file_error_text(err) + ").\n";
    console_text(text.c_str());
}
