/*
 * Builds the sentences shown to the user when a serial device fails. serial_open_error_text picks
 * the case by errno and hands refused access and a busy device to the functions that word them, so
 * those texts read the same when called directly. No state is kept between calls, and path must
 * not be null, since every function makes a std::string from it.
 */
#include "platform/serial_errors.h"

#include <cerrno>
#include <cstring>
#include <grp.h>
#include <sys/stat.h>

std::string serial_permission_text(const char* path, const struct stat* st)
{
    const std::string dev = path;
    // Joining the node's group helps only where that group may read and
    // write it; and nobody should be told to join root.
    if (st && (st->st_mode & (S_IRGRP | S_IWGRP)) == (S_IRGRP | S_IWGRP) && st->st_gid != 0) {
        // getgrgid gives null for an id without a group entry; the number then stands in, so gid
        // 1234 reads "group 1234".
        const group* g = getgrgid(st->st_gid);
        std::string name = g ? g->gr_name : std::to_string(st->st_gid);
        return "Permission denied on " + dev + ". It belongs to group " + name +
               ". Join it with: sudo usermod -aG " + name + " $USER, then log in again.";
    }
    return "Permission denied on " + dev +
           ". Ask the administrator for read and write access to it (a udev rule).";
}

std::string serial_open_error_text(const char* path, int err)
{
    const std::string dev = path;
    // Tested before errno, because opening an empty path fails with ENOENT and the text would
    // begin with a blank name.
    if (dev.empty())
        return "This COM slot has no device. Set one with [COM1] to [COM4] in RIR10.INI "
               "(e.g. /dev/ttyUSB0), or choose another slot.";
    switch (err) {
    case ENOENT:
        return dev + " does not exist. Plug in the adapter, or set the device of "
                     "this COM slot ([COM1] to [COM4] in RIR10.INI, e.g. /dev/ttyUSB0).";
    case EACCES:
    case EPERM: {
        struct stat st;
        // stat needs no read or write permission on the node itself, so it can succeed where open
        // was refused. If it fails too, nullptr selects the administrator text.
        return serial_permission_text(path, stat(path, &st) == 0 ? &st : nullptr);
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
