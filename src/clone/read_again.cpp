/*
 * Takes the failed records listed in a read backup's note and reads just those in one session.
 * ask_read_again finds the list and asks the user, read_again moves the records and sorts them
 * into came and missing, and read_again_text words the result. When something came, a new backup
 * is saved whose note holds what is still missing, so the next round starts from the shorter list.
 */
#include "clone/read_again.h"

#include "base/digit_groups.h"
#include "base/settings.h"
#include "clone/clone_ui.h"
#include "clone/handshake.h"
#include "clone/record_transfer.h"
#include "clone/sections.h"
#include "clone/session.h"
#include "clone/transfer_confirm.h"
#include "image/change_record.h"

#include <cerrno>
#include <cstring>
#include <ctime>

namespace {

// The section a note names, or NUM_SECTIONS for a name no section has.
section_id section_named(const std::string& name)
{
    for (int s = 0; s < NUM_SECTIONS; s++)
        if (name == sections[s].name)
            return section_id(s);
    return NUM_SECTIONS;
}

constexpr int NAMES_TOLD = 5;

}  // namespace

int failed_in_last_read(const char* data_file, std::vector<failed_record>& records, std::string* backup)
{
    // The first read backup with a note decides, even when its list is empty: failures noted in
    // other backups are then not offered.
    for (const backup_file& b : list_backups(data_file)) {
        if (b.kind != backup_kind::read || !b.noted)
            continue;
        records = b.note.failed;
        if (backup)
            *backup = b.path;
        return 0;
    }
    return -1;
}

int16_t read_again(const std::vector<failed_record>& list, read_again_result& out)
{
    out = read_again_result{};
    std::vector<failed_record> asked;
    for (const failed_record& f : list) {
        const section_id s = section_named(f.section);
        // The name is checked first because NUM_SECTIONS is no valid index into sections.
        if (s != NUM_SECTIONS && f.record >= 0 && f.record < sections[s].records())
            asked.push_back(f);
    }
    out.asked = int(asked.size());
    if (check_radio(start_cloning()) == -1)
        return -1;
    begin_session(false, out.asked);
    // read_section_record does not add to the list of failed records, so the misses are gathered
    // in out.missing here.
    forget_written();
    section_id last = NUM_SECTIONS;
    for (const failed_record& f : asked) {
        const section_id s = section_named(f.section);
        // A change of section starts a new progress step: two channels followed by the banner
        // start steps at the first and third record.
        if (read_section_record(s, f.record, s != last) == 0)
            out.came++;
        else
            out.missing.push_back(f);
        last = s;
    }
    end_clone();
    report_session();
    // An area's marks say the image may differ from the receiver: they go
    // where every record of the area is what the receiver holds.
    for (int a = 0; a < NUM_AREAS; a++)
        if (receiver_has_sections(sections_of(image_area(a))))
            settle_area(image_area(a));
    // When nothing came no backup is saved, so the earlier note with the full list stays the one
    // found next time.
    if (out.came > 0) {
        backup_note note;
        note.kind = backup_kind::read;
        note.failed = out.missing;
        note.complete = false;   // the records of this session only came from the receiver
        std::string path;
        if (save_backup(infspc, x10, note, std::time(nullptr), &path) < 0)
            the_clone_ui().message("Backup not saved: " + path + ": " + std::strerror(errno) + ".");
    }
    return 0;
}

std::string read_again_text(const read_again_result& r)
{
    const std::string records = r.asked == 1 ? " record" : " records";
    if (r.missing.empty())
        return (r.asked == 1 ? "The record came." : "All " + with_commas(r.asked) + records + " came.");
    std::string text = with_commas(r.came) + " of " + with_commas(r.asked) + records + " came; still missing: ";
    // With 7 missing, five names are followed by " and 2 more".
    for (size_t i = 0; i < r.missing.size() && i < NAMES_TOLD; i++)
        text += (i ? ", " : "") + r.missing[i].name;
    if (r.missing.size() > NAMES_TOLD)
        text += " and " + with_commas(static_cast<long long>(r.missing.size()) - NAMES_TOLD) + " more";
    return text + ".";
}

const char* const NOTHING_TO_READ_AGAIN = "Nothing to read again: no read backup lists records that failed.";

namespace {

// Kept outside the function because the lambda captures nothing and reads the list when the
// transfer runs.
std::vector<failed_record> pending;   // the list ask_read_again's transfer reads

}  // namespace

void ask_read_again()
{
    if (failed_in_last_read(infspc, pending) != 0 || pending.empty()) {
        the_clone_ui().message(NOTHING_TO_READ_AGAIN);
        return;
    }
    confirm_and_transfer({false, "records that failed"}, [](int) {
        read_again_result r;
        if (read_again(pending, r) == 0)
            the_clone_ui().message(read_again_text(r));
    }, 0);
}
