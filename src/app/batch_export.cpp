#include "app/batch.h"

#include "base/file_errors.h"
#include "app/batch_util.h"
#include "image/radio_image.h"
#include "listops/channel_range.h"
#include "report/common_csv_export.h"
#include "report/csv_export.h"

#include <cerrno>
#include <cstring>
#include <string>

// rir10 --export DATAFILE CSVFILE [FIRST LAST] [--format common|rir10]; FIRST
// and LAST in any form of a range ("B3" "B5"), or one word for both ("B3").
int batch_export(int argc, char** argv)
{
    // --format and its value may stand anywhere after the verb.
    char* words[4];
    int n = 0;
    bool common = false;
    for (int i = 0; i < argc; i++) {
        if (std::strcmp(argv[i], "--format") == 0) {
            const char* value = i + 1 < argc ? argv[++i] : "";
            if (std::strcmp(value, "common") == 0)
                common = true;
            else if (std::strcmp(value, "rir10") != 0)
                return batch_fail("--format is common or rir10");
        } else if (n < 4) {
            words[n++] = argv[i];
        } else {
            n = 5;
        }
    }
    if (n < 2 || n > 4)
        return batch_fail("--export takes DATAFILE CSVFILE [FIRST LAST] [--format common|rir10]");
    channel_range range{0, CHANNELS_PER_BANK - 1};
    std::string why;
    if (n > 2 && parse_first_last(words[2], words[n - 1], range, why) != 0)
        return batch_fail("--export: %s; %s", why.c_str(), range_forms(false).c_str());
    if (batch_load(words[0]) != 0)
        return 1;
    const int first = range.first, last = range.last;
    const int r = common ? write_common_export_file(words[1], first, last) : write_export_file(words[1], first, last);
    if (r != 0)
        return batch_fail("can't write CSV file %s: %s", words[1], file_error_text(errno));
    return 0;
}
