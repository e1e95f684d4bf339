#include "platform/serial_device.h"

#include "platform/clock.h"
#include "platform/serial_errors.h"
#include "platform/sys_root.h"
#include "platform/tty_names.h"

#include <cerrno>
#include <fstream>
#include <fcntl.h>
#include <linux/serial.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

// Error numbers that mean the line is gone rather than merely idle.
bool is_hangup_errno(int e)
{
    return e == EIO || e == ENXIO || e == ENODEV || e == EPIPE || e == EBADF;
}

speed_t speed_code(unsigned rate)
{
    switch (rate) {
    case 1200: return B1200;
    case 2400: return B2400;
    case 4800: return B4800;
    case 9600: return B9600;
    case 19200: return B19200;
    case 38400: return B38400;
    case 57600: return B57600;
    case 115200: return B115200;
    default: return B0;
    }
}

// Opens the device at path for this program alone; -1 with error set when
// it cannot be opened, is no terminal or another program holds it.
int open_exclusive(const char* path, std::string& error)
{
    // Non-blocking: open must not wait for carrier, and reads must tell "no
    // byte yet" (EAGAIN) from "line gone" (0 or EIO).
    int fd = ::open(sys_path(path).c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        error = serial_open_error_text(path, errno);
        return -1;
    }
    if (!isatty(fd)) {
        ::close(fd);
        error = serial_not_tty_text(path);
        return -1;
    }
    // Two locks: TIOCEXCL keeps other openers out at the kernel, flock()
    // is what other serial programs look at.
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        error = serial_busy_text(path);
        return -1;
    }
    ioctl(fd, TIOCEXCL);
    return fd;
}

// The line's settings as the transfers want them, from old: raw, 8 data
// bits, no parity, 1 stop bit, no flow control, 9600 baud.
termios raw_line(const termios& old)
{
    termios t = old;
    cfmakeraw(&t);
    t.c_cflag &= ~(CSIZE | PARENB | CSTOPB | CRTSCTS);
    t.c_cflag |= CS8 | CLOCAL | CREAD;
    t.c_iflag &= ~(IXON | IXOFF | IXANY);
    // VMIN 1 with O_NONBLOCK: no byte yet reads as EAGAIN, and a read of 0
    // can only mean the line hung up (with VMIN 0 both would read 0).
    t.c_cc[VMIN] = 1;
    t.c_cc[VTIME] = 0;
    cfsetispeed(&t, B9600);
    cfsetospeed(&t, B9600);
    return t;
}

}  // namespace

serial_device::~serial_device()
{
    close();
}

bool serial_device::open(const char* path)
{
    close();
    path_ = path;
    error_.clear();
    hung_up_ = false;

    const int fd = open_exclusive(path, error_);
    if (fd < 0)
        return false;
    if (tcgetattr(fd, &old_) != 0) {
        const int e = errno;
        ::close(fd);
        error_ = serial_open_error_text(path, e);
        return false;
    }
    have_old_ = true;
    const termios t = raw_line(old_);
    if (tcsetattr(fd, TCSANOW, &t) != 0 || tcgetattr(fd, &raw_) != 0) {
        const int e = errno;
        ::close(fd);
        have_old_ = false;
        error_ = serial_open_error_text(path, e);
        return false;
    }

    // USB adapters hold input back for up to 16 ms unless asked; a
    // pseudo-terminal or a plain UART refuses, which is fine.
    serial_struct ss{};
    if (ioctl(fd, TIOCGSERIAL, &ss) == 0 && !(ss.flags & ASYNC_LOW_LATENCY)) {
        ss.flags |= ASYNC_LOW_LATENCY;
        low_latency_set_ = ioctl(fd, TIOCSSERIAL, &ss) == 0;
    }
    fd_ = fd;
    vmin_ = 1;
    set_latency_timer(path);
    return true;
}

// USB adapters with a latency timer (the FTDI family) hold received bytes
// back for that many milliseconds, 16 unless told: every answer of the
// receiver would come late. Lowered to 1 ms while the port is open and put
// back when it closes. Only root may write it on most systems; a refusal
// leaves it as it was, and the low-latency flag set above may do the same.
void serial_device::set_latency_timer(const char* path)
{
    latency_file_.clear();
    const std::string name = tty_name(path);
    if (name.empty())
        return;
    const std::string file = sys_path("/sys/class/tty/" + name + "/device/latency_timer");
    std::ifstream in(file);
    std::string old;
    if (!std::getline(in, old) || old.empty() || old == "1")
        return;
    std::ofstream out(file);
    if (!(out << "1\n" << std::flush))
        return;
    latency_file_ = file;
    old_latency_ = old;
}

void serial_device::restore_latency_timer()
{
    if (latency_file_.empty())
        return;
    std::ofstream out(latency_file_);
    out << old_latency_ << "\n";
    latency_file_.clear();
}

void serial_device::close()
{
    if (fd_ < 0)
        return;
    if (!hung_up_) {
        if (low_latency_set_) {
            serial_struct ss{};
            if (ioctl(fd_, TIOCGSERIAL, &ss) == 0) {
                ss.flags &= ~ASYNC_LOW_LATENCY;
                ioctl(fd_, TIOCSSERIAL, &ss);
            }
        }
        if (have_old_)
            tcsetattr(fd_, TCSANOW, &old_);
        ioctl(fd_, TIOCNXCL);
    }
    flock(fd_, LOCK_UN);
    ::close(fd_);
    fd_ = -1;
    restore_latency_timer();
    have_old_ = false;
    low_latency_set_ = false;
}

bool serial_device::set_speed(unsigned rate)
{
    const speed_t code = speed_code(rate);
    termios t;
    if (fd_ < 0 || code == B0 || tcgetattr(fd_, &t) != 0)
        return false;
    cfsetispeed(&t, code);
    cfsetospeed(&t, code);
    if (tcsetattr(fd_, TCSANOW, &t) != 0)
        return false;
    raw_ = t;
    return true;
}

void serial_device::mark_hangup()
{
    hung_up_ = true;
}

bool serial_device::send(const uint8_t* data, int n)
{
    if (fd_ < 0 || hung_up_)
        return false;
    int done = 0;
    // A full output buffer only happens when the far end stops taking bytes;
    // give it a bounded time, then call the line dead.
    const int64_t deadline = monotonic_us() + 2000000 + int64_t(n) * 2000;
    while (done < n) {
        const ssize_t w = ::write(fd_, data + done, size_t(n - done));
        if (w > 0) {
            done += int(w);
            continue;
        }
        if (w < 0 && errno == EINTR)
            continue;
        if (w < 0 && errno == EAGAIN) {
            const int64_t left = deadline - monotonic_us();
            if (left <= 0) {
                mark_hangup();
                return false;
            }
            pollfd p{fd_, POLLOUT, 0};
            poll(&p, 1, int(left / 1000) + 1);
            if (p.revents & (POLLHUP | POLLERR | POLLNVAL)) {
                mark_hangup();
                return false;
            }
            continue;
        }
        mark_hangup();
        return false;
    }
    // Return once the bytes have left the port, so that the delay that
    // follows starts after the wire time, as the receiver expects.
    while (tcdrain(fd_) != 0) {
        if (errno == EINTR)
            continue;
        if (is_hangup_errno(errno)) {
            mark_hangup();
            return false;
        }
        break;
    }
    return true;
}

int serial_device::receive(uint8_t* buf, int max)
{
    if (fd_ < 0 || hung_up_)
        return -1;
    for (;;) {
        const ssize_t r = ::read(fd_, buf, size_t(max));
        if (r > 0)
            return int(r);
        if (r == 0) {
            // VMIN is 1 (see open): 0 only comes from a line that hung up.
            mark_hangup();
            return -1;
        }
        if (errno == EINTR)
            continue;
        if (errno == EAGAIN)
            return 0;
        mark_hangup();
        return -1;
    }
}

// With VTIME 0 the terminal layer reports input to poll() only once VMIN
// bytes are there: a wait for a whole answer wakes once, not once a byte.
// A non-blocking read still returns what there is.
void serial_device::set_wake_count(int want)
{
    const int v = want < 1 ? 1 : want > 255 ? 255 : want;
    if (v == vmin_)
        return;
    termios t = raw_;
    t.c_cc[VMIN] = cc_t(v);
    if (tcsetattr(fd_, TCSANOW, &t) == 0) {
        vmin_ = v;
        raw_ = t;
    }
}

line_wait serial_device::wait_input(int64_t deadline_us, int want)
{
    if (fd_ < 0 || hung_up_)
        return line_wait::hangup;
    set_wake_count(want);
    for (;;) {
        const int64_t left = deadline_us - monotonic_us();
        if (left <= 0)
            return line_wait::timeout;
        // To the microsecond: a timeout rounded up to the millisecond would
        // make every wait that runs out (the delays of a traced transfer)
        // late by up to a millisecond.
        const timespec ts{time_t(left / 1000000), long(left % 1000000) * 1000};
        pollfd p{fd_, POLLIN, 0};
        const int r = ppoll(&p, 1, &ts, nullptr);
        if (r < 0) {
            if (errno == EINTR)
                continue;
            mark_hangup();
            return line_wait::hangup;
        }
        if (r == 0)
            continue;  // the loop checks the deadline on the clock
        if (p.revents & POLLIN)
            return line_wait::ready;
        if (p.revents & (POLLHUP | POLLERR | POLLNVAL)) {
            mark_hangup();
            return line_wait::hangup;
        }
    }
}

void serial_device::flush_input()
{
    if (fd_ >= 0 && !hung_up_)
        tcflush(fd_, TCIFLUSH);
}

void serial_device::modem_bit(int bit, bool on)
{
    if (fd_ < 0 || hung_up_)
        return;
    // A pseudo-terminal has no modem lines and answers EINVAL or ENOTTY;
    // that is not an error for the clone cable.
    ioctl(fd_, on ? TIOCMBIS : TIOCMBIC, &bit);
}

std::string serial_device::settings() const
{
    termios t;
    if (fd_ < 0 || tcgetattr(fd_, &t) != 0)
        return {};
    std::string s;
    switch (cfgetospeed(&t)) {
    case B1200: s = "1200"; break;
    case B2400: s = "2400"; break;
    case B4800: s = "4800"; break;
    case B9600: s = "9600"; break;
    case B19200: s = "19200"; break;
    case B38400: s = "38400"; break;
    case B57600: s = "57600"; break;
    case B115200: s = "115200"; break;
    default: s = "an unusual speed of"; break;
    }
    const tcflag_t size = t.c_cflag & CSIZE;
    s += " baud, ";
    s += size == CS8 ? "8" : size == CS7 ? "7" : size == CS6 ? "6" : "5";
    s += " data bits, ";
    s += !(t.c_cflag & PARENB) ? "no parity" : (t.c_cflag & PARODD) ? "odd parity" : "even parity";
    s += (t.c_cflag & CSTOPB) ? ", 2 stop bits, " : ", 1 stop bit, ";
    const bool hw = t.c_cflag & CRTSCTS, sw = t.c_iflag & (IXON | IXOFF);
    s += hw ? "RTS/CTS flow control" : sw ? "XON/XOFF flow control" : "no flow control";
    int bits = 0;
    if (ioctl(fd_, TIOCMGET, &bits) == 0) {
        s += std::string("; DTR ") + (bits & TIOCM_DTR ? "on" : "off");
        s += std::string(", RTS ") + (bits & TIOCM_RTS ? "on" : "off");
    }
    if (!latency_file_.empty())
        s += "; latency timer 1 ms";
    return s;
}

void serial_device::set_dtr(bool on)
{
    modem_bit(TIOCM_DTR, on);
}

void serial_device::set_rts(bool on)
{
    modem_bit(TIOCM_RTS, on);
}
