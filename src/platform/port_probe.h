// What a serial device path stands for, found without opening it: opening
// a serial port raises DTR and RTS, which resets boards that listen to DTR
// and disturbs whatever else hangs on the line. Only stat(), access(), the
// device's sysfs entries, the kernel's table of file locks and the UUCP
// lock files are consulted.
// Every path goes through sys_path() (platform/sys_root.h).
#pragma once

#include <string>
#include <sys/stat.h>

// 0 when path is no serial port (missing, not a character device, a ttyS
// node without a UART, a terminal that is no serial line), 2 for a UART
// whose sysfs entry shows a FIFO, 1 for any other port: a USB adapter, a
// pseudo-terminal, or a device sysfs says nothing about.
int probe_serial_device(const char* path);

// The same decision from the sysfs folder of a tty (/sys/class/tty/NAME)
// for a character device that is no pseudo-terminal: a `type` file decides
// for the 8250 family (0 = no UART there), else a `device` link means a
// port with hardware behind it; a folder without either (a virtual
// console) is no serial port. A folder that does not exist tells nothing:
// 1, and opening the device for a transfer will tell.
int tty_class_presence(const std::string& class_dir);

// Who holds the node st (the kernel's name of its device is name), and how
// it is known: a flock() in the kernel's lock table (/proc/locks), a UUCP
// lock file (/run/lock/LCK..NAME, the pid in it) of a process that still
// runs, or a process with the node open (/proc/PID/fd); this process's own
// locks and descriptors do not count. who is "" when nobody else holds it.
struct port_hold {
    std::string who;   // "minicom, pid 4242"
    std::string how;   // "a lock in /proc/locks", "it has the device open", ...
    long pid = 0;
};
port_hold port_holder(const struct stat& st, const std::string& name);

// Why the user could not open path now, "" when nothing stands in the way:
// missing, not a serial port, permission (with the device's group), or
// held by another program (named when the lock table tells which).
std::string port_open_check(const char* path);

// What the device behind path is, in words for the user: "a USB serial
// adapter, usb-FTDI_FT232R_USB_UART_A1-if00-port0 (ttyUSB0)", "a built-in
// serial port, ttyS0 (a UART with FIFO)", "a pseudo-terminal (a simulated
// receiver or another program's line)", or why it is none.
std::string describe_port(const char* path);
