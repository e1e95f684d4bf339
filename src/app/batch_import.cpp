#include "app/batch.h"

#include "base/file_errors.h"
#include "base/file_lock.h"
#include "app/batch_util.h"
#include "app/import_options.h"
#include "image/data_file.h"
#include "listops/channel_placing.h"
#include "listops/channel_range.h"
#include "report/common_csv.h"
#include "report/common_csv_import.h"
#include "report/csv_import.h"
#include "report/csv_input.h"
#include "report/foreign_list.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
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
    // A header alone: nothing to set, and --replace would empty its range.
    if (check.channels.empty())
        return batch_fail("%s: it holds no channels; nothing imported", name);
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

// Where --append or --replace put the rows of a channel list.
import_place common_place(const import_options& o)
{
    import_place where;
    if (o.append)
        where.place = csv_place::after_last_used;
    if (o.placed && o.where.how == place_how::replace_range)
        where = {csv_place::from_channel, o.where.range};
    return where;
}

// Another program's list: read whole with the filters, then placed where
// the options say, or nothing done and why told. The summary goes to
// standard output, since rows may have been left out.
int import_foreign(const import_options& o, const std::string& text, list_kind kind)
{
    foreign_list list;
    if (read_foreign_list(text, kind, o.filters, list) != 0) {
        if (!list.error.empty())
            return batch_fail("%s: %s; nothing imported", o.file, list.error.c_str());
        for (const csv_problem& p : list.problems)
            batch_fail("%s %s", o.file, list_problem_text(p).c_str());
        return batch_fail("%s: nothing imported, %zu problem%s", o.file, list.problems.size(),
                          list.problems.size() == 1 ? "" : "s");
    }
    const int count = int(list.channels.size());
    placing plan;
    if (place_channels(list.channels.data(), nullptr, count, o.where, &plan) != 0) {
        if (plan.room == 0 && plan.left_out > 0 && o.where.how != place_how::replace_range)
            return batch_fail("%s: no channel is free after C9:39 for its %d channels; nothing imported", o.file,
                              count);
        return batch_fail("%s: %d of its %d channels do not fit %s; nothing imported", o.file, plan.left_out,
                          count, o.where.how == place_how::replace_range ? "into the range" : "before the end at C9:39");
    }
    std::printf("%s\n", list_summary(list, plan.written.first, plan.written.first + count - 1).c_str());
    return 0;
}

}  // namespace

// rir10 --import DATAFILE FILE [--append | --at FIRST | --replace FIRST LAST] [filters]
int batch_import(int argc, char** argv)
{
    import_options o;
    if (parse_import_options(argc, argv, utc_day_of(std::time(nullptr)), o) != 0)
        return 1;
    const char* const datafile = o.datafile;
    const char* const file = o.file;
    // From the load to the save: another run's change in between would be
    // lost.
    file_lock lock;
    if (batch_lock(datafile, lock) != 0)
        return 1;
    errno = 0;
    long long size = 0;
    if (read_struct(datafile, &size) != 0) {
        // An image made up of the list alone would be mostly zeros.
        if (errno == ENOENT)
            return batch_fail("%s does not exist: read the receiver into it first (rir10 --read %s), or import "
                              "into an existing data file.",
                              datafile, datafile);
        return batch_fail("can't read data file %s: %s", datafile, file_error_text(errno));
    }
    // So would one made up of a short file, the list given first say.
    if (batch_whole_image(datafile, size, "imported") != 0)
        return 1;
    std::string text;
    errno = 0;
    if (read_csv_input(file, text) != 0)
        return batch_fail("can't read CSV file %s: %s", file, file_error_text(errno));
    const list_kind kind = tell_list_kind(text);
    if (kind == list_kind::unknown)
        return batch_fail("%s", unknown_kind_text(file).c_str());
    if (const char* option = option_not_for(o, kind)) {
        if (kind == list_kind::rir10_csv && (o.append || o.placed))
            return batch_fail("%s is for CSV files whose header names Location and Frequency", option);
        return batch_fail("%s is not for %s, which is a %s", option, file, list_kind_name(kind));
    }
    if (kind != list_kind::common_csv && kind != list_kind::rir10_csv) {
        if (import_foreign(o, text, kind) != 0)
            return 1;
    } else if (kind == list_kind::common_csv) {
        if (import_common(file, text, common_place(o)) != 0)
            return 1;
    } else {
        csv_import_counts counts;
        if (import_csv_text(text, &counts) != 0)
            return batch_fail("can't read CSV file %s: %s", file, file_error_text(errno));
        // The data file stays as it was.
        if (counts.stored == 0)
            return batch_fail("%s", nothing_imported_text(file, counts, "--format common").c_str());
    }
    if (save_image(datafile) != 0)
        return batch_fail("can't write data file %s: %s", datafile, file_error_text(errno));
    return 0;
}
