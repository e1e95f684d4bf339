// The USB serial chips plugged in, as sysfs describes them
// (/sys/bus/usb/devices): their ids and strings, the driver bound to their
// serial interface, the tty it made and udev's links to it. A chip that made
// no tty is listed too: that is what the cable doctor (platform/
// cable_doctor.h) looks into. Nothing is opened; every path goes through
// sys_path() (platform/sys_root.h).
#pragma once

#include <string>
#include <vector>

struct usb_serial_device {
    std::string port;       // its name in /sys/bus/usb/devices, "1-1.2"
    std::string interface;  // the serial interface's, "1-1.2:1.0"
    std::string vendor;     // idVendor, "0403"
    std::string product;    // idProduct, "6001"
    std::string maker;      // the manufacturer string, "" when it has none
    std::string name;       // the product string, "" when it has none
    std::string serial;     // the serial number, "" when it has none
    std::string driver;     // bound to the interface: "ftdi_sio", "usbfs", "" for none
    std::string tty;        // the tty it made, "ttyUSB0"; "" for none
    std::string chip;       // the chip known by its ids, "CH340"; "" when unknown
    std::vector<std::string> by_id;     // /dev/serial/by-id/... links to the tty
    std::vector<std::string> by_path;   // /dev/serial/by-path/... links to the tty

    std::string sysfs() const { return "/sys/bus/usb/devices/" + port; }
    std::string ids() const { return vendor + ":" + product; }
    // "the CH340 (1a86:7523)", "the USB Serial (1a86:7523)": the chip by
    // its best name, for a sentence.
    std::string called() const;
    // "0403:6001 FTDI FT232R USB UART, serial A1B2, driver ftdi_sio, tty
    // ttyUSB0": what the user compares with the cable in hand.
    std::string summary() const;
};

// Every serial interface of every USB device, in sysfs order. An interface
// counts when it has a tty, a serial driver, is a known serial chip's, or
// is a CDC ACM interface by its modalias.
std::vector<usb_serial_device> find_usb_serial_devices();

// The devices' entry for the tty named kernel ("ttyUSB0"); nullptr when
// none made it.
const usb_serial_device* device_of_tty(const std::vector<usb_serial_device>& devices, const std::string& kernel);

// Whether d shares its by-id name with another device of all that made a
// tty: udev names a link by the ids, the serial number and the interface
// number, so two chips of one make without serial numbers get one name.
bool shares_by_id_name(const usb_serial_device& d, const std::vector<usb_serial_device>& all);

// Whether driver is one of the kernel's USB serial drivers.
bool is_usb_serial_driver(const std::string& driver);
