// Opening a file the program reads (the data file, a CSV file, RIR10.INI).
// Only a regular file is read: a FIFO or a device named by mistake would
// block the program for ever or feed it endless bytes, so it is refused
// without waiting for it.
#pragma once

#include <cstdio>

// Opens name, found whatever its letter case (find_file), for reading in
// binary mode. nullptr with errno set when it cannot be opened or is not a
// regular file (EISDIR, E_FILE_FIFO, E_FILE_DEVICE, E_FILE_SOCKET of
// file_errors.h).
std::FILE* open_input_file(const char* name);
