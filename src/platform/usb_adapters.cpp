/*
 * Gathers candidate nodes in a map keyed by node path, first from /dev and then from the by-id
 * links, so a node found both ways gives one entry. The sysfs records then tell whether a by-id
 * name is ambiguous, and the path chosen must lead to a character device to be listed.
 */
#include "platform/usb_adapters.h"

#include "platform/sys_root.h"
#include "platform/tty_names.h"
#include "platform/usb_devices.h"

#include <algorithm>
#include <map>
#include <sys/stat.h>

namespace {

bool is_char_device(const std::string& path)
{
    struct stat st;
    return stat(sys_path(path).c_str(), &st) == 0 && S_ISCHR(st.st_mode);
}

std::string basename_of(const std::string& path)
{
    return path.substr(path.rfind('/') + 1);
}

}  // namespace

std::vector<usb_adapter> find_usb_adapters()
{
    // The node each name leads to (a by-id link's last part), and the
    // by-id name found for it.
    std::map<std::string, std::string> by_node;
    // Indexing alone creates the key with an empty by-id name; the next loop fills it in where a
    // link exists.
    for (const std::string& name : sys_names("/dev"))
        if (is_usb_tty_name(name))
            by_node["/dev/" + name];
    for (const std::string& name : sys_names("/dev/serial/by-id")) {
        const std::string link = "/dev/serial/by-id/" + name;
        by_node["/dev/" + basename_of(sys_read_link(link))] = link;
    }
    const std::vector<usb_serial_device> devices = find_usb_serial_devices();
    std::vector<usb_adapter> out;
    for (const auto& [node, by_id] : by_node) {
        std::string path = by_id.empty() ? node : by_id;
        if (const usb_serial_device* d = device_of_tty(devices, basename_of(node))) {
            if (shares_by_id_name(*d, devices))
                path = d->by_path.empty() ? node : d->by_path[0];
        }
        // stat follows links, so a link whose node is gone is dropped here.
        if (is_char_device(path))
            out.push_back({path, tty_name(path.c_str()), basename_of(node)});
    }
    std::sort(out.begin(), out.end(), [](const usb_adapter& a, const usb_adapter& b) { return a.path < b.path; });
    return out;
}

std::string adapter_by_id_name(const char* path)
{
    const std::string kernel = tty_name(path);
    // Without this return an empty name would equal that of a dangling link below.
    if (kernel.empty())
        return {};
    const std::string folder = "/dev/serial/by-id";
    for (const std::string& name : sys_names(folder))
        if (tty_name((folder + "/" + name).c_str()) == kernel)
            return name;
    return {};
}
