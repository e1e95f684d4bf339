// Why a file could not be read or written, as a text for the user: the
// system's errno values, and the program's own refusals that the system has
// no word for. The own codes lie above every errno value.
#pragma once

enum own_file_error {
    E_FILE_FIFO = 0x10000,   // a reader's input is a FIFO
    E_FILE_DEVICE,           // a reader's input is a device
    E_FILE_SOCKET,           // a socket can be neither read nor written as a file
    E_FILE_BLOCK_DEVICE,     // a block device is not written
    E_FILE_NO_READER,        // a FIFO that nothing reads from
    E_FILE_LINK_REFUSED,     // another user's link in a shared folder
    E_FILE_READ_ONLY,        // the file's owner has no write permission
    E_FILE_OTHER_OWNER,      // replacing it would change its owner
    E_FILE_OWN_INPUT,        // the output is one of this run's inputs
    E_FILE_SCREEN,           // standard output is the editor's screen
    E_FILE_BINARY_TERMINAL,  // binary data is not written to a terminal
    E_FILE_CHANGED,          // the file changed while it was opened
    E_FILE_TOO_BIG,          // an input beyond the size read (note_too_big)
};

// Before returning E_FILE_TOO_BIG: the input's size in bytes (-1 when it
// cannot be known, as for a pipe) and the largest size read.
void note_too_big(long long size, long long limit);

// The text for err; for E_FILE_OWN_INPUT it names the input (see
// input_files.h), for E_FILE_TOO_BIG the sizes ("it is 9.1 MB; files of at
// most 8 MB are read"). Never nullptr.
const char* file_error_text(int err);
