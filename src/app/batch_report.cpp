/*
 * Loads a data file and writes its text report; a step that fails ends the command with status 1.
 */
#include "app/batch.h"

#include "base/file_errors.h"
#include "app/batch_util.h"
#include "base/settings.h"
#include "report/report.h"

#include <cerrno>
#include <cstring>

// rir10 --report DATAFILE [OUTFILE]
int batch_report(int argc, char** argv)
{
    if (argc < 1 || argc > 2)
        return batch_fail("--report takes DATAFILE [OUTFILE]");
    if (batch_load(argv[0]) != 0)
        return 1;
    // The configuration's [TEXTOUT] key may have set textoutfspc before this verb runs.
    const char* out = argc == 2 ? argv[1] : textoutfspc;
    if (write_report(out) != 0)
        return batch_fail("can't write report file %s: %s", out, file_error_text(errno));
    return 0;
}
