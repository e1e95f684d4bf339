// The Linux serial device behind a COM slot, opened for the clone cable: raw
// 9600 baud 8N1, no flow control, modem control lines ignored, held
// exclusively. The device's previous settings come back when it is closed.
#pragma once

#include "platform/serial_line.h"

#include <string>
#include <termios.h>

class serial_device final : public serial_line {
public:
    serial_device() = default;
    ~serial_device() override;
    serial_device(const serial_device&) = delete;
    serial_device& operator=(const serial_device&) = delete;

    // Opens path. Returns false and keeps a text for the user in error()
    // when the device cannot be used (missing, permission, busy, no
    // hardware, not a terminal).
    bool open(const char* path);
    void close();
    const std::string& error() const { return error_; }

    // Sets the line speed (only 9600 is used); false when the device refuses.
    bool set_speed(unsigned rate);

    bool send(const uint8_t* data, int n) override;
    int receive(uint8_t* buf, int max) override;
    line_wait wait_input(int64_t deadline_us, int want) override;
    void flush_input() override;
    void set_dtr(bool on) override;
    void set_rts(bool on) override;
    bool hung_up() const override { return hung_up_; }
    const char* name() const override { return path_.c_str(); }
    std::string settings() const override;

private:
    void modem_bit(int bit, bool on);
    void set_wake_count(int want);
    void mark_hangup();

    void set_latency_timer(const char* path);
    void restore_latency_timer();

    int fd_ = -1;
    bool hung_up_ = false;
    bool have_old_ = false;
    bool low_latency_set_ = false;
    int vmin_ = 1;             // bytes the terminal layer waits for before poll() wakes
    termios old_{};
    termios raw_{};            // the settings in force while open
    std::string path_;
    std::string error_;
    std::string latency_file_;   // the adapter's sysfs latency_timer, when it was lowered
    std::string old_latency_;    // its value before
};
