// Files are named as on a DOS disk, where letter case does not count: a name
// the program opens (RIR10.DAT, RIR10.INI, IMPORT.CSV, a typed name) finds
// the file whatever the case of its letters on disk.
#pragma once

#include <cstddef>

inline constexpr int PATH_SIZE = 4096;

// Puts into out the name under which name is found on disk:
//   - name itself when an entry of exactly that name exists;
//   - otherwise the entry of the same directory whose last path component
//     equals name's ignoring ASCII letter case (the first in byte order when
//     several do, so the choice does not depend on the directory's order);
//   - otherwise name itself, so that a new file keeps the name as given.
// Only the last component is matched loosely; the directories must exist as
// written. Returns 0 when a file was found, -1 when none (or when name does
// not fit into out, which then holds an empty text).
int find_file(const char* name, char* out, size_t outsize);
