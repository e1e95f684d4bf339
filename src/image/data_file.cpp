#include "image/data_file.h"

#include "base/atomic_file.h"
#include "base/file_lookup.h"
#include "base/input_files.h"
#include "base/input_open.h"
#include "image/change_record.h"
#include "image/radio_image.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>

namespace {

// Reads name into into; the open file's status, for its size and identity,
// into st. 0 or -1 (errno set).
int read_file_into(const char* name, radio_image& into, struct stat& st)
{
    std::FILE* fp = open_input_file(name);
    if (fp == nullptr)
        return -1;
    // Read into a buffer first: a read error half-way must not leave the
    // image half overwritten.
    static unsigned char buf[IMAGE_SIZE];
    const size_t n = std::fread(buf, 1, sizeof buf, fp);
    const bool failed = std::ferror(fp) != 0;
    const int err = errno;
    fstat(fileno(fp), &st);
    std::fclose(fp);
    if (failed) {
        errno = err;
        return -1;
    }
    std::memcpy(&into, buf, n);
    return 0;
}

// The data file as this run last loaded or saved it, to tell a change by
// another program before a save goes over it.
struct file_mark {
    bool known = false;
    char name[PATH_SIZE] = "";
    dev_t dev = 0;
    ino_t ino = 0;
    off_t size = 0;
    timespec mtime{};
} mark;

void mark_file(const char* name, const struct stat& st)
{
    mark.known = true;
    std::snprintf(mark.name, sizeof mark.name, "%s", name);
    mark.dev = st.st_dev;
    mark.ino = st.st_ino;
    mark.size = st.st_size;
    mark.mtime = st.st_mtim;
}

bool stat_file(const char* name, struct stat& st)
{
    char found[PATH_SIZE];
    find_file(name, found, sizeof found);
    return found[0] != '\0' && stat(found, &st) == 0;
}

}  // namespace

bool data_file_changed(const char* name)
{
    struct stat st;
    if (!mark.known || std::strcmp(name, mark.name) != 0 || !stat_file(name, st))
        return false;
    return st.st_dev != mark.dev || st.st_ino != mark.ino || st.st_size != mark.size ||
           st.st_mtim.tv_sec != mark.mtime.tv_sec || st.st_mtim.tv_nsec != mark.mtime.tv_nsec;
}

int read_image_file(const char* name, radio_image& into, long long* size)
{
    struct stat st{};
    if (read_file_into(name, into, st) != 0)
        return -1;
    if (size)
        *size = st.st_size;
    return 0;
}

int read_struct(const char* name, long long* size)
{
    struct stat st{};
    if (read_file_into(name, x10, st) != 0)
        return -1;
    note_input(input_role::data_file, name, st);
    mark_file(name, st);
    mark_every_entry();
    mark_image_filled();
    mark_image_saved();
    if (size)
        *size = st.st_size;
    return 0;
}

int save_image(const char* name)
{
    const input_role data = input_role::data_file;
    if (write_file_atomic(name, &x10, sizeof x10, &data) != 0)
        return -1;
    mark_image_saved();
    struct stat st;
    if (stat_file(name, st))
        mark_file(name, st);
    return 0;
}
