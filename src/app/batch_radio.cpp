#include "app/batch_radio.h"

#include "app/batch_clone_ui.h"
#include "app/batch_since.h"
#include "app/batch_util.h"
#include "base/atomic_file.h"
#include "base/digit_groups.h"
#include "base/file_errors.h"
#include "base/file_lock.h"
#include "base/settings.h"
#include "base/stop_signals.h"
#include "clone/read_again.h"
#include "image/change_record.h"
#include "clone/read_radio.h"
#include "clone/record_attempts.h"
#include "clone/session.h"
#include "clone/verify.h"
#include "clone/write_radio.h"
#include "image/backups.h"
#include "image/data_file.h"
#include "image/radio_image.h"
#include "report/image_diff.h"
#include "serial/uart.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <sys/stat.h>

namespace {

// The session's end, as an exit status: the failures have been told (the
// batch clone interface prints the summary).
int session_status()
{
    return session.line_lost || session_failures() > 0 || batch_verify_failed() ? 1 : 0;
}

// "Read 2,426 records", or "Read 2,400 of 2,426 records" when some failed.
std::string records_moved(const char* verb)
{
    const int came = session.total - session_failures();
    std::string text = std::string(verb) + " " + with_commas(came);
    if (came != session.total)
        text += " of " + with_commas(session.total);
    return text + (session.total == 1 ? " record" : " records");
}

// A transfer a signal cut short: the user is told, the status is 1.
bool stopped(const char* what_now)
{
    if (session_stop_signal() == 0 || session.stopped_at.empty())
        return false;
    batch_fail("stopped by %s: the transfer was ended and %s released; %s", stop_signal_name(session_stop_signal()),
               com_name(), what_now);
    return true;
}

// A data file that is a FIFO, open from before the read to the save.
struct fifo_output {
    atomic_file f;

    // Opens name when it is a FIFO; 0 (nothing done for anything else) or
    // -1 with f.error set.
    int open(const char* name, input_role data)
    {
        char target[PATH_SIZE];
        bool exists = false;
        struct stat st;
        if (atomic_target(name, target, sizeof target, exists, st) != 0 || !exists || !S_ISFIFO(st.st_mode))
            return 0;
        return atomic_open(f, name, &data) ? 0 : -1;
    }
    int write_image()
    {
        if (std::fwrite(&x10, sizeof x10, 1, f.fp) != 1) {
            const int err = errno;
            atomic_discard(f);
            errno = err;
            return -1;
        }
        return atomic_commit(f);
    }
    ~fifo_output() { atomic_discard(f); }
};

// rir10 --read DATAFILE --again: the records the newest read backup lists
// as failed, read in one session and merged into DATAFILE. After a read
// that lost the receiver DATAFILE was left as it was, older than that
// backup: the backup, which holds what came, is then the base.
int batch_read_again(const char* file)
{
    file_lock lock;
    if (batch_lock(file, lock) != 0)
        return 1;
    std::snprintf(infspc, sizeof infspc, "%s", file);
    std::vector<failed_record> list;
    std::string backup;
    if (failed_in_last_read(file, list, &backup) != 0 || list.empty())
        return batch_fail("%s", NOTHING_TO_READ_AGAIN);
    struct stat file_st, backup_st;
    const bool file_newer = stat(file, &file_st) == 0 && stat(backup.c_str(), &backup_st) == 0 &&
                            (file_st.st_mtim.tv_sec > backup_st.st_mtim.tv_sec ||
                             (file_st.st_mtim.tv_sec == backup_st.st_mtim.tv_sec &&
                              file_st.st_mtim.tv_nsec >= backup_st.st_mtim.tv_nsec));
    static radio_image base;
    long long size = 0;
    const char* from = file_newer && read_image_file(file, base, &size) == 0 && size == IMAGE_SIZE ? file
                                                                                                  : backup.c_str();
    if (read_image_file(from, base, &size) != 0)
        return batch_fail("can't read data file %s: %s", from, file_error_text(errno));
    if (size != IMAGE_SIZE)
        return batch_fail("%s is no whole image: nothing was read", from);
    read_struct(from);
    const input_role data = input_role::data_file;
    if (const int err = atomic_check(file, &data, true))
        return batch_fail("can't write data file %s: %s; nothing was read", file, file_error_text(err));
    read_again_result r;
    const int16_t found = read_again(list, r);
    closeport();
    if (found != 0)
        return 1;
    const std::string not_saved = std::string(file) + " was not saved";
    if (stopped(not_saved.c_str()))
        return 1;
    the_clone_ui().message(read_again_text(r));
    if (session.receiver_lost || session.line_lost)
        return batch_fail("%s was not saved: the read did not get to the end; the records that came are in a "
                          "backup in %s",
                          file, backup_folder(file).c_str());
    if (save_image(file) != 0)
        return batch_fail("can't write data file %s: %s", file, file_error_text(errno));
    batch_closing_line(records_moved("Read") + " again", std::string("; saved ") + file + ".");
    return r.missing.empty() ? 0 : 1;
}

// An existing data file is the image the read starts from, as the
// editor's image is: a record that fails keeps the file's contents instead
// of zeros, and the sections a read does not touch (the link table) stay as
// the file had them. A missing file starts from zeros, and so does one that
// is no whole image (a report named by mistake): its bytes would stand in
// the link table. The file's lock is held from that read to the save,
// minutes later. 0, or 1 told.
int image_to_read_into(const char* file, file_lock& lock)
{
    if (batch_lock(file, lock) != 0)
        return 1;
    static radio_image existing;
    long long size = 0;
    if (read_image_file(file, existing, &size) == 0 && size == IMAGE_SIZE)
        read_struct(file);
    std::snprintf(infspc, sizeof infspc, "%s", file);   // its backups go beside it
    return 0;
}

// A read takes minutes: a data file that cannot be saved is told before it
// instead of after it, when the image would be lost. 0, or 1 told.
int check_it_can_be_saved(const char* file, fifo_output& fifo)
{
    const input_role data = input_role::data_file;
    if (const int err = atomic_check(file, &data, true))
        return batch_fail("can't write data file %s: %s; nothing was read", file, file_error_text(err));
    // Whether a FIFO has a reader only opening it tells, and closing it
    // again would end that reader's input: it is opened now and kept.
    if (fifo.open(file, data) != 0)
        return batch_fail("can't write data file %s: %s; nothing was read", file, file_error_text(fifo.f.error));
    return 0;
}

// Saves the image a read that ran to its end brought, and tells it; the
// exit status.
int save_what_came(const char* file, fifo_output& fifo)
{
    // Half an image is not saved over the file the user asked to stop.
    const std::string not_saved = std::string(file) + " was not saved";
    if (stopped(not_saved.c_str()))
        return 1;
    // Nor an image the receiver stopped sending halfway: from a missing file
    // it would be mostly zeros, and written back one day it would erase the
    // receiver. The records that came are in the read's backup.
    if (session.receiver_lost || session.line_lost) {
        const bool some_came = session_failures() < session.total;
        const std::string kept =
            backups && some_came ? "; the records that came are in a backup in " + backup_folder(file) : "";
        return batch_fail("%s was not saved: the read did not get to the end%s", file, kept.c_str());
    }
    if ((fifo.f.fp ? fifo.write_image() : save_image(file)) != 0)
        return batch_fail("can't write data file %s: %s", file, file_error_text(errno));
    batch_closing_line(records_moved("Read"), std::string("; saved ") + file + ".");
    return session_status();
}

}  // namespace

int batch_read(int argc, char** argv)
{
    if (argc == 2 && std::strcmp(argv[1], "--again") == 0)
        return batch_read_again(argv[0]);
    if (argc == 2 && std::strcmp(argv[0], "--again") == 0)
        return batch_read_again(argv[1]);
    if (argc != 1)
        return batch_fail("--read takes DATAFILE [--again]");
    file_lock lock;
    if (image_to_read_into(argv[0], lock) != 0)
        return 1;
    fifo_output fifo;
    if (check_it_can_be_saved(argv[0], fifo) != 0)
        return 1;
    int16_t found;
    found = read_radio();
    closeport();
    if (found != 0)
        return 1;
    return save_what_came(argv[0], fifo);
}

namespace {

// The words of --write.
struct write_words {
    const char* file = nullptr;
    const char* since = nullptr;
    bool fast = false;
    bool force = false;
};

// 0, or 1 after telling what is wrong with the words.
int read_write_words(int argc, char** argv, write_words& w)
{
    static const char usage[] = "--write takes DATAFILE [--fast [--since OLDFILE]] [--force]";
    for (int i = 0; i < argc; i++) {
        if (std::strcmp(argv[i], "--fast") == 0)
            w.fast = true;
        else if (std::strcmp(argv[i], "--force") == 0)
            w.force = true;
        else if (std::strcmp(argv[i], "--since") == 0 && i + 1 < argc && !w.since)
            w.since = argv[++i];
        else if (!w.file)
            w.file = argv[i];
        else
            return batch_fail(usage);
    }
    if (!w.file)
        return batch_fail(usage);
    if (w.since && !w.fast)
        return batch_fail("--since works with --fast: a full write sends every record");
    return 0;
}

// "FILE is 1,024 bytes long, not 25,656: ..." for a file of size that
// would go into the receiver's memory as if it were an image.
int no_image_to_send(const char* file, long long size)
{
    return batch_fail("%s is %s bytes long, not 25,656: it is no data file; nothing was sent", file,
                      with_commas(size).c_str());
}

// Takes the data file that --since names for file as what the receiver
// holds: only the records that differ from it go out. 0, or 1 told.
int receiver_held(const char* since, const char* file)
{
    std::string old_file;
    if (since_file(since, file, old_file) != 0)
        return 1;
    static radio_image old;
    errno = 0;
    long long old_size = 0;
    if (read_image_file(old_file.c_str(), old, &old_size) != 0)
        return batch_fail("can't read data file %s: %s", old_file.c_str(), file_error_text(errno));
    // A part of an image would make records look sent that are not.
    if (old_size != IMAGE_SIZE)
        return no_image_to_send(old_file.c_str(), old_size);
    receiver_holds_image(old);
    return 0;
}

// Loads file into x10 as the image to write. 0, or 1 told.
int image_to_write(const char* file, bool force)
{
    long long size = 0;
    if (batch_load(file, &size) != 0)
        return 1;
    // Anything else (an empty file, a report) would go into the receiver's
    // memory as if it were an image.
    if (size != IMAGE_SIZE)
        return no_image_to_send(file, size);
    // The editor asks twice before it writes such an image; a command asks
    // nobody, so it wants to be told.
    if (image_blank() && !force)
        return batch_fail("%s holds nothing but zero bytes: written, it would erase the receiver's channels, "
                          "bandplan and settings; nothing was sent (--force writes it all the same)",
                          file);
    return 0;
}

}  // namespace

int batch_write(int argc, char** argv)
{
    write_words w;
    if (read_write_words(argc, argv, w) != 0)
        return 1;
    if (w.since && receiver_held(w.since, w.file) != 0)
        return 1;
    if (image_to_write(w.file, w.force) != 0)
        return 1;
    if (w.fast)
        fastclone = 1;
    std::snprintf(infspc, sizeof infspc, "%s", w.file);   // its backups go beside it
    int16_t found;
    found = write_radio();
    closeport();
    if (found != 0)
        return 1;
    const std::string part = std::string("the receiver holds part of ") + w.file;
    if (stopped(part.c_str()))
        return 1;
    if (session.total > 0 && !session.line_lost && !session.receiver_lost)
        batch_closing_line(records_moved("Wrote"), verifywrite ? std::string(", read back.") : std::string("."));
    return session_status();
}

int batch_verify(int argc, char** argv)
{
    if (argc != 1)
        return batch_fail("--verify takes DATAFILE");
    long long size = 0;
    if (batch_load(argv[0], &size) != 0 || batch_whole_image(argv[0], size) != 0)
        return 1;
    static readback rb;
    int16_t found;
    found = verify_session(rb);
    closeport();
    if (found != 0)
        return 1;
    if (stopped("nothing was compared"))
        return 1;
    if (!session.line_lost && !session.receiver_lost) {
        const int differ = differing_records(rb);
        batch_closing_line(records_moved("Verified"),
                           differ == 0 ? std::string("; the receiver holds the file.")
                                       : "; " + with_commas(differ) + (differ == 1 ? " differs." : " differ."));
    }
    // The differences are what the command answers: on standard output.
    for (const std::string& line : image_differences(x10, rb.got, "the file", "the receiver"))
        std::printf("%s\n", line.c_str());
    if (rb.unread > 0)
        batch_fail("%d %s could not be read back; the first: %s.", rb.unread, rb.unread == 1 ? "record" : "records",
                   rb.first_unread.c_str());
    return differing_records(rb) > 0 || rb.unread > 0 || session_status() != 0 ? 1 : 0;
}
