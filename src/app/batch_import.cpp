#include "app/batch.h"

#include "base/file_errors.h"
#include "base/file_lock.h"
#include "app/batch_util.h"
#include "image/data_file.h"
#include "report/common_csv.h"
#include "report/common_csv_import.h"
#include "report/csv_import.h"
#include "report/csv_input.h"

#include <cerrno>
#include <cstring>
#include <string>

namespace {

// A channel list with a header naming its columns: checked whole, then
// applied, or every bad row told and nothing applied.
int import_common(const char* name, const std::string& text, bool append)
{
    common_csv_check check;
    if (check_common_csv(text, append ? csv_place::after_last_used : csv_place::at_location, check) != 0) {
        for (const csv_problem& p : check.problems)
            batch_fail("%s %s", name, problem_text(p).c_str());
        return batch_fail("%s: nothing imported, %zu problem%s", name, check.problems.size(),
                          check.problems.size() == 1 ? "" : "s");
    }
    apply_common_csv(check);
    return 0;
}

}  // namespace

// rir10 --import DATAFILE CSVFILE [--append]
int batch_import(int argc, char** argv)
{
    const bool append = argc == 3 && std::strcmp(argv[2], "--append") == 0;
    if (argc != 2 && !append)
        return batch_fail("--import takes DATAFILE CSVFILE [--append]");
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
        if (import_common(argv[1], text, append) != 0)
            return 1;
    } else if (append) {
        return batch_fail("--append is for CSV files whose header names Location and Frequency");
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
