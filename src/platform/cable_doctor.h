// The cable doctor: what on this Linux machine stands between the user and
// the clone cable, each finding with its cause and a fix the user can type.
// It looks at the USB serial chips in sysfs (platform/usb_devices.h), the
// processes, udev's rules and database, the group file and the kernel's
// messages where they may be read, and at the device nodes given; nothing
// is opened, nothing needs root. Every path goes through sys_path()
// (platform/sys_root.h), so tests build the machine as a folder.
//
// It finds: brltty holding a serial chip (no tty; its interface bound to
// usbfs or nothing; brltty's udev rule installed or brltty running);
// ModemManager free to probe an adapter (a ttyACM device, or a filter
// policy other than strict, and the device not marked
// ID_MM_DEVICE_IGNORE); adapters that share one by-id name, or have no
// serial number; a chip whose driver made no tty, or that the kernel
// refused; a group the user was given after logging in; a device another
// program holds.
#pragma once

#include <string>
#include <vector>

struct cable_advice {
    std::string problem;   // what is wrong and why, for the user
    std::string fix;       // what to do or type
};

// The findings for the devices the user means to use (a COM slot's, the
// adapters'; the node checks look at these) and every USB serial chip
// plugged in. slot ("COM2") is the slot a fix names for RIR10.INI.
std::vector<cable_advice> diagnose_cables(const std::vector<std::string>& devices, const std::string& slot);

// The findings as lines: "Problem:  ..." and "Fix:      ..." for each.
std::vector<std::string> advice_lines(const std::vector<cable_advice>& advice);
