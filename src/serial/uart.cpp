#include "serial/uart.h"

#include "base/settings.h"
#include "platform/clock.h"
#include "platform/console.h"
#include "platform/port_probe.h"
#include "platform/serial_device.h"
#include "platform/serial_errors.h"
#include "serial/line_trace.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

com_ring ring;
serial_device device;
serial_line* line = nullptr;   // the open port: &device or an attached line
std::string error_text;
std::string line_name;
uint32_t baud = 9600;
int64_t line_free_us = 0;   // when the bytes sent so far are off the wire

void note_hangup()
{
    if (error_text.empty())
        error_text = serial_hangup_text(line ? line->name() : line_name.c_str());
}

// A new port starts with nothing received, dropped or on the wire, at
// 9600 baud (the speed the device opens at) and with no error.
void start_port()
{
    closeport();
    ring.dropped = 0;
    line_free_us = 0;
    baud = 9600;
    error_text.clear();
}

// Takes in everything the line has received, as the receive interrupt would
// have stored it byte by byte.
void pull()
{
    if (!line)
        return;
    uint8_t chunk[256];
    for (;;) {
        const int n = line->receive(chunk, int(sizeof chunk));
        if (n < 0) {
            note_hangup();
            return;
        }
        trace_bytes('<', chunk, n);
        for (int i = 0; i < n; i++)
            ring.push(chunk[i]);
        if (n < int(sizeof chunk))
            return;
    }
}

}  // namespace

int16_t check_comport(int16_t pn)
{
    if (pn < 0 || pn >= NUM_COMSLOTS)
        return 0;
    return int16_t(probe_serial_device(com_device[pn]));
}

void initport(int16_t port_num)
{
    start_port();
    if (port_num < 0 || port_num >= NUM_COMSLOTS)
        port_num = 0;
    line_name = com_device[port_num];
    if (!device.open(com_device[port_num])) {
        error_text = device.error();
        trace_event("the port could not be opened");
        return;
    }
    line = &device;
    trace_event("port opened: 9600 baud, 8 data bits, no parity, 1 stop bit");
    pulse_modem_lines();
}

void pulse_modem_lines()
{
    dtr(0);
    rts(0);
    dtr(dtrline);
    rts(rtsline);
}

std::string modem_lines_text()
{
    auto said = [](const char* name, uint8_t on) {
        return std::string(name) + (on ? " on" : " off ([" + std::string(name) + "] NO)");
    };
    return said("DTR", dtrline) + ", " + said("RTS", rtsline);
}

void set_baud(uint32_t rate)
{
    if (rate > 0)
        baud = rate;
    if (line == &device)
        device.set_speed(rate);
}

void com_delay_ms(int ms)
{
    present_screen();
    if (ms <= 0)
        return;
    const int64_t now = monotonic_us();
    const int64_t from = line_free_us > now ? line_free_us : now;
    const int64_t until = from + int64_t(ms) * 1000;
    // With a trace, bytes are taken in as they come, so that the trace
    // shows when they arrived; the wait ends at the same moment.
    while (tracefspc[0] && line && !line->hung_up() && monotonic_us() < until) {
        const line_wait w = line->wait_input(until, 1);
        pull();
        if (w != line_wait::ready)
            break;
    }
    the_clock().sleep_until_us(until);
}

void closeport()
{
    if (line == &device) {
        device.close();
        trace_event("port closed");
    }
    line = nullptr;
    ring.clear();
}

void release_port()
{
    if (line == &device)
        closeport();
}

void putch_com(uint8_t ch)
{
    putstr_com(&ch, 1);
}

void putstr_com(const uint8_t* dataline, int16_t length)
{
    if (!line || length <= 0)
        return;
    trace_bytes('>', dataline, length);
    // Counted from the hand-over: on a real UART the drain inside send()
    // has already waited this long; on a line that takes bytes faster
    // (a pseudo-terminal) the estimate does not pile up over a session.
    line_free_us = monotonic_us() + int64_t(length) * 10 * 1000000 / baud;
    if (!line->send(dataline, length))
        note_hangup();
}

int8_t getch_com()
{
    // The oldest byte is in the ring when the ring has any; the device is
    // only asked when it is empty.
    if (ring.count() == 0)
        pull();
    const int b = ring.pop();
    return b < 0 ? 0 : int8_t(uint8_t(b));
}

int16_t comhit()
{
    if (ring.count() == 0)
        pull();
    return ring.count() ? 1 : 0;
}

int16_t numincombuf()
{
    pull();
    return int16_t(ring.count());
}

void dump_com()
{
    if (line)
        line->flush_input();
    ring.clear();
}

void dtr(int16_t i)
{
    if (line)
        line->set_dtr(i != 0);
}

void rts(int16_t i)
{
    if (line)
        line->set_rts(i != 0);
}

int16_t wait_incom(int16_t n, int timeout_ms)
{
    present_screen();
    pull();
    if (!line || n <= 0)
        return int16_t(ring.count());
    const int64_t deadline = monotonic_us() + int64_t(timeout_ms) * 1000;
    while (ring.count() < n && !line->hung_up()) {
        const line_wait w = line->wait_input(deadline, n - ring.count());
        pull();
        if (w == line_wait::timeout)
            break;
        if (w == line_wait::hangup) {
            note_hangup();
            break;
        }
    }
    return int16_t(ring.count());
}

bool com_isopen()
{
    return line != nullptr;
}

bool com_hungup()
{
    return line && line->hung_up();
}

const char* com_error()
{
    return error_text.c_str();
}

const char* com_name()
{
    return line ? line->name() : line_name.c_str();
}

std::string com_settings()
{
    return line ? line->settings() : std::string();
}

uint32_t com_dropped()
{
    return ring.dropped;
}

void attach_comline(serial_line* l)
{
    start_port();
    line = l;
    if (l)
        line_name = l->name();
}

com_ring& com_ring_state()
{
    return ring;
}
