// rir10 --find DATAFILE QUERY and rir10 --duplicates DATAFILE: the channel
// screen's find and DUPLICATES on a data file, printed in the report's
// channel lines.
#include "app/batch.h"

#include "app/batch_util.h"
#include "editors/duplicate_lines.h"
#include "image/radio_image.h"
#include "listops/channel_find.h"
#include "report/report.h"

#include <cstdio>

int batch_find(int argc, char** argv)
{
    if (argc != 2)
        return batch_fail("--find takes DATAFILE QUERY");
    find_query q;
    char error[160];
    if (parse_find_query(argv[1], q, error, sizeof error) != 0)
        return batch_fail("%s", error);
    if (batch_read_image(argv[0], x10) != 0)
        return 1;
    static int found[NUM_CHANNELS];
    const int n = find_all(q, found);
    for (int i = 0; i < n; i++)
        std::printf("%s\n", channel_report_line(found[i]).c_str());
    if (n == 0)
        return batch_fail("No channel matches %s.", q.typed);
    return 0;
}

int batch_duplicates(int argc, char** argv)
{
    if (argc != 1)
        return batch_fail("--duplicates takes DATAFILE");
    if (batch_read_image(argv[0], x10) != 0)
        return 1;
    const duplicate_list d = list_duplicates();
    for (const std::string& line : d.lines)
        std::printf("%s\n", line.c_str());
    return d.groups > 0 ? 1 : 0;
}
