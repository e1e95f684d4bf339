#include "ui/port_options.h"

#include <cstdio>

#include "base/settings.h"
#include "serial/uart.h"
#include "ui/select_list.h"
#include "winlib/wdefs.h"
#include "winlib/windows.h"
#include "winlib/wtext.h"

uint8_t comport = 0;

uint8_t set_comport()
{
    char rows[NUM_COMSLOTS][ITEM_SIZE] = {};
    for (int i = 0; i < NUM_COMSLOTS; i++)
        std::snprintf(rows[i], ITEM_SIZE, " COM%d: ", i + 1);
    open_window(WIN_PORT);
    int result = get_resp(0, 0, rows, NUM_COMSLOTS, 1, 0, 1, "PORT", "", "1234");
    if (result >= 0 && result < NUM_COMSLOTS)
        comport = uint8_t(result);
    close_window();
    return uint8_t(result);
}

void program_options()
{
    uint8_t choice = set_comport();
    if (choice >= NUM_COMSLOTS)
        return;
    // The new slot's device is opened when a transfer starts.
    closeport();
    portnum = choice;
    char number[8];
    std::snprintf(number, sizeof number, "%d", portnum + 1);
    status_top(69, number, 62);
}
