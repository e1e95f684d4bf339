// Helpers shared by the batch verbs.
#pragma once

struct file_lock;

// Prints "rir10: " and the formatted text as one line on standard error;
// returns 1, the exit status of a failed command.
[[gnu::format(printf, 1, 2)]] int batch_fail(const char* fmt, ...);

// Loads the data file name into x10; a file that cannot be read is a
// failure here (the editor would start empty instead). 0 or -1 (reported).
// size, when given, receives the file's length.
int batch_load(const char* name, long long* size = nullptr);

// Takes the lock for changing the data file name (base/file_lock.h) before
// it is read: 0, or -1 after telling that another run is changing it.
int batch_lock(const char* name, file_lock& lock);

struct radio_image;

// Reads the data file name into into; a file that cannot be read or is not
// 25,656 bytes long is a failure (reported). 0 or 1.
int batch_read_image(const char* name, radio_image& into);

// Whether the data file name, size bytes long as read, is a whole image: 0,
// or 1 after "NAME is N bytes long, not 25,656: it is no data file", with
// "; nothing was " and done after it when done is given. A command that
// saves the file it loaded refuses one that is not: saving would replace it
// with an image.
int batch_whole_image(const char* name, long long size, const char* done = nullptr);
