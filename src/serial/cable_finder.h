// The cable is found: when the COM slot in use names a device that does not
// exist, or is no serial port (a ttyS node without a UART, see
// platform/port_probe.h), and exactly one USB serial adapter is plugged in,
// the slot takes that adapter for this run (the configuration file keeps its own). The
// user is told what was taken, or, with several adapters, which there are.
// Nothing is opened here.
#pragma once

#include <string>

enum class cable_find {
    slot_device,       // the slot's own device is a port (or was taken before)
    adapter_taken,     // its device was missing; the one adapter took its place
    several_adapters,  // its device is missing; the user must choose
    nothing_found,     // its device is missing and no adapter is plugged in
};

// Looks at the slot in use (portnum) and acts as above.
cable_find find_cable();

// The last finding, in full, for a message ("" when the slot's own device
// is used): "/dev/ttyS1 (COM2) does not exist: using the USB adapter
// /dev/serial/by-id/usb-FTDI_...-port0." or "... USB serial adapters:
// A, B. Choose one with F2, or name it as [COM2] in RIR10.INI."
const std::string& cable_note();

// The same in at most CABLE_STATUS_WIDTH characters, for the interface
// status line: "COM2 is ttyUSB0 (found)", "COM2: 2 USB adapters, F2".
inline constexpr int CABLE_STATUS_WIDTH = 32;
const std::string& cable_status();

// Gives the slot in use the device path for this run (the port chooser's
// choice of an adapter); the note says so.
void assign_slot_device(const char* path);
