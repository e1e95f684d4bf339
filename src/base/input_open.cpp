#include "base/input_open.h"

#include "base/file_errors.h"
#include "base/file_lookup.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

int not_regular_error(mode_t mode)
{
    if (S_ISDIR(mode))
        return EISDIR;
    if (S_ISFIFO(mode))
        return E_FILE_FIFO;
    if (S_ISSOCK(mode))
        return E_FILE_SOCKET;
    return E_FILE_DEVICE;
}

}  // namespace

std::FILE* open_input_file(const char* name)
{
    char found[PATH_SIZE];
    find_file(name, found, sizeof found);
    if (found[0] == '\0') {
        errno = name[0] ? ENAMETOOLONG : ENOENT;
        return nullptr;
    }
    // What is no file is refused before it is opened: opening a serial
    // device raises its DTR and RTS lines, and opening a FIFO releases a
    // program waiting to write to it.
    struct stat st;
    if (stat(found, &st) == 0 && !S_ISREG(st.st_mode)) {
        errno = not_regular_error(st.st_mode);
        return nullptr;
    }
    // O_NONBLOCK: a FIFO or a device swapped in meanwhile returns at once
    // instead of hanging (and is refused below).
    const int fd = open(found, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    int err = 0;
    if (fstat(fd, &st) != 0)
        err = errno;
    else if (!S_ISREG(st.st_mode))
        err = not_regular_error(st.st_mode);
    else if (fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0)
        err = errno;
    std::FILE* fp = err == 0 ? fdopen(fd, "rb") : nullptr;
    if (fp == nullptr) {
        if (err == 0)
            err = errno;
        close(fd);
        errno = err;
    }
    return fp;
}
