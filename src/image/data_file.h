// The data file: the radio image x10 written out byte for byte, 25,656
// bytes with no header.
#pragma once

struct radio_image;

// Reads the data file name into into, as read_struct does for x10 (a short
// file fills it from its start); the change flags are not touched. 0 or -1;
// size, when given, receives the file's length.
int read_image_file(const char* name, radio_image& into, long long* size = nullptr);

// Loads the data file name into x10, marks every entry changed and takes
// it as what the data file holds (image/change_record.h). A file that
// cannot be opened or read, or that is not a regular file, changes nothing
// and gives -1 (errno says why, see base/file_errors.h). A shorter file
// fills x10 from its start (the bytes beyond its end keep their values); of
// a longer one only the first 25,656 bytes are read. 0 when loaded; size,
// when given, receives the file's length then. The file becomes the run's
// data file (base/input_files.h).
int read_struct(const char* name, long long* size = nullptr);

// Writes x10 as the data file name ("-": standard output), completely or
// not at all (the old file then stays). 0, or -1 with errno set (callers
// tell the user, naming the file). The change flags are not touched. The
// written file becomes the run's data file.
int save_image(const char* name);

// name is the data file this run last loaded or saved, and since then
// another program has replaced or changed it: saving now would lose that
// change. False for any other name and for a file no longer there.
bool data_file_changed(const char* name);
