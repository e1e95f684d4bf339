#include "image/data_file.h"

#include "base/notice.h"
#include "base/atomic_file.h"
#include "base/file_lookup.h"
#include "image/radio_image.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

// The image as the data file last loaded or saved holds it (zeros before
// any): what quitting would not lose.
radio_image file_copy;

}  // namespace

int read_image_file(const char* name, radio_image& into)
{
    char found[PATH_SIZE];
    find_file(name, found, sizeof found);
    if (found[0] == '\0') {
        errno = ENAMETOOLONG;
        return -1;
    }
    std::FILE* fp = std::fopen(found, "rb");   // when not found: fails, errno says why
    if (fp == nullptr)
        return -1;
    // Read into a buffer first: a read error half-way (or a directory, which
    // opens but does not read) must not leave x10 half overwritten.
    static unsigned char buf[IMAGE_SIZE];
    const size_t n = std::fread(buf, 1, sizeof buf, fp);
    const bool failed = std::ferror(fp) != 0;
    const int err = errno;
    std::fclose(fp);
    if (failed) {
        errno = err;
        return -1;
    }
    std::memcpy(&into, buf, n);
    return 0;
}

int read_struct(const char* name)
{
    if (read_image_file(name, x10) != 0)
        return -1;
    init_deltavalues(1);
    file_copy = x10;
    return 0;
}

bool image_saved()
{
    return std::memcmp(&file_copy, &x10, sizeof x10) == 0;
}

int write_struct(const char* name)
{
    if (write_file_atomic(name, &x10, sizeof x10) != 0) {
        notice("Can't open save file.");
        return -1;
    }
    file_copy = x10;
    return 0;
}
