#include "app/batch.h"

#include "base/file_errors.h"
#include "app/batch_util.h"
#include "report/common_csv_export.h"
#include "report/csv_export.h"

#include <cerrno>
#include <cstring>

// rir10 --export DATAFILE CSVFILE [FIRST LAST] [--format common|rir10]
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
    if (n != 2 && n != 4)
        return batch_fail("--export takes DATAFILE CSVFILE [FIRST LAST] [--format common|rir10]");
    int first = 0, last = 39;
    if (n == 4) {
        first = batch_channel(words[2]);
        last = batch_channel(words[3]);
        if (first < 0 || last < 0)
            return batch_fail("--export: FIRST and LAST are channel numbers 0 to 1199");
    }
    if (batch_load(words[0]) != 0)
        return 1;
    const int r = common ? write_common_export_file(words[1], first, last) : write_export_file(words[1], first, last);
    if (r != 0)
        return batch_fail("can't write CSV file %s: %s", words[1], file_error_text(errno));
    return 0;
}
