// Two runs that change one file at once would each read it, change their
// copy and save it, and the first save would be lost. A run that will save
// a file holds the advisory lock of that file for the whole
// read-modify-write: a lock on a file beside it, ".NAME.lock", which is
// never renamed (a lock on the file itself would go with the old file at
// the atomic rename, and a waiting run would then read the old contents).
// The lock file holds the pid of the run that has it and is removed when
// the lock is given back.
#pragma once

#include "base/file_lookup.h"

// How long a run waits for another to give the lock back.
inline constexpr int LOCK_WAIT_MS = 3000;

struct file_lock {
    int fd = -1;                    // the open lock file while held
    char path[PATH_SIZE] = "";      // its name

    file_lock() = default;
    ~file_lock();
    file_lock(const file_lock&) = delete;
    file_lock& operator=(const file_lock&) = delete;
};

// Takes the lock for a change of the file name (links followed: two names
// of one file share its lock), waiting up to LOCK_WAIT_MS while another run
// holds it. 0 when held, and also when no lock can be had: for what is no
// regular file (a device, "-"), or where no lock file can be made (a folder
// that takes no new file fails the save itself, which says why). -1 when
// another run still holds it, or a stop signal came while waiting; *holder
// then receives that run's pid (0 when unknown).
int lock_for_change(const char* name, file_lock& lock, int* holder);

// Gives the lock back (nothing when none is held).
void unlock_change(file_lock& lock);
