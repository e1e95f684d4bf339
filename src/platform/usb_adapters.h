// The USB serial adapters plugged in, found by their device nodes: one entry
// for each node /dev/ttyUSB* and /dev/ttyACM*, and for each node a link in
// /dev/serial/by-id leads to, named by the stable name udev gives it. Two
// adapters of one make without serial numbers share one by-id name (the
// link leads to whichever came last): such an adapter is named by its
// /dev/serial/by-path link, the USB socket it is in, else by its node.
// Nothing is opened; every path goes through sys_path()
// (platform/sys_root.h).
#pragma once

#include <string>
#include <vector>

struct usb_adapter {
    std::string path;     // what the user is shown and the slot is given
    std::string kernel;   // the kernel's name of the device, e.g. ttyUSB0
    std::string node;     // the node in /dev the path leads to, e.g. ttyUSB0
};

// The adapters present, one for each device, sorted by path; empty when
// there are none.
std::vector<usb_adapter> find_usb_adapters();

// The by-id name ("usb-FTDI_FT232R_USB_UART_A1-if00-port0") of the adapter
// behind path, whichever name path gives it; "" when it has none.
std::string adapter_by_id_name(const char* path);
