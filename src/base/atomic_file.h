// Files the program writes are complete or not there at all. The text goes
// to a temporary file in the target's directory; commit checks that every
// write succeeded, forces the data to disk and renames the temporary file
// over the target. On any failure the temporary file is removed and the old
// target stays exactly as it was.
#pragma once

#include <cstddef>
#include <cstdio>

#include "base/file_lookup.h"

struct atomic_file {
    std::FILE* fp = nullptr;   // write here between open and commit
    char target[PATH_SIZE] = "";
    char temp[PATH_SIZE] = "";
    int error = 0;             // errno of the first failure, 0 when none
};

// Starts writing the file name. The name is first looked up as the program
// opens files (find_file), so an existing file keeps the letter case it was
// found under; a symbolic link is followed, so the file it points to is
// replaced and the link stays. Returns the stream, or nullptr (error set)
// when the target is a directory or a file we may not write, or when no
// temporary file can be made beside it.
std::FILE* atomic_open(atomic_file& f, const char* name);

// Finishes the file: 0 when it is now complete under its name, -1 (error
// set, old file untouched) when any write, the flush, the sync or the rename
// failed. The stream is closed either way.
int atomic_commit(atomic_file& f);

// Gives up: closes the stream and removes the temporary file.
void atomic_discard(atomic_file& f);

// Writes size bytes as the whole file name. 0 or -1; on -1, errno is set.
int write_file_atomic(const char* name, const void* data, size_t size);
