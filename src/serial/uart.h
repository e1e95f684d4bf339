// The serial driver of the clone cable: one COM slot open at a time, its
// received bytes in a ring, bytes sent by the line, the DTR and RTS lines.
// There is no receive interrupt on Linux: every call that looks at the ring
// first takes in what the device has received (without waiting), and
// wait_incom() blocks in the device's poll until enough has come.
// With a trace file set (tracefspc), every byte sent and received goes into
// it with the time (serial/line_trace.h).
#pragma once

#include "platform/serial_line.h"
#include "serial/com_ring.h"

#include <cstdint>
#include <string>

// 0 when the device of COM slot pn is no serial port, 1 for one, 2 for a
// UART known to have a FIFO. The device is not opened (platform/port_probe.h).
int16_t check_comport(int16_t pn);

// Opens the device of COM slot port_num (com_device[port_num]) raw 9600 8N1,
// empties the ring and pulses DTR and RTS (pulse_modem_lines). When the device cannot
// be opened no port is open afterwards and com_error() tells why.
void initport(int16_t port_num);

// Sets the speed of the open port (the program only uses 9600).
void set_baud(uint32_t rate);

// Closes the open port and gives the device its previous settings back;
// nothing when no port is open.
void closeport();

// Closes the port when it is the device of a COM slot (an attached line
// stays): a transfer leaves the line as it found it.
void release_port();

// Send one byte, or length bytes; both return once the device has drained
// them. A pseudo-terminal or an adapter with a deep buffer drains at once,
// so the driver also keeps the time the bytes need on the wire: see
// com_delay_ms(). On a line that hung up nothing is sent and com_hungup()
// turns true.
void putch_com(uint8_t ch);
void putstr_com(const uint8_t* dataline, int16_t length);

// The oldest unread byte, 0 when there is none (test comhit first).
int8_t getch_com();
// 1 when at least one byte is unread.
int16_t comhit();
// Unread bytes, 0 to 2,047.
int16_t numincombuf();
// Drops every unread byte, those the device still holds included.
void dump_com();

void dtr(int16_t i);
void rts(int16_t i);

// The pulse of an open: DTR and RTS drop, then rise again where [DTR] and
// [RTS] are YES (dtrline, rtsline); with NO they stay off. The kernel
// raises both when the device is opened, so a cable powered or keyed from
// them sees a short pulse before they drop.
void pulse_modem_lines();

// "DTR on, RTS off ([RTS] NO)": how the open left the lines.
std::string modem_lines_text();

// ---- beyond the UART model ----

// The delay after a send: presents the screen, then waits until ms
// milliseconds have passed since the bytes of the last send left the line
// (their wire time at the set speed, 10 bits a byte, counted from when they
// were handed over). A delay never starts before the bytes have gone; with
// ms 0 nothing waits, and bytes sent next simply queue behind them.
void com_delay_ms(int ms);

// Waits until at least n bytes are unread, the line hangs up, or timeout_ms
// pass. Presents the screen first. Returns numincombuf().
int16_t wait_incom(int16_t n, int timeout_ms);

bool com_isopen();
// True once the open port's line has hung up; closeport() or initport() clears it.
bool com_hungup();
// Why the last initport() failed or the line hung up; "" when neither.
const char* com_error();
// The device of the open port (or of the last one tried).
const char* com_name();
// The open port's line settings in words; "" when none is open.
std::string com_settings();
// Bytes that arrived while the ring was full, since the port was opened.
uint32_t com_dropped();

// Makes line the open port (tests, or a line made elsewhere); the driver
// does not own it. nullptr detaches. The ring is emptied either way.
void attach_comline(serial_line* line);

// The ring itself, for tests of the driver.
com_ring& com_ring_state();
