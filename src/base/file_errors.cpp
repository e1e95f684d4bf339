/*
 * Turns an error code into the words shown to the user. Most codes give a fixed text; two are
 * composed on demand, one from the clash that input_files.cpp recorded last, the other from the
 * sizes note_too_big stored. Both sources are global and hold only the latest case, so the text
 * must be fetched before another one overwrites them.
 */
#include "base/file_errors.h"

#include "base/file_lookup.h"
#include "base/input_files.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

long long too_big_size = -1, too_big_limit = 0;

constexpr double MB = 1024.0 * 1024.0;

}  // namespace

void note_too_big(long long size, long long limit)
{
    too_big_size = size;
    too_big_limit = limit;
}

const char* file_error_text(int err)
{
    switch (err) {
    case E_FILE_FIFO: return "it is a FIFO, not a file";
    case E_FILE_DEVICE: return "it is a device, not a file";
    case E_FILE_SOCKET: return "it is a socket, not a file";
    case E_FILE_BLOCK_DEVICE: return "it is a block device, which is never written";
    case E_FILE_NO_READER: return "it is a FIFO that no program reads from";
    case E_FILE_LINK_REFUSED:
        return "it is a link another user made in a shared folder; it is not followed";
    case E_FILE_READ_ONLY: return "the file is read-only";
    case E_FILE_OTHER_OWNER: return "the file belongs to another user";
    case E_FILE_OWN_INPUT: {
        // Static, so the pointer outlives the call; the next call for this code overwrites it.
        static char text[PATH_SIZE + 40];
        std::snprintf(text, sizeof text, "it is %s", last_input_clash());
        return text;
    }
    case E_FILE_SCREEN: return "standard output is the editor's screen";
    case E_FILE_BINARY_TERMINAL: return "standard output is a terminal; send it to a file";
    case E_FILE_CHANGED: return "it changed while it was being opened";
    case E_FILE_TOO_BIG: {
        static char text[96];
        // Whole megabytes, rounded down: 8388608 bytes give 8.
        const int limit = static_cast<int>(too_big_limit / (1024 * 1024));
        if (too_big_size < 0) {
            std::snprintf(text, sizeof text, "it is more than %d MB; files of at most %d MB are read", limit, limit);
        } else {
            // Rounded up: a file just over the limit must not read as the limit.
            const double tenths = std::ceil(static_cast<double>(too_big_size) / MB * 10.0) / 10.0;
            // One byte over 8 MB, 8388609, is just above 80 tenths, goes up to 81 and prints as
            // 8.1.
            std::snprintf(text, sizeof text, "it is %.1f MB; files of at most %d MB are read", tenths, limit);
        }
        return text;
    }
    default: return std::strerror(err);
    }
}
