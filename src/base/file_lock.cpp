#include "base/file_lock.h"

#include "base/atomic_file.h"
#include "base/stop_signals.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int RETRY_MS = 20;

enum class attempt { held, busy, retry, none };

// ".NAME.lock" in the folder of target.
bool lock_path_of(const char* target, char* out, size_t size)
{
    const char* slash = std::strrchr(target, '/');
    const int n = slash ? std::snprintf(out, size, "%.*s/.%s.lock", static_cast<int>(slash - target), target, slash + 1)
                        : std::snprintf(out, size, ".%s.lock", target);
    return n > 0 && static_cast<size_t>(n) < size;
}

int pid_in(int fd)
{
    char text[24];
    const ssize_t n = pread(fd, text, sizeof text - 1, 0);
    if (n <= 0)
        return 0;
    text[n] = '\0';
    return std::atoi(text);
}

attempt try_lock(file_lock& lock, int* holder)
{
    // O_NOFOLLOW: a link planted under the lock's name is not followed.
    const int fd = open(lock.path, O_RDWR | O_CREAT | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd < 0)
        return attempt::none;
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        return attempt::none;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const bool busy = errno == EWOULDBLOCK;
        *holder = pid_in(fd);
        close(fd);
        return busy ? attempt::busy : attempt::none;
    }
    // The run before may have removed its lock file between our open and
    // our lock: a lock of a file no other run finds again is no lock.
    struct stat now;
    if (stat(lock.path, &now) != 0 || now.st_dev != st.st_dev || now.st_ino != st.st_ino) {
        close(fd);
        return attempt::retry;
    }
    char text[24];
    const int n = std::snprintf(text, sizeof text, "%d\n", static_cast<int>(getpid()));
    if (ftruncate(fd, 0) != 0 || pwrite(fd, text, static_cast<size_t>(n), 0) != n) {
        // The pid only names the holder in another run's message.
    }
    lock.fd = fd;
    return attempt::held;
}

long long now_ms()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1000LL + ts.tv_nsec / 1000000;
}

}  // namespace

file_lock::~file_lock()
{
    unlock_change(*this);
}

int lock_for_change(const char* name, file_lock& lock, int* holder)
{
    *holder = 0;
    unlock_change(lock);
    char target[PATH_SIZE];
    bool exists = false;
    struct stat st;
    if (atomic_target(name, target, sizeof target, exists, st) != 0 || (exists && !S_ISREG(st.st_mode)))
        return 0;
    if (!lock_path_of(target, lock.path, sizeof lock.path))
        return 0;
    const long long deadline = now_ms() + LOCK_WAIT_MS;
    for (;;) {
        switch (try_lock(lock, holder)) {
        case attempt::held:
            return 0;
        case attempt::none:
            lock.path[0] = '\0';
            return 0;
        case attempt::retry:
            continue;
        case attempt::busy:
            break;
        }
        if (stop_signal_noted() != 0 || now_ms() >= deadline)
            break;
        poll(nullptr, 0, RETRY_MS);
    }
    lock.path[0] = '\0';
    return -1;
}

void unlock_change(file_lock& lock)
{
    if (lock.fd < 0)
        return;
    // Removed while still held: a run that opened it meanwhile finds, once
    // it has the lock, that the name leads elsewhere, and tries again.
    unlink(lock.path);
    close(lock.fd);
    lock.fd = -1;
    lock.path[0] = '\0';
}
