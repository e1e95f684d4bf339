// Time for the serial link and the clone protocol: a monotonic clock and a
// delay that sleeps. Both go through a replaceable clock source, so that the
// protocol tests can run on a virtual clock and finish at once.
#pragma once

#include <cstdint>

class clock_source {
public:
    virtual ~clock_source() = default;
    // Microseconds on a monotonic scale; only differences mean anything.
    virtual int64_t now_us() = 0;
    // Blocks until now_us() has reached t (returns at once when it has).
    virtual void sleep_until_us(int64_t t) = 0;
};

// The clock in use: the system clock unless a test installed another one.
clock_source& the_clock();
// Installs c (nullptr restores the system clock); returns the previous one.
clock_source* set_clock(clock_source* c);

int64_t monotonic_us();
int64_t monotonic_ms();

// Presents the screen, then sleeps ms milliseconds (nothing for ms <= 0
// beyond the present). Never spins.
void delay_ms(int ms);
