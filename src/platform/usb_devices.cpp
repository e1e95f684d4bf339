/*
 * Walks the device folders of sysfs and the interface folders below each, building one record for
 * each serial interface: ids and strings are read once per device and copied, then driver, tty and
 * links are added. The chip table and the driver list decide whether an interface without a tty
 * still counts. The lookups work on the finished vector; device_of_tty returns a pointer into it,
 * so the vector must outlive that pointer and stay unchanged meanwhile.
 */
#include "platform/usb_devices.h"

#include "platform/sys_root.h"
#include "platform/tty_names.h"

namespace {

// The serial chips the common cables are built on, which braille display
// daemons and refusing drivers concern.
struct known_chip {
    const char* vendor;
    const char* product;
    const char* chip;
};
// Compared as text, so the ids stand here as sysfs writes them: four hex digits, in lower case.
const known_chip known_chips[] = {
    {"0403", "6001", "FTDI FT232R"},   {"0403", "6010", "FTDI FT2232"},  {"0403", "6011", "FTDI FT4232"},
    {"0403", "6014", "FTDI FT232H"},   {"0403", "6015", "FTDI FT230X"},  {"10c4", "ea60", "CP210x"},
    {"10c4", "ea70", "CP2105"},        {"10c4", "ea71", "CP2108"},       {"1a86", "7523", "CH340"},
    {"1a86", "7522", "CH340K"},        {"1a86", "5523", "CH341"},        {"1a86", "55d4", "CH9102"},
    {"067b", "2303", "PL2303"},        {"067b", "23a3", "PL2303GC"},     {"067b", "23c3", "PL2303GT"},
    {"067b", "23d3", "PL2303GL"},      {"067b", "23e3", "PL2303GE"},     {"067b", "23f3", "PL2303GS"},
};

const char* const serial_drivers[] = {
    "ftdi_sio", "cp210x", "ch341", "pl2303", "cdc_acm", "usb_serial_simple", "ark3116", "oti6858",
    "spcp8x5", "mos7720", "mos7840", "ti_usb_3410_5052", "io_ti", "keyspan", "digi_acceleport",
};

std::string chip_of(const std::string& vendor, const std::string& product)
{
    for (const known_chip& k : known_chips)
        if (vendor == k.vendor && product == k.product)
            return k.chip;
    return {};
}

std::string basename_of(const std::string& path)
{
    // Without a slash rfind gives npos, and npos + 1 wraps to 0: the whole string comes back, and
    // an empty one stays empty.
    return path.substr(path.rfind('/') + 1);
}

// The tty an interface made: a ttyUSBn folder (the USB serial drivers) or
// tty/ttyACMn (cdc_acm).
std::string tty_of(const std::string& iface_dir)
{
    for (const std::string& name : sys_names(iface_dir))
        if (is_usb_tty_name(name))
            return name;
    // Returns in its first pass: the first name in the folder is the tty, and an empty folder
    // falls through to "".
    for (const std::string& name : sys_names(iface_dir + "/tty"))
        return name;
    return {};
}

// The links in folder that point at /dev/KERNEL (udev writes them as
// ../../KERNEL).
std::vector<std::string> links_to(const std::string& folder, const std::string& kernel)
{
    std::vector<std::string> out;
    // An interface without a tty has no links; an empty kernel must not reach the comparison,
    // where an empty link target would equal it.
    if (kernel.empty())
        return out;
    for (const std::string& name : sys_names(folder))
        if (basename_of(sys_read_link(folder + "/" + name)) == kernel)
            out.push_back(folder + "/" + name);
    return out;
}

// "1.0" of "1-1.2:1.0": udev's by-id name holds the interface number.
std::string interface_number(const std::string& iface)
{
    return iface.substr(iface.find(':') + 1);
}

}  // namespace

bool is_usb_serial_driver(const std::string& driver)
{
    for (const char* d : serial_drivers)
        if (driver == d)
            return true;
    return false;
}

std::string usb_serial_device::called() const
{
    // The known chip's name comes before the product string, which may be as vague as "USB
    // Serial".
    const std::string what = !chip.empty() ? chip : !name.empty() ? name : "USB serial chip";
    return "the " + what + " (" + ids() + ")";
}

std::string usb_serial_device::summary() const
{
    std::string s = ids();
    for (const std::string& word : {maker, name})
        if (!word.empty())
            s += " " + word;
    s += ", serial " + (serial.empty() ? std::string("none") : serial);
    s += ", driver " + (driver.empty() ? std::string("none") : driver);
    s += ", tty " + (tty.empty() ? std::string("none") : tty);
    return s;
}

std::vector<usb_serial_device> find_usb_serial_devices()
{
    const std::string top = "/sys/bus/usb/devices";
    std::vector<usb_serial_device> out;
    for (const std::string& port : sys_names(top)) {
        if (port.find(':') != std::string::npos)
            continue;   // an interface; it is looked at below its device
        const std::string dir = top + "/" + port;
        usb_serial_device d;
        d.port = port;
        d.vendor = sys_read_line(dir + "/idVendor");
        d.product = sys_read_line(dir + "/idProduct");
        if (d.vendor.empty())
            continue;
        d.maker = sys_read_line(dir + "/manufacturer");
        d.name = sys_read_line(dir + "/product");
        d.serial = sys_read_line(dir + "/serial");
        d.chip = chip_of(d.vendor, d.product);
        for (const std::string& iface : sys_names(dir)) {
            // Keeps the device's own interfaces: for port 1-1 the folder 1-1:1.0 passes, while
            // 1-1.2, a device behind a hub, does not.
            if (iface.rfind(port + ":", 0) != 0)
                continue;
            const std::string idir = dir + "/" + iface;
            usb_serial_device s = d;
            s.interface = iface;
            s.driver = basename_of(sys_read_link(idir + "/driver"));
            s.tty = tty_of(idir);
            // In a modalias this is interface class 02 with subclass 02, the abstract control
            // model of CDC.
            const bool acm = sys_read_line(idir + "/modalias").find("ic02isc02") != std::string::npos;
            // One of the four signs is enough. A known chip with neither driver nor tty is kept,
            // while an unknown one bound to usbfs is left out unless it is CDC ACM.
            if (s.tty.empty() && !is_usb_serial_driver(s.driver) && s.chip.empty() && !acm)
                continue;
            s.by_id = links_to("/dev/serial/by-id", s.tty);
            s.by_path = links_to("/dev/serial/by-path", s.tty);
            out.push_back(s);
        }
    }
    return out;
}

bool shares_by_id_name(const usb_serial_device& d, const std::vector<usb_serial_device>& all)
{
    // The interface test keeps d from matching itself when all holds it too. Empty serials count
    // as equal: with the same ids, 1-1:1.0 and 1-2:1.0 share a name, but 1-1:1.0 and 1-1:1.1 do
    // not, as their interface numbers differ.
    for (const usb_serial_device& o : all)
        if (o.interface != d.interface && !o.tty.empty() && o.vendor == d.vendor && o.product == d.product &&
            o.serial == d.serial && interface_number(o.interface) == interface_number(d.interface))
            return true;
    return false;
}

const usb_serial_device* device_of_tty(const std::vector<usb_serial_device>& devices, const std::string& kernel)
{
    // Records without a tty hold "", so an empty kernel must not be allowed to match them.
    for (const usb_serial_device& d : devices)
        if (!kernel.empty() && d.tty == kernel)
            return &d;
    return nullptr;
}
