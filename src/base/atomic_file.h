// Files the program writes are complete or not there at all, and a write
// never replaces anything but the regular file it names. For a regular file
// the text goes to a temporary file in the target's directory; commit checks
// that every write succeeded, forces the data to disk and renames the
// temporary file over the target. On any failure the temporary file is
// removed and the old target stays exactly as it was.
//
// Targets that are not regular files are never replaced: a character device
// or a FIFO is written in place, "-" is standard output, and directories,
// block devices and sockets are refused. A symbolic link is followed as
// open() would follow it (another user's link in a sticky world-writable
// folder is not, whether it stands for the file or for a folder on the
// way) and is never replaced itself: the file it points to is, in that
// file's directory, or created when it does not exist yet.
#pragma once

#include <cstddef>
#include <cstdio>
#include <sys/stat.h>

#include "base/file_lookup.h"
#include "base/input_files.h"

struct atomic_file {
    std::FILE* fp = nullptr;   // write here between open and commit
    char name[PATH_SIZE] = "";    // as given
    char target[PATH_SIZE] = "";  // the file written, links followed
    char temp[PATH_SIZE] = "";  // "" when written in place
    int error = 0;             // errno (or file_errors.h code) of the first failure, 0 when none
    bool in_place = false;     // a device, a FIFO or standard output
    int replaces = -1;         // the input role the written file becomes, -1 none
    bool new_only = false;     // a name already there, or made meanwhile, is EEXIST
};

// Set while the editor owns the terminal: "-" then names no output.
extern bool standard_output_is_screen;

// Starts writing the file name ("-" for standard output). The name is first
// looked up as the program opens files (find_file), so an existing file
// keeps the letter case it was found under. Returns the stream, or nullptr
// (error set, see file_errors.h for the refusals) when the target may not be
// written. A target that is one of the run's inputs (input_files.h) is
// refused unless it is the input of role replaces, which the written file
// then becomes.
std::FILE* atomic_open(atomic_file& f, const char* name, const input_role* replaces = nullptr);

// As atomic_open, for a file that must not be there yet: when anything
// has the name (in any letter case, as find_file finds it), nullptr with
// error EEXIST; when another run makes it before the commit, the commit
// fails with EEXIST and leaves that file alone.
std::FILE* atomic_open_new(atomic_file& f, const char* name);

// Whether atomic_open would take name, without making or opening anything:
// 0, or the error it would give. A device or a FIFO counts as writable (only
// opening it tells); binary data is refused for standard output on a
// terminal. For telling the user before a long task instead of after it.
int atomic_check(const char* name, const input_role* replaces = nullptr, bool binary = false);

// The file a write of name would change, as atomic_open finds it (letter
// case, links followed with the same care): its path into target and, when
// something is there, its status into st. 0, or the error atomic_open would
// give for the name itself ("-" is no file: EINVAL).
int atomic_target(const char* name, char* target, size_t size, bool& exists, struct stat& st);

// Finishes the file: 0 when it is now complete under its name, -1 (error
// set, old file untouched) when any write, the flush, the sync or the rename
// failed. The stream is closed either way.
int atomic_commit(atomic_file& f);

// Gives up: closes the stream and removes the temporary file.
void atomic_discard(atomic_file& f);

// Opens name for appending a log (the line trace) with the same care: "-"
// is standard output, a device or FIFO is written in place, a missing file
// is made (also behind a dangling link), and what atomic_open refuses is
// refused here too. nullptr with errno set.
std::FILE* open_append_file(const char* name);

// Writes size bytes of binary data as the whole file name, which may replace
// the input of role replaces (nullptr: none). Binary data is not written to
// a terminal. 0 or -1; on -1, errno is set.
int write_file_atomic(const char* name, const void* data, size_t size, const input_role* replaces = nullptr);

// As write_file_atomic, for a file that must not be there yet (see
// atomic_open_new): -1 with errno EEXIST when anything has the name.
int write_new_file_atomic(const char* name, const void* data, size_t size);
