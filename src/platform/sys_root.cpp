#include "platform/sys_root.h"

#include <cstdlib>

std::string sys_root()
{
    // Read on every call: tests set and clear it between cases.
    const char* root = std::getenv("RIR10_SYSROOT");
    return root ? root : "";
}

std::string sys_path(const std::string& path)
{
    const std::string root = sys_root();
    if (root.empty())
        return path;
    for (const char* top : {"/dev/", "/sys/", "/proc/"})
        if (path.rfind(top, 0) == 0)
            return root + path;
    return path;
}
