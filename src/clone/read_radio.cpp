#include "clone/read_radio.h"

#include "clone/packet.h"
#include "clone/session.h"
#include "clone/transfer_confirm.h"
#include "image/bank_names.h"
#include "image/radio_image.h"

#include <cstdio>

namespace {

char str[80];      // the progress text of the record being read
char what[40];     // the record's name in a failure message

template <class R>
void read_one(uint8_t* request, R& dest, clone_area area, bool first)
{
    session_progress(str, first);
    read_record(request, reinterpret_cast<uint8_t*>(&dest), int(sizeof dest), area, what);
}

}  // namespace

void read_vfos()
{
    begin_section();
    std::snprintf(str, sizeof str, "Reading VFO A Data");
    std::snprintf(what, sizeof what, "VFO A");
    read_one(readvfoa, x10.vfo[0], area_vfo, true);
    std::snprintf(str, sizeof str, "Reading VFO B Data");
    std::snprintf(what, sizeof what, "VFO B");
    read_one(readvfob, x10.vfo[1], area_vfo, false);
}

// Records 1 to 100 are the list entries 1 to 100. Record 101 is kept in
// entry 0, the list header: the only other entry of the section, so that
// the receiver's record round-trips and prio, behind the list, is never hit.
void read_pmrdata()
{
    begin_section();
    for (int i = 1; i <= NUM_PMR + 1; i++) {
        std::snprintf(str, sizeof str, "Reading PMR data %02d", i - 1);
        std::snprintf(what, sizeof what, "PMR record %d", i);
        readpmrdata[2] = uint8_t(i);
        put_checksum(readpmrdata);
        read_one(readpmrdata, x10.pmrdata[i <= NUM_PMR ? i : 0], area_pmr, i == 1);
    }
}

void read_priority()
{
    begin_section();
    std::snprintf(str, sizeof str, "Reading Priority Data");
    std::snprintf(what, sizeof what, "priority");
    read_one(readprio, x10.prio, area_prio, true);
}

void read_system()
{
    begin_section();
    std::snprintf(str, sizeof str, "Reading System Data");
    std::snprintf(what, sizeof what, "system");
    read_one(readsystem, x10.systembits, area_system, true);
}

void read_all_banks()
{
    begin_section();
    for (int c = 0x20; c <= 0x3D; c++) {
        for (int i = CHANNELS_PER_BANK; i >= 1; i--) {
            const int ch = (c - 0x20) * CHANNELS_PER_BANK + (CHANNELS_PER_BANK - i);
            std::snprintf(str, sizeof str, "Reading Bank %c%d:%02d  (%04d)", bank_letter(ch),
                          bank_digit(ch), ch % CHANNELS_PER_BANK, ch);
            std::snprintf(what, sizeof what, "channel %c%d:%02d", bank_letter(ch),
                          bank_digit(ch), ch % CHANNELS_PER_BANK);
            readchannel[0] = uint8_t(c);
            readchannel[2] = uint8_t(i);
            put_checksum(readchannel);
            read_one(readchannel, x10.channel[ch], area_chan, ch == 0);
        }
    }
}

int16_t read_pms()
{
    begin_section();
    for (int c = 0x3E; c <= 0x51; c++) {
        const int b = c - 0x3E;
        std::snprintf(str, sizeof str, "Reading PMS bank %c%d", pms_letter(b), b % 10);
        std::snprintf(what, sizeof what, "PMS %c%d", pms_letter(b), b % 10);
        readpms[0] = uint8_t(c);
        put_checksum(readpms);   // the stored checksum of readpms is wrong
        read_one(readpms, x10.pms[b], area_pms, b == 0);
    }
    return 0;
}

void read_pmspass()
{
    begin_section();
    for (int c = 0x52; c <= 0x65; c++) {
        const int b = c - 0x52;
        for (int i = PASS_PER_BANK; i >= 1; i--) {
            const int slot = PASS_PER_BANK - i;
            std::snprintf(str, sizeof str, "Reading PMS Pass Bank %c%d, Slot %02d", pms_letter(b),
                          b % 10, slot);
            std::snprintf(what, sizeof what, "PMS pass %c%d slot %02d", pms_letter(b), b % 10, slot);
            readpmspass[0] = uint8_t(c);
            readpmspass[2] = uint8_t(i);
            put_checksum(readpmspass);
            read_one(readpmspass, x10.pmspass[b * PASS_PER_BANK + slot], area_pms,
                     b == 0 && slot == 0);
        }
    }
}

void read_bandplan()
{
    begin_section();
    for (int i = NUM_BANDPLAN; i >= 1; i--) {
        std::snprintf(str, sizeof str, "Reading Bandplan slot %02d", NUM_BANDPLAN - i);
        std::snprintf(what, sizeof what, "bandplan slot %02d", NUM_BANDPLAN - i);
        readbandplan[2] = uint8_t(i);
        put_checksum(readbandplan);
        read_one(readbandplan, x10.bandplan[NUM_BANDPLAN - i], area_bandplan, i == NUM_BANDPLAN);
    }
}

void read_banner()
{
    begin_section();
    std::snprintf(str, sizeof str, "Reading Banner Data");
    std::snprintf(what, sizeof what, "banner");
    read_one(readbanner, x10.bannerdata, area_banner, true);
}

// The receiver's link table has 30 records, index 30 (0x1E, as the request
// template holds it) down to 1, filled in rising order like the bandplan:
// index i into linktable[30 - i]. Entries 30 and 31 have no record.
void read_linktable()
{
    begin_section();
    for (int i = LINK_RECORDS; i >= 1; i--) {
        std::snprintf(str, sizeof str, "Reading Link Table %02d", LINK_RECORDS - i);
        std::snprintf(what, sizeof what, "link table %02d", LINK_RECORDS - i);
        readlinktable[2] = uint8_t(i);
        put_checksum(readlinktable);   // the stored checksum is wrong
        read_one(readlinktable, x10.linktable[LINK_RECORDS - i], area_linktable, i == LINK_RECORDS);
    }
}

int16_t read_radio()
{
    if (check_radio(start_cloning()) == -1)
        return -1;
    begin_session(false, 2426);
    read_vfos();
    read_pmrdata();
    read_priority();
    read_system();
    read_all_banks();
    read_pms();
    read_pmspass();
    read_bandplan();
    read_banner();
    end_clone();
    report_session();
    // The link table is not part of the full read, but its flag is cleared
    // with the others, as for every complete transfer.
    settle_flags((1u << NUM_AREAS) - 1);
    return 0;
}

void ask_read_radio()
{
    confirm_and_transfer("This will READ the contents of the DJ-X10 into the", "computer.", false,
                         [](int) { read_radio(); }, 0);
}
