/*
 * Chooses how long a read waits: until the answer is in, or a fixed time once a record has failed.
 */
#include "clone/read_pace.h"

#include "base/settings.h"
#include "clone/exchange.h"
#include "clone/session.h"
#include "serial/uart.h"

bool pace_by_answer()
{
    return paceanswer == 1 && !session.pace_fell_back;
}

int configured_ack_delay_ms()
{
    return ackdelay >= 0 ? ackdelay : rddelayfactor;
}

int read_ack_wait_ms()
{
    return pace_by_answer() ? configured_ack_delay_ms() : rddelayfactor;
}

void pace_fall_back(const char* what)
{
    if (!pace_by_answer())
        return;
    session.pace_fell_back = true;
    session.pace_fell_back_at = what;
}

void send_read_request(const uint8_t* request, int payload_len, bool by_answer)
{
    if (!by_answer) {
        transmit_cmd(request, rddelayfactor);
        return;
    }
    transmit_cmd(request, 0);
    // The echo takes request[1] + 4 bytes and the answer payload_len + 4: 4 + 20 = 24 for an empty
    // request and 16 payload bytes.
    wait_incom(int16_t(request[1] + 4 + 3 + payload_len + 1), rddelayfactor);
}
