#include "app/batch.h"

#include "base/file_errors.h"
#include "base/file_lock.h"
#include "app/batch_util.h"
#include "image/data_file.h"
#include "listops/channel_placing.h"
#include "listops/channel_range.h"
#include "report/common_csv.h"
#include "report/common_csv_import.h"
#include "report/csv_import.h"
#include "report/csv_input.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Where the rows of a channel list go: at their Locations, after the last
// channel in use (--append), or in place of a range (--replace).
struct import_place {
    csv_place place = csv_place::at_location;
    channel_range range;   // --replace
};

int report_problems(const char* name, const common_csv_check& check)
{
    for (const csv_problem& p : check.problems)
        batch_fail("%s %s", name, problem_text(p).c_str());
    return batch_fail("%s: nothing imported, %zu problem%s", name, check.problems.size(),
                      check.problems.size() == 1 ? "" : "s");
}

// A channel list with a header naming its columns: checked whole, then
// applied, or every bad row told and nothing applied.
int import_common(const char* name, const std::string& text, const import_place& where)
{
    common_csv_check check;
    if (check_common_csv(text, where.place, check, where.range.first) != 0)
        return report_problems(name, check);
    if (where.place != csv_place::from_channel) {
        apply_common_csv(check);
        return 0;
    }
    std::vector<channel_rec> recs;
    for (const csv_channel& c : check.channels)
        recs.push_back(c.rec);
    placing plan;
    if (place_channels(recs.data(), nullptr, int(recs.size()), {place_how::replace_range, where.range}, &plan) != 0)
        return batch_fail("%s: nothing imported: its %zu channels do not fit into the %d of the range", name,
                          recs.size(), where.range.count());
    return 0;
}

// The words after CSVFILE: none, --append, or --replace FIRST LAST.
int read_place(int argc, char** argv, import_place& out)
{
    if (argc == 2)
        return 0;
    if (argc == 3 && std::strcmp(argv[2], "--append") == 0) {
        out.place = csv_place::after_last_used;
        return 0;
    }
    if (argc == 5 && std::strcmp(argv[2], "--replace") == 0) {
        std::string why;
        if (parse_first_last(argv[3], argv[4], out.range, why) != 0)
            return batch_fail("--import --replace: %s; %s", why.c_str(), range_forms(false).c_str());
        out.place = csv_place::from_channel;
        return 0;
    }
    return batch_fail("--import takes DATAFILE CSVFILE [--append] [--replace FIRST LAST]");
}

}  // namespace

// rir10 --import DATAFILE CSVFILE [--append] [--replace FIRST LAST]
int batch_import(int argc, char** argv)
{
    import_place where;
    if (read_place(argc, argv, where) != 0)
        return 1;
    // From the load to the save: another run's change in between would be
    // lost.
    file_lock lock;
    if (batch_lock(argv[0], lock) != 0)
        return 1;
    errno = 0;
    if (read_struct(argv[0]) != 0) {
        // An image made up of the list alone would be mostly zeros.
        if (errno == ENOENT)
            return batch_fail("%s does not exist: read the receiver into it first (rir10 --read %s), or import "
                              "into an existing data file.",
                              argv[0], argv[0]);
        return batch_fail("can't read data file %s: %s", argv[0], file_error_text(errno));
    }
    std::string text;
    errno = 0;
    if (read_csv_input(argv[1], text) != 0)
        return batch_fail("can't read CSV file %s: %s", argv[1], file_error_text(errno));
    if (is_common_csv(text)) {
        if (import_common(argv[1], text, where) != 0)
            return 1;
    } else if (where.place != csv_place::at_location) {
        return batch_fail("%s is for CSV files whose header names Location and Frequency", argv[2]);
    } else {
        csv_import_counts counts;
        if (import_csv_text(text, &counts) != 0)
            return batch_fail("can't read CSV file %s: %s", argv[1], file_error_text(errno));
        // The data file stays as it was.
        if (counts.stored == 0)
            return batch_fail("%s", nothing_imported_text(argv[1], counts, "--format common").c_str());
    }
    if (save_image(argv[0]) != 0)
        return batch_fail("can't write data file %s: %s", argv[0], file_error_text(errno));
    return 0;
}
