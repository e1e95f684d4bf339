#include "clone/write_radio.h"

#include "base/settings.h"
#include "clone/clone_ui.h"
#include "clone/exchange.h"
#include "clone/packet.h"
#include "clone/session.h"
#include "clone/transfer_confirm.h"
#include "image/bank_names.h"
#include "image/radio_image.h"
#include "platform/clock.h"
#include "serial/uart.h"

#include <cctype>
#include <cstdio>
#include <cstring>

namespace {

char str[80];
char what[40];

// Header as filled in, the record behind it, the checksum after that.
template <class R>
void write_one(uint8_t* packet, const R& src, clone_area area, bool first)
{
    static_assert(sizeof(R) <= 36);
    session_progress(str, first);
    std::memcpy(packet + HEADERLEN, &src, sizeof src);
    put_checksum(packet);
    write_record(packet, area, what);
}

}  // namespace

void write_vfos()
{
    begin_section();
    std::snprintf(str, sizeof str, "Writing VFO A");
    std::snprintf(what, sizeof what, "VFO A");
    write_one(writevfoa, x10.vfo[0], area_vfo, true);
    std::snprintf(str, sizeof str, "Writing VFO B");
    std::snprintf(what, sizeof what, "VFO B");
    write_one(writevfob, x10.vfo[1], area_vfo, false);
}

// Record 101 comes from entry 0, where the read puts it (read_radio.cpp).
void write_pmrdata()
{
    begin_section();
    for (int i = 1; i <= NUM_PMR + 1; i++) {
        std::snprintf(str, sizeof str, "Writing PMR Data %02d", i - 1);
        std::snprintf(what, sizeof what, "PMR record %d", i);
        writepmrdata[2] = uint8_t(i);
        write_one(writepmrdata, x10.pmrdata[i <= NUM_PMR ? i : 0], area_pmr, i == 1);
    }
}

void write_priority()
{
    begin_section();
    std::snprintf(str, sizeof str, "Writing Priority Data");
    std::snprintf(what, sizeof what, "priority");
    write_one(writeprio, x10.prio, area_prio, true);
}

void write_system()
{
    begin_section();
    std::snprintf(str, sizeof str, "Writing System Data");
    std::snprintf(what, sizeof what, "system");
    write_one(writesystem, x10.systembits, area_system, true);
}

int16_t write_bank(int16_t bank)
{
    if (bank < 0xA0 || bank > 0xBD)
        return -1;
    begin_section();
    for (int i = CHANNELS_PER_BANK; i >= 1; i--) {
        const int ch = (bank - 0xA0) * CHANNELS_PER_BANK + (CHANNELS_PER_BANK - i);
        std::snprintf(str, sizeof str, "Writing Bank %c%d:%02d  (%04d)", bank_letter(ch),
                      bank_digit(ch), ch % CHANNELS_PER_BANK, ch);
        std::snprintf(what, sizeof what, "channel %c%d:%02d", bank_letter(ch),
                      bank_digit(ch), ch % CHANNELS_PER_BANK);
        writechannel[0] = uint8_t(bank);
        writechannel[2] = uint8_t(i);
        write_one(writechannel, x10.channel[ch], area_chan, i == CHANNELS_PER_BANK);
    }
    return 0;
}

void write_all_banks()
{
    for (int b = 0xA0; b <= 0xBD; b++)
        write_bank(int16_t(b));
}

void write_pms()
{
    begin_section();
    for (int c = 0xBE; c <= 0xD1; c++) {
        const int b = c - 0xBE;
        std::snprintf(str, sizeof str, "Writing PMS Bank %c%d", pms_letter(b), b % 10);
        std::snprintf(what, sizeof what, "PMS %c%d", pms_letter(b), b % 10);
        writepms[0] = uint8_t(c);
        write_one(writepms, x10.pms[b], area_pms, b == 0);
    }
}

int16_t write_pms_passbank(int16_t bank)
{
    if (bank < 0xD2 || bank > 0xE5)
        return -1;
    begin_section();
    const int b = bank - 0xD2;
    for (int i = PASS_PER_BANK; i >= 1; i--) {
        const int slot = PASS_PER_BANK - i;
        std::snprintf(str, sizeof str, "Writing PMS Pass Bank %c%d, Slot %02d", pms_letter(b), b % 10,
                      slot);
        std::snprintf(what, sizeof what, "PMS pass %c%d slot %02d", pms_letter(b), b % 10, slot);
        writepmspass[0] = uint8_t(bank);
        writepmspass[2] = uint8_t(i);
        write_one(writepmspass, x10.pmspass[b * PASS_PER_BANK + slot], area_pms, i == PASS_PER_BANK);
    }
    return 0;
}

void write_all_pmspass()
{
    for (int b = 0xD2; b <= 0xE5; b++)
        write_pms_passbank(int16_t(b));
}

void write_bandplan()
{
    begin_section();
    for (int i = NUM_BANDPLAN; i >= 1; i--) {
        std::snprintf(str, sizeof str, "Writing Bandplan Slot %02d", NUM_BANDPLAN - i);
        std::snprintf(what, sizeof what, "bandplan slot %02d", NUM_BANDPLAN - i);
        writebandplan[2] = uint8_t(i);
        write_one(writebandplan, x10.bandplan[NUM_BANDPLAN - i], area_bandplan, i == NUM_BANDPLAN);
    }
}

void write_banner()
{
    begin_section();
    std::snprintf(str, sizeof str, "Writing Banner Data");
    std::snprintf(what, sizeof what, "banner");
    write_one(writebanner, x10.bannerdata, area_banner, true);
}

// Index 30 down to 1 from linktable[30 - i], as read_linktable() reads them.
void write_linktable()
{
    begin_section();
    for (int i = LINK_RECORDS; i >= 1; i--) {
        std::snprintf(str, sizeof str, "Writing Link Table %02d", LINK_RECORDS - i);
        std::snprintf(what, sizeof what, "link table %02d", LINK_RECORDS - i);
        writelinktable[2] = uint8_t(i);
        write_one(writelinktable, x10.linktable[LINK_RECORDS - i], area_linktable, i == LINK_RECORDS);
    }
}

int16_t write_radio()
{
    if (check_radio(start_cloning()) == -1)
        return -1;
    // A flag decides a section only for the fast write; its value is taken
    // now, before any section is sent.
    auto sends = [](uint8_t flag) { return !fastclone || flag; };
    const bool vfo = sends(delta_vfo), pmr = sends(delta_pmr), prio = sends(delta_prio),
               sys = sends(delta_system), chan = sends(delta_chan), pms = sends(delta_pms),
               band = sends(delta_bandplan), banner = sends(delta_banner);
    const int total = vfo * 2 + pmr * (NUM_PMR + 1) + prio + sys + chan * NUM_CHANNELS + pms * (NUM_PMS + NUM_PASS) +
                      band * NUM_BANDPLAN + banner;
    begin_session(true, total);
    if (vfo)
        write_vfos();
    if (pmr)
        write_pmrdata();
    if (prio)
        write_priority();
    if (sys)
        write_system();
    if (chan)
        write_all_banks();
    if (pms) {
        write_pms();
        write_all_pmspass();
    }
    if (band)
        write_bandplan();
    if (banner)
        write_banner();
    end_clone();
    report_session();
    settle_flags((1u << NUM_AREAS) - 1);
    return 0;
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
