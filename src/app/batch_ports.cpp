// rir10 --ports: the COM slots with their devices, the USB serial adapters
// plugged in, and whether each can be opened now. Nothing is opened to find
// out (opening a serial port raises DTR and RTS): see platform/port_probe.h.
#include "app/batch.h"

#include "app/batch_util.h"
#include "base/settings.h"
#include "platform/port_probe.h"
#include "platform/usb_adapters.h"
#include "serial/cable_finder.h"

#include <cstdio>
#include <string>

namespace {

std::string state_of(const char* path)
{
    const std::string why = port_open_check(path);
    return why.empty() ? "can be opened" : why;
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
    for (const usb_adapter& a : adapters)
        std::printf("  %s (%s): %s\n", a.path.c_str(), a.kernel.c_str(), state_of(a.path.c_str()).c_str());
    if (!cable_note().empty())
        std::printf("%s\n", cable_note().c_str());
    return 0;
}
