/*
 * Takes a whole input, a named file or standard input, into one string through a read loop that
 * both share and that enforces the size limit. A named file is also noted as the run's input while
 * its descriptor is open, before it is read.
 */
#include "report/csv_input.h"

#include "base/file_errors.h"
#include "base/input_files.h"
#include "base/input_open.h"

#include <cerrno>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace {

int read_all(int fd, std::string& text)
{
    char buf[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return -1;
        if (n == 0)
            return 0;
        // Tested before the append, so text never passes the limit; exactly CSV_INPUT_MAX bytes
        // are still taken.
        if (text.size() + size_t(n) > CSV_INPUT_MAX) {
            struct stat st;
            note_too_big(fstat(fd, &st) == 0 && S_ISREG(st.st_mode) ? st.st_size : -1,
                         static_cast<long long>(CSV_INPUT_MAX));
            errno = E_FILE_TOO_BIG;
            return -1;
        }
        text.append(buf, size_t(n));
    }
}

}  // namespace

int read_csv_input(const char* name, std::string& text)
{
    text.clear();
    if (name[0] == '-' && name[1] == '\0')
        return read_all(STDIN_FILENO, text);
    std::FILE* fp = open_input_file(name);
    if (fp == nullptr)
        return -1;
    // Whatever is written later must not replace the list just read.
    note_input(input_role::csv, name, fileno(fp));
    const int r = read_all(fileno(fp), text);
    // fclose may change errno, so the loop's value is carried across it.
    const int err = errno;
    std::fclose(fp);
    errno = err;
    return r;
}
