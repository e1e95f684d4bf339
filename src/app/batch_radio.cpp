#include "app/batch_radio.h"

#include "app/batch_util.h"
#include "base/file_errors.h"
#include "base/settings.h"
#include "clone/known_memory.h"
#include "clone/read_radio.h"
#include "clone/session.h"
#include "clone/write_radio.h"
#include "image/data_file.h"
#include "image/radio_image.h"
#include "serial/uart.h"

#include <cerrno>
#include <cstring>

namespace {

// The session's end, as an exit status: the failures have been told (the
// batch clone interface prints the summary).
int session_status()
{
    return session.line_lost || session_failures() > 0 ? 1 : 0;
}

}  // namespace

int batch_read(int argc, char** argv)
{
    if (argc != 1)
        return batch_fail("--read takes DATAFILE");
    // An existing data file is the image the read starts from, as the
    // editor's image is: a record that fails keeps the file's contents
    // instead of zeros, and the sections a read does not touch (the link
    // table) stay as the file had them. A missing file starts from zeros.
    read_struct(argv[0]);
    const int16_t found = read_radio();
    closeport();
    if (found != 0)
        return 1;
    if (save_image(argv[0]) != 0)
        return batch_fail("can't write data file %s: %s", argv[0], file_error_text(errno));
    return session_status();
}

int batch_write(int argc, char** argv)
{
    static const char usage[] = "--write takes DATAFILE [--fast [--since OLDFILE]]";
    bool fast = false;
    const char* file = nullptr;
    const char* since = nullptr;
    for (int i = 0; i < argc; i++) {
        if (std::strcmp(argv[i], "--fast") == 0)
            fast = true;
        else if (std::strcmp(argv[i], "--since") == 0 && i + 1 < argc && !since)
            since = argv[++i];
        else if (!file)
            file = argv[i];
        else
            return batch_fail(usage);
    }
    if (!file)
        return batch_fail(usage);
    if (since && !fast)
        return batch_fail("--since works with --fast: a full write sends every record");
    if (since) {
        // What the receiver held: only the records that differ go out.
        static radio_image old;
        errno = 0;
        if (read_image_file(since, old) != 0)
            return batch_fail("can't read data file %s: %s", since, file_error_text(errno));
        receiver_holds_image(old);
    }
    long long size = 0;
    if (batch_load(file, &size) != 0)
        return 1;
    // Anything else (an empty file, a report) would go into the receiver's
    // memory as if it were an image.
    if (size != IMAGE_SIZE)
        return batch_fail("%s is %lld bytes long, not 25,656: it is no data file; nothing was sent", file, size);
    if (fast)
        fastclone = 1;
    const int16_t found = write_radio();
    closeport();
    if (found != 0)
        return 1;
    return session_status();
}
