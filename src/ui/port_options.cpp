#include "ui/port_options.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "base/settings.h"
#include "platform/usb_adapters.h"
#include "platform/usb_devices.h"
#include "serial/cable_finder.h"
#include "serial/uart.h"
#include "ui/info.h"
#include "ui/select_list.h"
#include "winlib/wdefs.h"
#include "winlib/windows.h"
#include "winlib/wtext.h"

uint8_t comport = 0;

namespace {

constexpr int ADAPTER_ROWS = 4;          // rows 5 to 8 of the chooser
constexpr int DETAIL_X = 8;              // where a row's device is written
constexpr int DETAIL_WIDTH = 60;
const char* const chooser_help = "1-4: COM slot  5-8: USB adapter for the slot in use  ESC: leave";

std::string cut(std::string s)
{
    if (s.size() > size_t(DETAIL_WIDTH))
        s.resize(size_t(DETAIL_WIDTH));
    return s;
}

// A slot's device and what the probe makes of it; a long device name (an
// adapter's by-id path) gives way, so that what is said of it shows.
std::string slot_detail(int slot)
{
    std::string said;
    if (check_comport(int16_t(slot)) == 0)
        said += "  (not there)";
    if (slot == portnum)
        said += "  in use";
    return cut(com_device[slot]).substr(0, size_t(DETAIL_WIDTH) - said.size()) + said;
}

// An adapter by its ids, serial number, tty and USB port where sysfs shows
// them (two cables of one make tell apart only so), then by its by-id name
// (the stable one) or its path.
std::string adapter_detail(const usb_adapter& a, const std::vector<usb_serial_device>& devices)
{
    const std::string by_id = "/dev/serial/by-id/";
    std::string s = a.path.rfind(by_id, 0) == 0 ? a.path.substr(by_id.size()) : a.path;
    if (const usb_serial_device* d = device_of_tty(devices, a.node))
        s = d->ids() + " " + (d->serial.empty() ? "no serial" : d->serial) + " " + d->tty + " at " + d->port + "  " + s;
    return cut(s);
}

}  // namespace

uint8_t set_comport()
{
    std::vector<usb_adapter> adapters = find_usb_adapters();
    if (adapters.size() > size_t(ADAPTER_ROWS))
        adapters.resize(size_t(ADAPTER_ROWS));
    const int adapter_rows = std::max(1, int(adapters.size()));
    const int total = NUM_COMSLOTS + adapter_rows;

    char rows[NUM_COMSLOTS + ADAPTER_ROWS][ITEM_SIZE] = {};
    for (int i = 0; i < NUM_COMSLOTS; i++)
        std::snprintf(rows[i], ITEM_SIZE, " COM%d: ", i + 1);
    for (int i = 0; i < adapter_rows; i++)
        std::snprintf(rows[NUM_COMSLOTS + i], ITEM_SIZE, " USB:  ");

    open_window(WIN_PORT);
    for (int i = 0; i < NUM_COMSLOTS; i++)
        w_puts_xy(DETAIL_X, i, slot_detail(i).c_str());
    if (adapters.empty())
        w_puts_xy(DETAIL_X, NUM_COMSLOTS, "no USB serial adapter found");
    const std::vector<usb_serial_device> devices = find_usb_serial_devices();
    for (size_t i = 0; i < adapters.size(); i++)
        w_puts_xy(DETAIL_X, NUM_COMSLOTS + int(i), adapter_detail(adapters[i], devices).c_str());
    help_bottom(1, chooser_help);

    const std::string keys = std::string("12345678").substr(0, size_t(total));
    int result = get_resp(0, 0, rows, total, 1, 0, 1, "PORT", "", keys.c_str());
    if (result >= NUM_COMSLOTS && result < total) {
        // An adapter row gives the slot in use that adapter for this run.
        const int a = result - NUM_COMSLOTS;
        result = a < int(adapters.size()) ? portnum : RESP_ESC;
        if (result != RESP_ESC)
            assign_slot_device(adapters[size_t(a)].path.c_str());
    }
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
    find_cable();
    char number[8];
    std::snprintf(number, sizeof number, "%d", portnum + 1);
    status_top(69, number, 62);
}
