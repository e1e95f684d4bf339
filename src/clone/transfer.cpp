#include "clone/transfer.h"

#include "base/settings.h"
#include "clone/change_flags.h"
#include "clone/clone_ui.h"
#include "clone/handshake.h"
#include "clone/record_transfer.h"
#include "clone/session.h"
#include "clone/verify.h"
#include "image/backups.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <string>

namespace {

// A copy of x10 as a backup of the data file, noted as note says; its path
// into path ("" when none was made). What went wrong, if anything, goes
// into failed (told once the session is over, so that no message waits for
// a key while the receiver waits for a packet).
void back_up(const backup_note& note, std::string& path, std::string& failed)
{
    std::string tried;
    const int r = save_backup(infspc, x10, note, std::time(nullptr), &tried);
    path = r == 0 ? tried : "";
    if (r < 0)
        failed = "Backup not saved: " + tried + ": " + std::strerror(errno) + ".";
}

// What the session leaves the receiver holding, for the backup's note: a
// read that got every record, or a write that got through to its end
// packet, is complete. The records of a read back after a write are not
// the write's.
backup_note session_note(bool writing)
{
    backup_note note;
    note.kind = writing ? backup_kind::write : backup_kind::read;
    note.failed = failed_records();
    note.complete = note.failed.empty() && session.stopped_at.empty() && !session.line_lost;
    return note;
}

}  // namespace

int16_t transfer_session(bool writing, unsigned mask, unsigned settle, bool only_changed)
{
    // Counted before the handshake: what is sent does not depend on it.
    const int total = only_changed ? changed_records(mask) : records_in(mask);
    if (check_radio(start_cloning()) == -1)
        return -1;
    std::string backup_failed, written_backup;
    // What is about to be written, before its first packet; a fast write
    // that has nothing to send changes nothing worth a copy. It is noted
    // complete once the write has got to its end.
    if (writing && total > 0)
        back_up({backup_kind::write, false, {}}, written_backup, backup_failed);
    begin_session(writing, total);
    forget_written();
    static readback checked;
    if (writing) {
        write_sections(mask, only_changed);
        if (verifywrite)
            read_back_written(checked);
    } else {
        read_sections(mask);
    }
    end_clone();
    report_session();
    settle_flags(settle);
    // A fast write that had nothing to send has nothing to show as checked.
    if (writing && verifywrite && total > 0)
        the_clone_ui().verified(checked);
    std::string read_backup;
    if (!writing && session_failures() < total)
        back_up(session_note(false), read_backup, backup_failed);   // some of it came from the receiver
    // The write is over: complete, or with the records that failed.
    if (!written_backup.empty() && write_backup_note(written_backup, session_note(true)) != 0 &&
        backup_failed.empty())
        backup_failed = "Backup note not saved: " + backup_note_path(written_backup) + ": " + std::strerror(errno) + ".";
    if (!backup_failed.empty())
        the_clone_ui().message(backup_failed);
    return 0;
}
