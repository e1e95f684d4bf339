#include "base/file_errors.h"

#include "base/file_lookup.h"
#include "base/input_files.h"

#include <cstdio>
#include <cstring>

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
        static char text[PATH_SIZE + 40];
        std::snprintf(text, sizeof text, "it is %s", last_input_clash());
        return text;
    }
    case E_FILE_SCREEN: return "standard output is the editor's screen";
    case E_FILE_BINARY_TERMINAL: return "standard output is a terminal; send it to a file";
    case E_FILE_CHANGED: return "it changed while it was being opened";
    default: return std::strerror(err);
    }
}
