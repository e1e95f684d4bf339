#include "app/batch.h"

#include "base/file_errors.h"
#include "app/batch_util.h"
#include "image/data_file.h"
#include "report/csv_import.h"

#include <cerrno>
#include <cstring>

// rir10 --import DATAFILE CSVFILE
int batch_import(int argc, char** argv)
{
    if (argc != 2)
        return batch_fail("--import takes DATAFILE CSVFILE");
    if (batch_load(argv[0]) != 0)
        return 1;
    errno = 0;
    if (read_import_file(argv[1], nullptr) != 0)
        return batch_fail("can't read CSV file %s: %s", argv[1], file_error_text(errno));
    if (save_image(argv[0]) != 0)
        return batch_fail("can't write data file %s: %s", argv[0], file_error_text(errno));
    return 0;
}
