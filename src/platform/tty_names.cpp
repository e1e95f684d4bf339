/*
 * Follows a path's links with realpath and keeps what stands after the last slash; adapter names
 * are told by prefix alone.
 */
#include "platform/tty_names.h"

#include "platform/sys_root.h"

#include <climits>
#include <cstdlib>

std::string tty_name(const char* path)
{
    char real[PATH_MAX];
    if (!realpath(sys_path(path).c_str(), real))
        return {};
    const std::string r = real;
    return r.substr(r.rfind('/') + 1);
}

bool is_usb_tty_name(const std::string& kernel)
{
    return kernel.rfind("ttyUSB", 0) == 0 || kernel.rfind("ttyACM", 0) == 0;
}
