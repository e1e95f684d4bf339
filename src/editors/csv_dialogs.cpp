#include "editors/csv_dialogs.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "base/file_errors.h"
#include "editors/message_window.h"
#include "report/csv_export.h"
#include "report/csv_import.h"
#include "winlib/wdefs.h"

void export_csv_file(int lowchan, int highchan)
{
    if (write_export_file(EXPORT_FILE, lowchan, highchan) != 0) {
        message_window(WIN_ERROR, "Can't open EXPORT.CSV.", file_error_text(errno));
        return;
    }
    char line[64];
    std::snprintf(line, sizeof line, "Channels %04d - %04d exported to EXPORT.CSV", lowchan, highchan);
    message_window(WIN_RESULT, line, nullptr);
}

void import_csv_file()
{
    if (read_import_file(IMPORT_FILE, nullptr) != 0) {
        message_window(WIN_ERROR, "Can't open IMPORT.CSV.", file_error_text(errno));
        return;
    }
    message_window(WIN_RESULT, "IMPORT.CSV imported successfully.", nullptr);
}
