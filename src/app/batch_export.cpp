#include "app/batch.h"

#include "base/file_errors.h"
#include "app/batch_util.h"
#include "report/csv_export.h"

#include <cerrno>
#include <cstring>

// rir10 --export DATAFILE CSVFILE [FIRST LAST]
int batch_export(int argc, char** argv)
{
    if (argc != 2 && argc != 4)
        return batch_fail("--export takes DATAFILE CSVFILE [FIRST LAST]");
    int first = 0, last = 39;
    if (argc == 4) {
        first = batch_channel(argv[2]);
        last = batch_channel(argv[3]);
        if (first < 0 || last < 0)
            return batch_fail("--export: FIRST and LAST are channel numbers 0 to 1199");
    }
    if (batch_load(argv[0]) != 0)
        return 1;
    if (write_export_file(argv[1], first, last) != 0)
        return batch_fail("can't write CSV file %s: %s", argv[1], file_error_text(errno));
    return 0;
}
