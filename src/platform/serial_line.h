// A serial line as the UART driver sees it: bytes out, bytes in, a wait for
// input with a deadline, the DTR and RTS lines. The Linux serial device is one;
// the protocol tests use an in-process line that plays the receiver.
#pragma once

#include <cstdint>
#include <string>

enum class line_wait { ready, timeout, hangup };

class serial_line {
public:
    virtual ~serial_line() = default;

    // Sends n bytes and returns once they have left the port. False when the
    // line has hung up (adapter unplugged, other end closed).
    virtual bool send(const uint8_t* data, int n) = 0;

    // Takes up to max bytes that have arrived, without waiting. Returns the
    // number taken, or -1 when the line has hung up.
    virtual int receive(uint8_t* buf, int max) = 0;

    // Blocks until input can be taken or the clock (platform/clock.h) reaches
    // deadline_us. want is how many bytes the caller hopes for; a line may use
    // it to wake less often, never to return later than the deadline.
    virtual line_wait wait_input(int64_t deadline_us, int want) = 0;

    // Drops every byte that has arrived and not been taken.
    virtual void flush_input() = 0;

    // The modem lines. A line without them ignores the calls.
    virtual void set_dtr(bool on) = 0;
    virtual void set_rts(bool on) = 0;

    // True once the line has hung up; it stays so until reopened.
    virtual bool hung_up() const = 0;

    // The name the user knows the line by (a device path).
    virtual const char* name() const = 0;

    // The line settings in force, in words ("9600 baud, 8 data bits, no
    // parity, 1 stop bit, no flow control; DTR on, RTS on"); "" when the
    // line cannot tell.
    virtual std::string settings() const { return {}; }
};
