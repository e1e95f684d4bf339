// A CSV file read whole before it is looked at: the format is told from its
// header, and the common format is checked through before anything changes.
#pragma once

#include <string>

// The biggest file taken; a channel list of 1,200 rows is a few hundred kB.
inline constexpr size_t CSV_INPUT_MAX = 8 * 1024 * 1024;

// Reads the file name (found whatever its letter case; "-" is standard
// input) into text and notes it as the run's CSV input. 0, or -1 with errno
// set (as open_input_file sets it; E_FILE_TOO_BIG of base/file_errors.h
// beyond CSV_INPUT_MAX). Never waits on a FIFO or a device: only regular
// files are read.
int read_csv_input(const char* name, std::string& text);
