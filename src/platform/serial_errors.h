// The texts a user reads when a serial device cannot be used: what went wrong
// with which device, and what to do about it.
#pragma once

#include <sys/stat.h>

#include <string>

// Why open() of path failed with errno err.
std::string serial_open_error_text(const char* path, int err);

// Access to path was refused; st is its node (nullptr where it cannot be
// read). Names the group to join only where that group may read and write
// the node and is not root; else the administrator is asked for access.
std::string serial_permission_text(const char* path, const struct stat* st);

// Another program holds path.
std::string serial_busy_text(const char* path);

// path exists but is not a terminal device.
std::string serial_not_tty_text(const char* path);

// The line of path hung up while in use (unplugged adapter, closed line).
std::string serial_hangup_text(const char* path);
