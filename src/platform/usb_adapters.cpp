#include "platform/usb_adapters.h"

#include "platform/port_probe.h"
#include "platform/sys_root.h"

#include <algorithm>
#include <dirent.h>
#include <sys/stat.h>

namespace {

// The names in folder (path as the user knows it) that pass keep.
template <class Keep>
std::vector<std::string> names_in(const std::string& folder, Keep keep)
{
    std::vector<std::string> out;
    DIR* d = opendir(sys_path(folder).c_str());
    if (!d)
        return out;
    while (const dirent* e = readdir(d)) {
        const std::string name = e->d_name;
        if (name != "." && name != ".." && keep(name))
            out.push_back(folder + "/" + name);
    }
    closedir(d);
    std::sort(out.begin(), out.end());
    return out;
}

bool is_char_device(const std::string& path)
{
    struct stat st;
    return stat(sys_path(path).c_str(), &st) == 0 && S_ISCHR(st.st_mode);
}

}  // namespace

bool is_usb_tty_name(const std::string& kernel)
{
    return kernel.rfind("ttyUSB", 0) == 0 || kernel.rfind("ttyACM", 0) == 0;
}

std::vector<usb_adapter> find_usb_adapters()
{
    std::vector<std::string> paths = names_in("/dev/serial/by-id", [](const std::string&) { return true; });
    if (paths.empty())
        paths = names_in("/dev", is_usb_tty_name);
    std::vector<usb_adapter> out;
    for (const std::string& p : paths)
        if (is_char_device(p))
            out.push_back({p, tty_name(p.c_str())});
    return out;
}

std::string adapter_by_id_name(const char* path)
{
    const std::string kernel = tty_name(path);
    if (kernel.empty())
        return {};
    const std::string folder = "/dev/serial/by-id";
    for (const std::string& p : names_in(folder, [](const std::string&) { return true; }))
        if (tty_name(p.c_str()) == kernel)
            return p.substr(folder.size() + 1);
    return {};
}
