#include "clone/write_radio.h"

#include "base/settings.h"
#include "clone/clone_ui.h"
#include "clone/exchange.h"
#include "clone/packet.h"
#include "clone/session.h"
#include "clone/transfer.h"
#include "clone/transfer_confirm.h"
#include "image/radio_image.h"
#include "platform/clock.h"
#include "serial/uart.h"

#include <cctype>
#include <cstdio>
#include <cstring>

int16_t write_radio()
{
    // A flag decides a section only for the fast write; its value is taken
    // now, before any section is sent.
    unsigned mask = FULL_TRANSFER;
    if (fastclone)
        for (int s = 0; s < NUM_SECTIONS; s++)
            if (!*area_flag(sections[s].area))
                mask &= ~section_bit(section_id(s));
    return transfer_session(true, mask, ALL_AREAS);
}

void ask_write_radio()
{
    confirm_and_transfer("This will WRITE the contents of the computer into the", "DJ-X10.", true,
                         [](int) { write_radio(); }, 0);
}

uint8_t fail_clone()
{
    const clone_text_line warn[] = {
        {2, 1, "*** WARNING ***", true},
        {2, 3, "THIS WILL PERFORM A FULL RESET ON YOUR DJ-X10.", false},
        {2, 4, "THIS RESET GOES BEYOND A KEYPAD SYSTEM/ALL OR HARDWARE", false},
        {2, 5, "PUSHBUTTON RESET. THE UNIT WILL BE FACTORY RESET 100%.", false},
        {2, 8, "ARE YOU SURE YOU WANT TO DO THIS? (Y/N)", false},
    };
    const int key = the_clone_ui().dialog({4, warn, 5, clone_prompt::key, "", false});
    return uint8_t(std::toupper(key & 0xFF));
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

void reset_instructions()
{
    const clone_text_line text[] = {
        {2, 1, "Power off your DJ-X10 after the display shows:", false},
        {2, 3, "                CLONE", false},
        {2, 4, "                  CMD ERR", false},
        {2, 6, "Initialization will occur when the DJ-X10 is turned on.", false},
    };
    the_clone_ui().dialog({4, text, 4, clone_prompt::io_prompt, "", false});
    init_deltavalues(1);
}

void ask_factory_reset()
{
    const uint8_t key = fail_clone();
    if (key != 'Y')
        return;
    if (check_radio(start_cloning()) == -1)
        return;
    begin_session(true, 1);
    write_failure();
    end_clone();
    clone_ui& ui = the_clone_ui();
    if (session.line_lost || com_hungup()) {
        // The packet may have gone out: the next write must send everything.
        session.line_lost = true;
        report_session();
        ui.transfer_done(false);
        init_deltavalues(1);
        return;
    }
    session.active = false;
    ui.transfer_done(false);
    reset_instructions();
}
