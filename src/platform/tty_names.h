// The kernel's names of tty devices: the name of the device behind a path,
// and the names it gives USB serial adapters. The port probe, the list of
// adapters and the list of USB serial chips all name ttys this way, and each
// of them builds on the next; the names stand alone so that none of them
// has to reach back up for them. Every path goes through sys_path()
// (platform/sys_root.h).
#pragma once

#include <string>

// The kernel's name of the device behind path (ttyUSB0 for a by-id link to
// it), "" when path does not exist.
std::string tty_name(const char* path);

// Whether kernel (a node's name, e.g. ttyUSB0) is one the kernel gives USB
// serial adapters: ttyUSB* and ttyACM*.
bool is_usb_tty_name(const std::string& kernel);
