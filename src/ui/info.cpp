#include "ui/info.h"

#include <cstdio>
#include <cstring>

#include "app/settings/settings.h"
#include "winlib/screen.h"
#include "winlib/wdefs.h"
#include "winlib/windows.h"
#include "winlib/wtext.h"

namespace {

const char program_title[] = "rir10  -  DJ-X10 memory editor";

bool letter_or_digit(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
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

int ask_exit()
{
    open_window(WIN_EXIT);
    w_puts_xy(6, 2, "Are you sure you want to quit? (Y/N)");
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
    std::snprintf(line, sizeof line, "  RIR10 Data File: %s", infspc);
    w_puts_xy(2, 1, line);
    std::snprintf(line, sizeof line, " Text Output File: %s", textoutfspc);
    w_puts_xy(2, 2, line);
    // The device behind the COM slot: what COM2 means on this machine.
    const char* device = (portnum >= 0 && portnum < NUM_COMSLOTS) ? com_device[portnum] : "";
    std::snprintf(line, sizeof line, "    Serial Device: %s", device);
    w_puts_xy(2, 3, line);
    io_prompt("");
    close_window();
}

void strip_cr(char* str)
{
    int len = int(std::strlen(str));
    while (len > 0 && !letter_or_digit(str[len - 1]))
        len--;
    str[len] = '\0';
}
