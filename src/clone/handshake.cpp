#include "clone/handshake.h"

#include "base/settings.h"
#include "clone/clone_ui.h"
#include "clone/echo_check.h"
#include "clone/exchange.h"
#include "clone/packet.h"
#include "clone/session.h"
#include "platform/clock.h"
#include "serial/cable_finder.h"
#include "serial/uart.h"

#include <cstring>

namespace {

start_outcome outcome = start_outcome::found;

}  // namespace

start_outcome last_start_outcome()
{
    return outcome;
}

int start_cloning()
{
    if (!com_isopen() || com_hungup()) {
        // The adapter may have been plugged in since start-up.
        if (find_cable() == cable_find::adapter_taken)
            the_clone_ui().cable_found(cable_note(), cable_status());
        initport(portnum);
        set_baud(9600);
    }
    if (!com_isopen()) {
        outcome = start_outcome::no_port;
        return -1;
    }
    std::memset(rawdata, 0, RAWDATA_CLEARED);
    dump_com();
    send_bytes(clone_start, 16);
    com_delay_ms(75);
    send_bytes(clone_start, 16);
    com_delay_ms(75);
    const int got = get_response(rawdata);
    if (com_hungup()) {
        outcome = start_outcome::line_lost;
        release_port();
        return -1;
    }
    // The two start packets coming back fill bytes 0 to 31: a match from
    // byte 30 on needs bytes from the receiver in front of the second one.
    const int at = find_cmd(rawdata + 30, RAWDATA_CLEARED - 30, clone_start);
    if (at < 0) {
        // A cable that echoes gives both start packets back first; bytes
        // without that echo point at the cable, not at the receiver.
        const bool echoed = got >= 32 && std::memcmp(rawdata, clone_start, 16) == 0 &&
                            std::memcmp(rawdata + 16, clone_start, 16) == 0;
        outcome = got == 0 ? start_outcome::no_echo
                  : echoed ? start_outcome::no_answer
                           : start_outcome::echo_missing;
        // Exactly the two start packets may also be the answers of a
        // receiver whose cable echoes nothing; it then answers a read at
        // once and is in clone mode, so it gets the end packet.
        if (echoed && got == 32 && answers_without_echo()) {
            outcome = start_outcome::no_echo_cable;
            end_clone();
            return -1;
        }
        release_port();
        return -1;
    }
    outcome = start_outcome::found;
    return at;
}

int check_radio(int index)
{
    if (index != -1)
        return 0;
    clone_ui& ui = the_clone_ui();
    switch (outcome) {
    case start_outcome::no_port:
        // With several adapters plugged in, the note names them.
        ui.message(cable_note().empty() ? std::string(com_error()) : cable_note());
        break;
    case start_outcome::line_lost:
        ui.message(com_error());
        break;
    case start_outcome::no_echo:
        ui.radio_not_found(not_found_reason::no_echo, com_name());
        break;
    case start_outcome::echo_missing:
        ui.radio_not_found(not_found_reason::echo_missing, com_name());
        break;
    case start_outcome::no_echo_cable:
        ui.radio_not_found(not_found_reason::no_echo_cable, com_name());
        break;
    default:
        ui.radio_not_found(not_found_reason::no_answer, com_name());
        break;
    }
    return -1;
}

void end_clone()
{
    std::memset(rawdata, 0, RAWDATA_CLEARED);
    if (!session_line_gone()) {
        send_bytes(clone_end, 4);
        com_delay_ms(75);
        get_response(rawdata);
        if (noisy)
            the_clone_ui().beep();
        delay_ms(2000);
    }
    release_port();
}
