// The texts a user reads when a serial device cannot be used: what went wrong
// with which device, and what to do about it.
#pragma once

#include <string>

// Why open() of path failed with errno err.
std::string serial_open_error_text(const char* path, int err);

// Another program holds path.
std::string serial_busy_text(const char* path);

// path exists but is not a terminal device.
std::string serial_not_tty_text(const char* path);

// The line of path hung up while in use (unplugged adapter, closed line).
std::string serial_hangup_text(const char* path);
