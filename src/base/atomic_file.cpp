#include "base/atomic_file.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The mode a new file gets from open(..., 0666): what the umask leaves.
mode_t new_file_mode()
{
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

// The directory part of path ("." when it has none), for the temporary file
// and for syncing the directory entry after the rename.
void directory_of(const char* path, char* dir, size_t size)
{
    const char* slash = std::strrchr(path, '/');
    if (slash == nullptr)
        std::snprintf(dir, size, ".");
    else if (slash == path)
        std::snprintf(dir, size, "/");
    else
        std::snprintf(dir, size, "%.*s", static_cast<int>(slash - path), path);
}

void sync_directory(const char* path)
{
    char dir[PATH_SIZE];
    directory_of(path, dir, sizeof dir);
    const int fd = open(dir, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        fsync(fd);   // best effort: the file itself is already on disk
        close(fd);
    }
}

}  // namespace

std::FILE* atomic_open(atomic_file& f, const char* name)
{
    f = atomic_file{};
    char found[PATH_SIZE];
    find_file(name, found, sizeof found);
    if (found[0] == '\0') {
        f.error = name[0] ? ENAMETOOLONG : ENOENT;
        return nullptr;
    }

    struct stat st;
    mode_t mode = new_file_mode();
    const bool exists = lstat(found, &st) == 0;
    if (exists && S_ISLNK(st.st_mode)) {
        char real[PATH_MAX];
        if (realpath(found, real) != nullptr && std::strlen(real) < sizeof f.target)
            std::snprintf(found, sizeof found, "%s", real);
    }
    if (stat(found, &st) == 0) {
        if (S_ISDIR(st.st_mode)) {
            f.error = EISDIR;
            return nullptr;
        }
        // A file its owner has made read-only is not replaced behind their
        // back, as a DOS file with the read-only attribute could not be
        // opened for writing.
        if (access(found, W_OK) != 0) {
            f.error = errno;
            return nullptr;
        }
        mode = st.st_mode & 07777;
    }
    std::snprintf(f.target, sizeof f.target, "%s", found);

    char dir[PATH_SIZE];
    directory_of(f.target, dir, sizeof dir);
    if (std::snprintf(f.temp, sizeof f.temp, "%s/.rir10-XXXXXX", dir) >= static_cast<int>(sizeof f.temp)) {
        f.error = ENAMETOOLONG;
        f.temp[0] = '\0';
        return nullptr;
    }
    const int fd = mkostemp(f.temp, O_CLOEXEC);
    if (fd < 0) {
        f.error = errno;
        f.temp[0] = '\0';
        return nullptr;
    }
    // mkstemp makes the file private; give it the mode the old file had, or
    // the one a plain new file would get. A failure only leaves it private.
    fchmod(fd, mode);
    f.fp = fdopen(fd, "wb");
    if (f.fp == nullptr) {
        f.error = errno;
        close(fd);
        unlink(f.temp);
        f.temp[0] = '\0';
        return nullptr;
    }
    return f.fp;
}

int atomic_commit(atomic_file& f)
{
    if (f.fp == nullptr) {
        if (f.error == 0)
            f.error = EBADF;
        return -1;
    }
    int err = 0;
    if (std::ferror(f.fp))
        err = errno ? errno : EIO;
    if (err == 0 && std::fflush(f.fp) != 0)
        err = errno;
    if (err == 0 && fsync(fileno(f.fp)) != 0)
        err = errno;
    if (std::fclose(f.fp) != 0 && err == 0)
        err = errno;
    f.fp = nullptr;
    if (err == 0 && std::rename(f.temp, f.target) != 0)
        err = errno;
    if (err != 0) {
        unlink(f.temp);
        f.temp[0] = '\0';
        f.error = err;
        errno = err;
        return -1;
    }
    f.temp[0] = '\0';
    sync_directory(f.target);
    return 0;
}

void atomic_discard(atomic_file& f)
{
    if (f.fp != nullptr) {
        std::fclose(f.fp);
        f.fp = nullptr;
    }
    if (f.temp[0] != '\0') {
        unlink(f.temp);
        f.temp[0] = '\0';
    }
}

int write_file_atomic(const char* name, const void* data, size_t size)
{
    atomic_file f;
    std::FILE* fp = atomic_open(f, name);
    if (fp == nullptr) {
        errno = f.error;
        return -1;
    }
    if (size > 0 && std::fwrite(data, 1, size, fp) != size) {
        const int err = errno ? errno : EIO;
        atomic_discard(f);
        errno = err;
        return -1;
    }
    return atomic_commit(f);
}
