/*
 * Loads the data file into memory and writes it out as one HTML page dated from that file; a
 * failed load or write ends in failure.
 */
#include "app/batch.h"

#include "base/file_errors.h"
#include "app/batch_util.h"
#include "report/html_list.h"

#include <cerrno>

// rir10 --html DATAFILE HTMLFILE
int batch_html(int argc, char** argv)
{
    if (argc != 2)
        return batch_fail("--html takes DATAFILE HTMLFILE");
    if (batch_load(argv[0]) != 0)
        return 1;
    if (write_html_file(argv[1], argv[0], html_file_date(argv[0]).c_str()) != 0)
        return batch_fail("can't write page %s: %s", argv[1], file_error_text(errno));
    return 0;
}
