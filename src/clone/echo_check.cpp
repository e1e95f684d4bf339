/*
 * Sends one read request and matches the first three bytes that return against an answer's header.
 */
#include "clone/echo_check.h"

#include "base/settings.h"
#include "clone/packet.h"
#include "serial/uart.h"

bool answers_without_echo()
{
    send_bytes(readvfoa, 4);
    // The length byte of an answer is its payload, 11 - 4 = 7.
    const uint8_t header[3] = {readvfoa[0], VFO_ANSWER_BYTES - 4, readvfoa[2]};
    if (wait_incom(3, LATE_ANSWER_MS) < 3)
        return false;
    for (uint8_t want : header)
        if (uint8_t(getch_com()) != want)
            return false;
    // Takes in the remaining 8 bytes, payload and checksum, before acknowledging.
    wait_incom(VFO_ANSWER_BYTES - 3, LATE_ANSWER_MS);
    send_ack(rddelayfactor);
    return true;
}
