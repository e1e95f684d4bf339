// The trace of the clone line, for a problem report: every byte sent and
// received, with the time in milliseconds since the trace began, behind a
// first line naming the program and its version. It holds what went over
// the line (the receiver's memory as it was read or written) and nothing
// else: no file names, no device names, nothing of the computer.
//
//   rir10 1.10 (commit 9f04d83) line trace, 2026-12-22 09:58:04 UTC
//   # port opened: 9600 baud, 8 data bits, no parity, 1 stop bit
//        0.000 > 02 0c 01 58 48 36 30 35 20 56 30 30 2e 30 30 ae
//       17.052 < 02 0c 01 58 48 36 30 35 20 56 30 30 2e 30 30 ae
//
// Bytes that follow each other closely share a line, stamped with the time
// of the first.
//   # port closed
//
// The file is tracefspc (base/settings.h: RIR10_TRACE, else [TRACE] of
// RIR10.INI); nothing is traced while it is empty. A file that cannot be
// opened is told once through the notice hook, and the line works on.
#pragma once

#include <cstdint>
#include <string>

// dir is '>' for bytes sent, '<' for bytes received.
void trace_bytes(char dir, const uint8_t* p, int n);

// A line of its own, "# " in front: what happened on the port.
void trace_event(const std::string& text);

// Closes the trace file (the next byte opens it again, appending).
void trace_close();

// What the first line names the program by; "rir10 VERSION" until the
// program sets its full version text (with the commit it was built from).
void set_trace_program(const char* text);
