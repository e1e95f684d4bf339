#include "ui/info.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/settings.h"
#include "winlib/screen.h"
#include "winlib/wdefs.h"
#include "winlib/windows.h"
#include "winlib/wtext.h"

namespace {

const char program_title[] = "rir10  -  DJ-X10 memory editor";

// One line of the information window at column 2: the label, then the
// value as stored. A value that would run past the interior, wrap and
// overwrite the line below (a path from the configuration file) shows its
// end after "...".
void info_line(int row, const char* label, const char* value)
{
    const window_frame& f = frame[num_onscreen];
    const int room = f.endx - f.startx - 1 - 2;
    const int label_len = static_cast<int>(std::strlen(label));
    const int len = static_cast<int>(std::strlen(value));
    char line[FSPC_SIZE + 40];
    if (label_len + len <= room || room - label_len < 4)
        std::snprintf(line, sizeof line, "%s%s", label, value);
    else
        std::snprintf(line, sizeof line, "%s...%s", label, value + len - (room - label_len - 3));
    w_puts_xy(2, row, line);
}

// The configuration file as the user knows it: a path under the home
// folder starts with "~/"; "none" when no file was read.
std::string config_shown()
{
    if (config_read[0] == '\0')
        return "none";
    const char* home = std::getenv("HOME");
    const size_t n = home ? std::strlen(home) : 0;
    if (n > 1 && std::strncmp(config_read, home, n) == 0 && config_read[n] == '/')
        return std::string("~") + (config_read + n);
    return config_read;
}

}  // namespace

int io_prompt(const char* msg)
{
    const window_frame& f = frame[num_onscreen];
    setwcolor(1);
    w_xy(0, f.endy - f.starty - 2);
    w_c_puts(msg[0] ? msg : "Press a key to continue");
    setwcolor(0);
    return waitforkb();
}

void help_bottom(int x, const char* msg)
{
    const window_frame& f = frame[num_onscreen];
    int16_t old = tcolor;
    setwcolor(0);
    for (int col = f.startx; col < f.endx; col++)
        write_char(col, f.endy, ' ');
    tcolor = 10;
    write_string(f.startx + x, f.endy, msg);
    tcolor = old;
}

void connect_text()
{
    w_puts_xy(2, 4, "Make sure your interface cable is connected before");
    w_puts_xy(2, 5, "you continue.");
}

int ask_exit(bool unsaved)
{
    open_window(WIN_EXIT);
    w_puts_xy(6, 2, unsaved ? "Changes not saved. Quit anyway? (Y/N)" : "Are you sure you want to quit? (Y/N)");
    int key = io_prompt(" ");
    close_window();
    return (key == 'y' || key == 'Y') ? -1 : 0;
}

void title()
{
    open_window(WIN_CREDITS);
    w_xy(0, 1);
    w_c_puts(program_title);
    setwcolor(2);
    char version[40];
    std::snprintf(version, sizeof version, "Version: %s", RIR10_VERSION);
    w_xy(0, 5);
    w_c_puts(version);
    io_prompt("");
    close_window();
}

void show_info()
{
    open_window(WIN_VERSION);
    w_puts_xy(2, 0, "Version number:                      (VERSION)      ");
    setwcolor(1);
    w_puts(RIR10_VERSION);
    setwcolor(0);
    io_prompt("");
    close_window();
}

void prog_info()
{
    title();
    open_window(WIN_CREDITS);
    char line[FSPC_SIZE + 40];
    std::snprintf(line, sizeof line, "         COM Port: COM%d", portnum + 1);
    w_puts_xy(2, 0, line);
    info_line(1, "  RIR10 Data File: ", infspc);
    info_line(2, " Text Output File: ", textoutfspc);
    // The device behind the COM slot: what COM2 means on this machine.
    const char* device = (portnum >= 0 && portnum < NUM_COMSLOTS) ? com_device[portnum] : "";
    info_line(3, "    Serial Device: ", device);
    info_line(4, "      Config File: ", config_shown().c_str());
    io_prompt("");
    close_window();
}
