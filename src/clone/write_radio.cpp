#include "clone/write_radio.h"

#include "base/settings.h"
#include "clone/clone_ui.h"
#include "clone/exchange.h"
#include "clone/handshake.h"
#include "clone/packet.h"
#include "clone/progress.h"
#include "clone/sections.h"
#include "clone/session.h"
#include "clone/transfer.h"
#include "clone/transfer_confirm.h"
#include "image/change_record.h"
#include "image/radio_image.h"
#include "platform/clock.h"
#include "serial/uart.h"

#include <cstdio>
#include <cstring>

int16_t write_radio()
{
    // A flag decides a section only for the fast write; its value is taken
    // now, before any section is sent.
    unsigned mask = FULL_TRANSFER;
    if (fastclone)
        for (int s = 0; s < NUM_SECTIONS; s++)
            if (!area_changed(sections[s].area))
                mask &= ~section_bit(section_id(s));
    // ...and then only the records the receiver does not hold already.
    return transfer_session(true, mask, ALL_AREAS, fastclone != 0);
}

void ask_write_radio()
{
    confirm_and_transfer({true, nullptr}, [](int) { write_radio(); }, 0);
}

void write_failure()
{
    std::memset(rawdata, 0, RAWDATA_CLEARED);
    session_progress("Forcing Radio Initialization", true);
    // The wrong checksum is the point: the receiver refuses the packet with
    // CLONE / CMD ERR and initialises itself at the next power-on.
    std::memset(writebanner + HEADERLEN, 0x41, BANNER_SIZE);
    writebanner[HEADERLEN + BANNER_SIZE] = 0x00;
    send_cmd(writebanner);
    get_response(rawdata);
    delay_ms(1000);
    send_ack(rddelayfactor);
    session.done++;
}

void ask_factory_reset()
{
    clone_ui& ui = the_clone_ui();
    if (!ui.confirm_factory_reset())
        return;
    if (check_radio(start_cloning()) == -1)
        return;
    begin_session(true, 1);
    write_failure();
    end_clone();
    if (session.line_lost || com_hungup()) {
        // The packet may have gone out: the next write must send everything.
        session.line_lost = true;
        report_session();
        ui.transfer_done(false);
        mark_every_entry();
        forget_receiver();
        return;
    }
    session.active = false;
    ui.transfer_done(false);
    ui.reset_instructions();
    mark_every_entry();
    forget_receiver();
}
