// The folder that stands for "/" wherever the program looks at the system's
// device nodes, sysfs, process tables and serial lock files: the environment variable
// RIR10_SYSROOT, or the real root when it is unset or empty. Tests point it
// at a temporary folder of fake nodes and sysfs entries, so that no test
// looks at, or opens, the machine's serial ports.
#pragma once

#include <string>

// path as the program must use it: under the root folder for a path in
// /dev, /sys, /proc, /run/lock or /var/lock when RIR10_SYSROOT is set, path
// itself otherwise.
// Pseudo-terminals (/dev/pts/N) are never moved.
std::string sys_path(const std::string& path);

// The root folder in use; "" for the real root.
std::string sys_root();
