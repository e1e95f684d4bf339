/*
 * Writes the image out as a text report or as a web page and tells the user how it went. dump_data
 * keeps a window of its own open from the progress line to the result, while print_list shows a
 * help line and then a single message window. Both turn a failed write into a reason through
 * errno.
 */
#include "editors/report_dialog.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "base/file_errors.h"
#include "base/settings.h"
#include "ui/message_window.h"
#include "report/html_list.h"
#include "report/report.h"
#include "ui/help.h"
#include "ui/info.h"
#include "winlib/wdefs.h"
#include "winlib/windows.h"
#include "winlib/wtext.h"

namespace {

constexpr int ERROR_ROOM = 56;   // the message window's line, less margins

}  // namespace

void dump_data()
{
    open_window(WIN_RESULT);
    w_xy(0, 1);
    w_c_puts("Writing Data to output file.");
    if (write_report(textoutfspc) != 0) {
        // Saved at once, since the formatting and window calls that follow may change errno.
        const int err = errno;
        // The report's name beside the input it would replace.
        const std::string reason = std::string(": ") + file_error_text(err);
        char named[2 * FSPC_SIZE + 64];
        fit_name(named, sizeof named, "", textoutfspc, reason.c_str(), ERROR_ROOM);
        message_window(WIN_ERROR, "Can't open output file.", err == E_FILE_OWN_INPUT ? named : file_error_text(err));
        // The progress window is still open beneath the error message and has to be closed on this
        // path too.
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

void print_list()
{
    // Beside the data file, so that the page and the image it shows stay
    // together.
    std::string out = infspc;
    // The directory part is kept with its slash: sets/home.dat gives sets/RIR10.html, and a name
    // without a slash gives RIR10.html in the current directory.
    const size_t slash = out.rfind('/');
    out = (slash == std::string::npos ? std::string() : out.substr(0, slash + 1)) + "RIR10.html";
    help_bottom(1, printlisthelp);
    if (write_html_file(out.c_str(), infspc, html_file_date(infspc).c_str()) != 0) {
        const int err = errno;
        char named[2 * FSPC_SIZE + 64];
        fit_name(named, sizeof named, "Can't write ", out.c_str(), ".", ERROR_ROOM);
        message_window(WIN_ERROR, named, file_error_text(err));
        return;
    }
    char line[FSPC_SIZE + 64];
    fit_name(line, sizeof line, "Channel list written to ", out.c_str(), ".", ERROR_ROOM);
    message_window(WIN_RESULT, line, "Open it in a browser to print it.");
}
