/*
 * Reports failures and loads, locks and measures data files for the batch verbs. Each helper that
 * fails has already printed its message through batch_fail, so the caller only has to pass on a
 * failing status.
 */
#include "app/batch_util.h"

#include "base/file_errors.h"
#include "base/file_lock.h"
#include "image/data_file.h"
#include "image/radio_image.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>

int batch_fail(const char* fmt, ...)
{
    // A longer message is cut to 1,023 characters and still terminated.
    char text[1024];
    va_list ap;
    va_start(ap, fmt);
    std::vsnprintf(text, sizeof text, fmt, ap);
    va_end(ap);
    std::fprintf(stderr, "rir10: %s\n", text);
    return 1;
}

int batch_load(const char* name, long long* size)
{
    // Cleared so that the message cannot give the reason of an earlier, unrelated failure.
    errno = 0;
    if (read_struct(name, size) != 0) {
        batch_fail("can't read data file %s: %s", name, file_error_text(errno));
        return -1;
    }
    return 0;
}

int batch_lock(const char* name, file_lock& lock)
{
    // Stays 0 when the lock call fills in no process id; the message then leaves it out.
    int holder = 0;
    if (lock_for_change(name, lock, &holder) == 0)
        return 0;
    if (holder > 0)
        batch_fail("%s is being changed by another rir10 (pid %d)", name, holder);
    else
        batch_fail("%s is being changed by another rir10", name);
    return -1;
}

int batch_read_image(const char* name, radio_image& into)
{
    errno = 0;
    long long size = 0;
    if (read_image_file(name, into, &size) != 0)
        return batch_fail("can't read data file %s: %s", name, file_error_text(errno));
    return batch_whole_image(name, size);
}

int batch_whole_image(const char* name, long long size, const char* done)
{
    if (size == IMAGE_SIZE)
        return 0;
    // With done as "saved" the line ends in "it is no data file; nothing was saved".
    return batch_fail("%s is %lld bytes long, not 25,656: it is no data file%s%s", name, size,
                      done ? "; nothing was " : "", done ? done : "");
}
