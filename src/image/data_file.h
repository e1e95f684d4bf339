// The data file: the radio image x10 written out byte for byte, 25,656
// bytes with no header.
#pragma once

// Loads the data file name into x10 and sets every change flag. A file that
// cannot be opened or read changes nothing and gives -1 (errno says why). A shorter file fills
// x10 from its start (the bytes beyond its end keep their values); of a
// longer one only the first 25,656 bytes are read. 0 when loaded.
int read_struct(const char* name);

// Writes x10 as the data file name, completely or not at all (the old file
// then stays). On failure "Can't open save file." goes to notice() and the
// result is -1; else 0. The change flags are not touched.
int write_struct(const char* name);
