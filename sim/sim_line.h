// The simulated receiver as an in-process serial line on a virtual clock:
// the protocol tests run whole sessions, timeouts and delays included, in no
// time and with every byte accounted for.
#pragma once

#include "platform/clock.h"
#include "platform/serial_line.h"
#include "sim/sim_wire.h"

class virtual_clock final : public clock_source {
public:
    int64_t now_us() override { return t; }
    void sleep_until_us(int64_t when) override
    {
        if (when > t)
            t = when;
    }
    int64_t t = 1000000;
};

class sim_line final : public serial_line {
public:
    sim_line(sim_receiver& r, virtual_clock& c, bool pace = false) : wire_(r, pace), clock_(c) {}

    bool send(const uint8_t* data, int n) override;
    int receive(uint8_t* buf, int max) override;
    line_wait wait_input(int64_t deadline_us, int want) override;
    void flush_input() override;
    void set_dtr(bool on) override { dtr = on; }
    void set_rts(bool on) override { rts = on; }
    bool hung_up() const override { return hung_; }
    const char* name() const override { return "/dev/simulated"; }
    std::string settings() const override { return "9600 baud, 8 data bits, no parity, 1 stop bit (simulated)"; }

    // Cuts the line (the unplugged adapter).
    void hang_up() { hung_ = true; }

    bool dtr = false, rts = false;
    int64_t bytes_sent = 0;

private:
    void check_hangup();

    sim_wire wire_;
    virtual_clock& clock_;
    bool hung_ = false;
};
