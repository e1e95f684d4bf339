#include "editors/report_dialog.h"

#include <cerrno>
#include <cstring>

#include "base/file_errors.h"
#include "base/settings.h"
#include "editors/message_window.h"
#include "report/report.h"
#include "ui/info.h"
#include "winlib/wdefs.h"
#include "winlib/windows.h"
#include "winlib/wtext.h"

void dump_data()
{
    open_window(WIN_RESULT);
    w_xy(0, 1);
    w_c_puts("Writing Data to output file.");
    if (write_report(textoutfspc) != 0) {
        const char* why = file_error_text(errno);
        message_window(WIN_ERROR, "Can't open output file.", why);
        close_window();
        return;
    }
    char line[FSPC_SIZE + 32];
    fit_name(line, sizeof line, "Data Written to ", textoutfspc, ".", window_room());
    w_xy(0, 1);
    w_c_puts(line);
    io_prompt("");
    close_window();
}
