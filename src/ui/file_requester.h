// The list of data files (*.DAT of the current directory) to load from.
#pragma once

#include <cstdint>

inline constexpr int MAX_FILES = 80;

// Returns 0 with the chosen name in infspc, -1 on ESC (infspc unchanged) or
// when there is nothing to choose.
int file_requester();

// Splits a directory date and time (MS-DOS encoding) into its parts.
void insert_day_time(uint16_t fdate, uint16_t ftime, int* day, int* month, int* year,
                     int* min, int* hour);
