// The folder that stands for "/" wherever the program looks at the system's
// device nodes, sysfs, process tables, serial lock files, udev's rules and
// database and the group file: the environment variable RIR10_SYSROOT, or
// the real root when it is unset or empty. Tests point it at a temporary
// folder of fake nodes and sysfs entries, so that no test looks at, or
// opens, the machine's serial ports.
#pragma once

#include <string>
#include <vector>

// path as the program must use it: under the root folder for a path in
// /dev, /sys, /proc, /run, /etc, /var/lock, /usr/lib/udev or /lib/udev when
// RIR10_SYSROOT is set, path itself otherwise.
// Pseudo-terminals (/dev/pts/N) are never moved.
std::string sys_path(const std::string& path);

// The root folder in use; "" for the real root.
std::string sys_root();

// The names in folder (a path as the user knows it, through sys_path),
// sorted, without "." and ".."; empty when it cannot be read.
std::vector<std::string> sys_names(const std::string& folder);

// The first line of the file path (through sys_path) without its line end;
// "" when it cannot be read. For sysfs attributes and /proc entries.
std::string sys_read_line(const std::string& path);

// What the symbolic link path (through sys_path) points at, as written in
// it; "" when path is no link.
std::string sys_read_link(const std::string& path);
