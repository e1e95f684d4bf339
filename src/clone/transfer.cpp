#include "clone/transfer.h"

#include "base/settings.h"
#include "clone/change_flags.h"
#include "clone/clone_ui.h"
#include "clone/handshake.h"
#include "clone/known_memory.h"
#include "clone/record_transfer.h"
#include "clone/session.h"
#include "clone/verify.h"
#include "image/backups.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <string>

namespace {

// A copy of x10 as a backup of the data file; what went wrong, if anything,
// into failed (told once the session is over, so that no message waits for
// a key while the receiver waits for a packet).
void back_up(const char* kind, std::string& failed)
{
    std::string path;
    if (save_backup(infspc, x10, kind, std::time(nullptr), &path) < 0)
        failed = "Backup not saved: " + path + ": " + std::strerror(errno) + ".";
}

}  // namespace

int16_t transfer_session(bool writing, unsigned mask, unsigned settle, bool only_changed)
{
    // Counted before the handshake: what is sent does not depend on it.
    const int total = only_changed ? changed_records(mask) : records_in(mask);
    if (check_radio(start_cloning()) == -1)
        return -1;
    std::string backup_failed;
    // What is about to be written, before its first packet; a fast write
    // that has nothing to send changes nothing worth a copy.
    if (writing && total > 0)
        back_up("write", backup_failed);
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
    if (!writing && session_failures() < total)
        back_up("read", backup_failed);   // some of it came from the receiver
    if (!backup_failed.empty())
        the_clone_ui().message(backup_failed);
    return 0;
}
