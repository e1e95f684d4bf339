#include "platform/serial_errors.h"

#include <cerrno>
#include <cstring>
#include <grp.h>
#include <sys/stat.h>

namespace {

// The group that owns the device node, as the system names it.
std::string device_group(const char* path)
{
    struct stat st;
    if (stat(path, &st) != 0)
        return {};
    if (const group* g = getgrgid(st.st_gid))
        return g->gr_name;
    return std::to_string(st.st_gid);
}

}  // namespace

std::string serial_open_error_text(const char* path, int err)
{
    const std::string dev = path;
    switch (err) {
    case ENOENT:
        return dev + " does not exist. Plug in the adapter, or set the device of "
                     "this COM slot ([COM1] to [COM4] in RIR10.INI, e.g. /dev/ttyUSB0).";
    case EACCES:
    case EPERM: {
        std::string g = device_group(path);
        if (g.empty())
            g = "dialout";
        return "Permission denied on " + dev + ". It belongs to group " + g +
               ". Join it with: sudo usermod -aG " + g + " $USER, then log in again.";
    }
    case EBUSY:
        return serial_busy_text(path);
    case EIO:
    case ENXIO:
    case ENODEV:
        return dev + " has no serial hardware behind it. Choose the COM slot of "
                     "your adapter, or set its device in RIR10.INI.";
    default:
        return "Cannot open " + dev + ": " + std::strerror(err) + ".";
    }
}

std::string serial_busy_text(const char* path)
{
    return std::string(path) + " is in use by another program. Close that program and try again.";
}

std::string serial_not_tty_text(const char* path)
{
    return std::string(path) + " is not a serial device. Set the device of this COM "
                               "slot in RIR10.INI.";
}

std::string serial_hangup_text(const char* path)
{
    return "The line on " + std::string(path) +
           " was closed (adapter unplugged?). Check the cable and try again.";
}
