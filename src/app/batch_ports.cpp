// rir10 --ports: the COM slots with their devices, the USB serial adapters
// plugged in and whether each can be opened now, the USB serial chips as
// sysfs shows them, the configuration file read, and what the cable doctor
// finds in the way, with its fixes. Nothing is opened to find out (opening
// a serial port raises DTR and RTS): see platform/port_probe.h.
#include "app/batch.h"

#include "app/batch_util.h"
#include "app/config.h"
#include "base/settings.h"
#include "platform/cable_doctor.h"
#include "platform/port_probe.h"
#include "platform/usb_adapters.h"
#include "platform/usb_devices.h"
#include "serial/cable_finder.h"

#include <cstdio>
#include <string>

namespace {

std::string state_of(const char* path)
{
    const std::string why = port_open_check(path);
    return why.empty() ? "can be opened" : why;
}

std::string joined(const std::vector<std::string>& words)
{
    std::string s;
    for (const std::string& w : words)
        s += (s.empty() ? "" : ", ") + w;
    return s.empty() ? "none" : s;
}

}  // namespace

int batch_ports(int argc, char**)
{
    if (argc != 0)
        return batch_fail("--ports takes no arguments");
    // What a transfer would do with a missing device of the slot in use.
    find_cable();
    for (int i = 0; i < NUM_COMSLOTS; i++)
        std::printf("COM%d %s%s: %s\n", i + 1, com_device[i], i == portnum ? " (in use)" : "",
                    state_of(com_device[i]).c_str());
    const std::vector<usb_adapter> adapters = find_usb_adapters();
    std::printf("USB serial adapters:%s\n", adapters.empty() ? " none found" : "");
    std::vector<std::string> devices = {com_device[portnum]};
    for (const usb_adapter& a : adapters) {
        std::printf("  %s (%s): %s\n", a.path.c_str(), a.kernel.c_str(), state_of(a.path.c_str()).c_str());
        devices.push_back(a.path);
    }
    const std::vector<usb_serial_device> chips = find_usb_serial_devices();
    if (!chips.empty())
        std::printf("USB serial chips (/sys/bus/usb/devices):\n");
    for (const usb_serial_device& d : chips)
        std::printf("  %s: %s\n    by-id: %s\n", d.port.c_str(), d.summary().c_str(), joined(d.by_id).c_str());
    std::printf("Configuration file: %s\n", config_source().c_str());
    if (!cable_note().empty())
        std::printf("%s\n", cable_note().c_str());
    for (const std::string& line : advice_lines(diagnose_cables(devices, "COM" + std::to_string(portnum + 1))))
        std::printf("%s\n", line.c_str());
    return 0;
}
