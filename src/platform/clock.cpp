#include "platform/clock.h"

#include "platform/console.h"

#include <cerrno>
#include <ctime>
#include <sys/prctl.h>

namespace {

class monotonic_clock final : public clock_source {
public:
    int64_t now_us() override
    {
        timespec ts;
        clock_gettime(CLOCK_MONOTONIC, &ts);
        return int64_t(ts.tv_sec) * 1000000 + ts.tv_nsec / 1000;
    }

    void sleep_until_us(int64_t t) override
    {
        // The delays pace the receiver; the default timer slack (50 us)
        // would make each of the thousands of them late by that much.
        static const bool tight = prctl(PR_SET_TIMERSLACK, 1000UL) == 0;
        (void)tight;
        timespec ts;
        ts.tv_sec = time_t(t / 1000000);
        ts.tv_nsec = long(t % 1000000) * 1000;
        // An absolute deadline: a signal that interrupts the sleep does not
        // stretch it, and several short sleeps do not add up their overshoot.
        while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &ts, nullptr) == EINTR) {
        }
    }
};

monotonic_clock system_clock;
clock_source* current = &system_clock;

}  // namespace

clock_source& the_clock()
{
    return *current;
}

clock_source* set_clock(clock_source* c)
{
    clock_source* old = current;
    current = c ? c : &system_clock;
    return old;
}

int64_t monotonic_us()
{
    return current->now_us();
}

int64_t monotonic_ms()
{
    return current->now_us() / 1000;
}

void delay_ms(int ms)
{
    present_screen();
    if (ms <= 0)
        return;
    current->sleep_until_us(current->now_us() + int64_t(ms) * 1000);
}
