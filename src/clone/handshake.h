// The start and the end of a clone session on the line: the handshake that
// finds the receiver, what the user is told when it is not found, and the
// end packet.
#pragma once

// Outcome of the last start_cloning(), for check_radio's message.
enum class start_outcome { found, no_port, line_lost, no_echo, echo_missing, no_answer, no_echo_cable };
start_outcome last_start_outcome();

// Start handshake: two start packets, then the receiver's answer searched
// for from byte 30 on. Returns its position counted from byte 30, or -1.
// When nothing but two start packets came, a read of VFO A tells a silent
// receiver from one behind a cable that gives no echo (echo_check.h).
// Opens the port of the current COM slot first when it is not open: ports
// are opened only for a transfer. A failed handshake closes it again.
int start_cloning();

// -1 (after telling the user) when index is -1, else 0.
int check_radio(int index);

// Sends the end packet, drops what comes back, beeps when noisy is on and
// waits 2 s, then closes the port. Sends nothing when the line is gone.
void end_clone();
