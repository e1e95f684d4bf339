// FILE, COMPARE and RADIO, VERIFY: the image set beside a data file or
// beside what the receiver holds, the records that differ listed in the
// report's terms in a window that scrolls.
#pragma once

#include <cstddef>

struct readback;
struct radio_image;

// A data file named as for LOAD (typed, a backup's path, or chosen from the
// file list) read whole into other: 0 with its name in name; -1 when the
// user left, or after telling why it cannot be read or is not a whole
// image, with nothing_done ("Nothing was compared.") below.
int read_other_data_file(char* name, size_t size, radio_image& other, const char* nothing_done);

// FILE, COMPARE: a data file named as for LOAD (typed, a backup's path for
// one, or chosen from the file list) and compared with the image. The data
// file name stays as it was.
void compare_with_file();

// RADIO, VERIFY: asks, reads the whole receiver back and shows what
// differs from the image. The image stays as it was.
void verify_receiver();

// What a read back found: that the receiver holds the image, or the
// records that differ and those that could not be read.
void show_readback(const readback& rb);
