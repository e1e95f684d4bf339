// The USB serial adapters plugged in, found by their device nodes: the
// stable names udev gives them under /dev/serial/by-id, or, where there are
// none, the nodes /dev/ttyUSB* and /dev/ttyACM*. Nothing is opened; every
// path goes through sys_path() (platform/sys_root.h).
#pragma once

#include <string>
#include <vector>

struct usb_adapter {
    std::string path;     // what the user is shown and the slot is given
    std::string kernel;   // the kernel's name of the device, e.g. ttyUSB0
};

// Whether kernel (a node's name, e.g. ttyUSB0) is one the kernel gives USB
// serial adapters: ttyUSB* and ttyACM*.
bool is_usb_tty_name(const std::string& kernel);

// The adapters present, sorted by path; empty when there are none.
std::vector<usb_adapter> find_usb_adapters();

// The by-id name ("usb-FTDI_FT232R_USB_UART_A1-if00-port0") of the adapter
// behind path, whichever name path gives it; "" when it has none.
std::string adapter_by_id_name(const char* path);
