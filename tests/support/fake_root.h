// A temporary folder that stands for "/" where the program looks for serial
// ports (RIR10_SYSROOT) for one scope, with helpers to make its fake device
// nodes and sysfs entries; the previous root comes back at the end.
#pragma once

#include "tests/support/temp_dir.h"

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <unistd.h>

// A pseudo-terminal pair: its slave is a character device that stands in for
// an adapter's node. Nothing answers on it.
struct test_pty {
    int master = posix_openpt(O_RDWR | O_NOCTTY);
    std::string path;
    test_pty()
    {
        if (master >= 0 && grantpt(master) == 0 && unlockpt(master) == 0)
            path = ptsname(master);
    }
    ~test_pty()
    {
        if (master >= 0)
            close(master);
    }
    test_pty(const test_pty&) = delete;
    test_pty& operator=(const test_pty&) = delete;
    std::string kernel_name() const { return path.substr(path.rfind('/') + 1); }
};

// A USB serial chip as sysfs shows it: the device /sys/bus/usb/devices/PORT
// with its ids and strings, its interface PORT:1.0 with the driver bound to
// it and the tty it made.
struct usb_chip {
    std::string port = "1-2";
    std::string vendor = "1a86", product = "7523";
    std::string maker = "QinHeng Electronics", name = "USB Serial";
    std::string serial;          // "" for none
    std::string driver = "ch341";   // "" for none
    std::string tty = "ttyUSB0";    // "" for none
    std::string by_id;           // the by-id link to make, "" for none
};

class fake_sysroot {
public:
    fake_sysroot()
    {
        if (const char* old = std::getenv("RIR10_SYSROOT"))
            old_ = old, had_ = true;
        setenv("RIR10_SYSROOT", dir.path().c_str(), 1);
        std::filesystem::create_directories(dir.file("dev"));
    }
    ~fake_sysroot()
    {
        if (had_)
            setenv("RIR10_SYSROOT", old_.c_str(), 1);
        else
            unsetenv("RIR10_SYSROOT");
    }
    fake_sysroot(const fake_sysroot&) = delete;
    fake_sysroot& operator=(const fake_sysroot&) = delete;

    // name (relative to the root) becomes a symbolic link to target.
    void link(const std::string& target, const std::string& name) const
    {
        std::filesystem::create_directories(std::filesystem::path(dir.file(name)).parent_path());
        std::filesystem::create_symlink(target, dir.file(name));
    }
    // A USB adapter whose node is a pseudo-terminal: /dev/KERNEL links to
    // the pty, and /dev/serial/by-id/BY_ID to /dev/KERNEL, as udev makes it.
    void adapter(const std::string& pty, const std::string& kernel, const std::string& by_id) const
    {
        link(pty, "dev/" + kernel);
        if (!by_id.empty())
            link("../../" + kernel, "dev/serial/by-id/" + by_id);
    }

    // The file name (relative to the root) holding bytes, its folders made.
    void put(const std::string& name, const std::string& bytes) const
    {
        std::filesystem::create_directories(std::filesystem::path(dir.file(name)).parent_path());
        dir.put(name, bytes);
    }
    // chip in sysfs; its tty's node /dev/TTY links to pty (when given),
    // with the by-id link the chip names and a by-path link for its port.
    void usb(const usb_chip& c, const std::string& pty = "") const
    {
        const std::string dev = "sys/bus/usb/devices/" + c.port;
        const std::string iface = dev + "/" + c.port + ":1.0";
        std::filesystem::create_directories(dir.file(iface));
        dir.put(dev + "/idVendor", c.vendor + "\n");
        dir.put(dev + "/idProduct", c.product + "\n");
        dir.put(dev + "/manufacturer", c.maker + "\n");
        dir.put(dev + "/product", c.name + "\n");
        if (!c.serial.empty())
            dir.put(dev + "/serial", c.serial + "\n");
        dir.put(iface + "/modalias", "usb:v" + c.vendor + "p" + c.product + "d0264dcFFdsc00dp00icFFisc01ip00in00\n");
        if (!c.driver.empty())
            link("../../../../../../bus/usb/drivers/" + c.driver, iface + "/driver");
        if (c.tty.empty())
            return;
        const bool acm = c.tty.rfind("ttyACM", 0) == 0;
        std::filesystem::create_directories(dir.file(iface + (acm ? "/tty/" : "/") + c.tty));
        std::filesystem::create_directories(dir.file("sys/class/tty/" + c.tty));
        dir.put("sys/class/tty/" + c.tty + "/dev", std::string(acm ? "166:" : "188:") + c.tty.substr(6) + "\n");
        if (!pty.empty())
            link(pty, "dev/" + c.tty);
        if (!c.by_id.empty())
            link("../../" + c.tty, "dev/serial/by-id/" + c.by_id);
        link("../../" + c.tty, "dev/serial/by-path/pci-0000:00:14.0-usb-0:" + c.port.substr(2) + ":1.0-port0");
    }
    // A process pid called name, with its command line (words split at
    // blanks) and, when given, a descriptor open on held.
    void process(long pid, const std::string& name, const std::string& args = "", const std::string& held = "") const
    {
        const std::string p = "proc/" + std::to_string(pid);
        std::filesystem::create_directories(dir.file(p + "/fd"));
        dir.put(p + "/comm", name + "\n");
        std::string cmdline = args.empty() ? name : args;
        for (char& ch : cmdline)
            if (ch == ' ')
                ch = '\0';
        dir.put(p + "/cmdline", cmdline + std::string(1, '\0'));
        if (!held.empty())
            link(held, p + "/fd/3");
    }

    temp_dir dir;

private:
    std::string old_;
    bool had_ = false;
};
