/*
 * Checks the device of the COM slot in use and, when it is no port, puts a lone USB adapter in its
 * place or lists several to choose from. Only com_device in memory changes. The outcome is kept as
 * a full note and a short status, which stand while later checks find the same device working.
 */
#include "serial/cable_finder.h"

#include "base/settings.h"
#include "platform/port_probe.h"
#include "platform/sys_root.h"
#include "platform/tty_names.h"
#include "platform/usb_adapters.h"

#include <cstdio>
#include <sys/stat.h>

namespace {

std::string note, status;
std::string taken;   // the device the slot was given, while it holds it

bool exists(const char* path)
{
    struct stat st;
    return stat(sys_path(path).c_str(), &st) == 0;
}

// A node without hardware behind it (the /dev/ttyS1 of a PC without a
// second serial port, the default COM2) is as good as missing.
bool is_port(const char* path)
{
    return probe_serial_device(path) != 0;
}

std::string slot_name()
{
    // portnum counts from 0, so slot 1 is COM2.
    return "COM" + std::to_string(portnum + 1);
}

void set_slot_device(const std::string& path)
{
    std::snprintf(com_device[portnum], DEVICE_SIZE, "%s", path.c_str());
    // Read back from the slot, as snprintf may have cut a long path and find_cable compares taken
    // with the slot's text.
    taken = com_device[portnum];
}

}  // namespace

cable_find find_cable()
{
    if (portnum < 0 || portnum >= NUM_COMSLOTS)
        return cable_find::slot_device;
    const std::string device = com_device[portnum];
    if (is_port(device.c_str())) {
        // Still the adapter found before: what it says stays true.
        if (device != taken)
            note.clear(), status.clear();
        return cable_find::slot_device;
    }
    // Cleared before the search, so nothing_found leaves both texts empty.
    taken.clear();
    note.clear();
    status.clear();
    const std::vector<usb_adapter> found = find_usb_adapters();
    if (found.empty())
        return cable_find::nothing_found;
    const std::string missing =
        device + " (" + slot_name() + ") " + (exists(device.c_str()) ? "is no serial port" : "does not exist");
    if (found.size() == 1) {
        set_slot_device(found[0].path);
        note = missing + ": using the USB adapter " + found[0].path + ".";
        status = slot_name() + " is " + found[0].kernel + " (found)";
        return cable_find::adapter_taken;
    }
    note = missing + ". USB serial adapters: ";
    for (size_t i = 0; i < found.size(); i++)
        note += (i ? ", " : "") + found[i].path;
    note += ". Choose one with F2, or name it as [" + slot_name() + "] in RIR10.INI.";
    status = slot_name() + ": " + std::to_string(found.size()) + " USB adapters, F2";
    return cable_find::several_adapters;
}

const std::string& cable_note()
{
    return note;
}

const std::string& cable_status()
{
    // Cut in place to fit the status line; the note keeps the full wording.
    if (status.size() > size_t(CABLE_STATUS_WIDTH))
        status.resize(size_t(CABLE_STATUS_WIDTH));
    return status;
}

void assign_slot_device(const char* path)
{
    if (portnum < 0 || portnum >= NUM_COMSLOTS)
        return;
    // This also sets taken, so the next find_cable keeps the note below as long as the device is a
    // port.
    set_slot_device(path);
    const std::string kernel = tty_name(path);
    note = slot_name() + " uses " + std::string(path) + " for this run.";
    status = slot_name() + " is " + kernel;
}
