/*
 * Checks while compiling that the section table and the image agree in size, and builds the two
 * texts of a record. Each row of the table points to one function of record_naming, which the
 * transfer calls with the record's number inside its section. It fills text for the progress
 * display and what for failure messages and backup notes. The numbers shown come from the record
 * number, not from the index byte sent, which in some sections counts down.
 */
#include "clone/sections.h"

#include "image/bank_names.h"

#include <cstdio>

// Every section's records fill its part of the image; the link table leaves
// its last two entries alone.
static_assert(sections[sec_vfo].records() * sizeof(vfo_rec) == sizeof(radio_image::vfo));
// The PMR section has NUM_PMR + 1 records, as the list header in entry 0 is moved too.
static_assert(sections[sec_pmr].records() * sizeof(pmr_entry) == sizeof(radio_image::pmrdata));
static_assert(sections[sec_prio].records() * sizeof(prio_rec) == sizeof(radio_image::prio));
static_assert(sections[sec_system].records() * sizeof(system_rec) == sizeof(radio_image::systembits));
static_assert(sections[sec_channels].records() * sizeof(channel_rec) == sizeof(radio_image::channel));
static_assert(sections[sec_pms].records() * sizeof(pms_rec) == sizeof(radio_image::pms));
static_assert(sections[sec_pmspass].records() * sizeof(pass_rec) == sizeof(radio_image::pmspass));
static_assert(sections[sec_bandplan].records() * sizeof(bandplan_rec) == sizeof(radio_image::bandplan));
static_assert(sections[sec_banner].records() * BANNER_SIZE == sizeof(radio_image::bannerdata));
// Only the count is compared here, since the image's link table is larger than the records that
// are moved.
static_assert(sections[sec_linktable].records() == LINK_RECORDS);
static_assert(sections[sec_channels].records() == NUM_CHANNELS && sections[sec_pmspass].records() == NUM_PASS);

// The texts as the receiver's users know them: reads and writes differ in
// more than their first word.
namespace record_naming {

// Each VFO has its own command, so record 0 is VFO A and record 1 is VFO B.
void vfo(int r, bool writing, record_names& out)
{
    const char v = char('A' + r);
    if (writing)
        std::snprintf(out.text, sizeof out.text, "Writing VFO %c", v);
    else
        std::snprintf(out.text, sizeof out.text, "Reading VFO %c Data", v);
    std::snprintf(out.what, sizeof out.what, "VFO %c", v);
}

// The progress text counts from 0 and the failure name from 1: the first record is "Reading PMR
// data 00" but "PMR record 1".
void pmr(int r, bool writing, record_names& out)
{
    std::snprintf(out.text, sizeof out.text, writing ? "Writing PMR Data %02d" : "Reading PMR data %02d", r);
    std::snprintf(out.what, sizeof out.what, "PMR record %d", r + 1);
}

// The section has a single record, so its number is not used.
void prio(int, bool writing, record_names& out)
{
    std::snprintf(out.text, sizeof out.text, "%s Priority Data", writing ? "Writing" : "Reading");
    std::snprintf(out.what, sizeof out.what, "priority");
}

void system(int, bool writing, record_names& out)
{
    std::snprintf(out.text, sizeof out.text, "%s System Data", writing ? "Writing" : "Reading");
    std::snprintf(out.what, sizeof out.what, "system");
}

// Record and channel numbers are the same because the section starts at entry 0. With 40 channels
// to a bank, channel 437 has place 37.
void channel(int ch, bool writing, record_names& out)
{
    const char letter = bank_letter(ch);
    const int digit = bank_digit(ch), place = ch % CHANNELS_PER_BANK;
    std::snprintf(out.text, sizeof out.text, "%s Bank %c%d:%02d  (%04d)", writing ? "Writing" : "Reading",
                  letter, digit, place, ch);
    std::snprintf(out.what, sizeof out.what, "channel %c%d:%02d", letter, digit, place);
}

// Range 13 is shown as p3: the letter's case tells the two groups of ten apart.
void pms(int b, bool writing, record_names& out)
{
    std::snprintf(out.text, sizeof out.text, writing ? "Writing PMS Bank %c%d" : "Reading PMS bank %c%d",
                  pms_letter(b), b % 10);
    std::snprintf(out.what, sizeof out.what, "PMS %c%d", pms_letter(b), b % 10);
}

// Records run through one bank after another: record 3 * PASS_PER_BANK + 2 is bank P3, slot 02.
void pass(int r, bool writing, record_names& out)
{
    const int b = r / PASS_PER_BANK, slot = r % PASS_PER_BANK;
    std::snprintf(out.text, sizeof out.text, "%s PMS Pass Bank %c%d, Slot %02d", writing ? "Writing" : "Reading",
                  pms_letter(b), b % 10, slot);
    std::snprintf(out.what, sizeof out.what, "PMS pass %c%d slot %02d", pms_letter(b), b % 10, slot);
}

// Slot 00 is the first record sent, which goes with index byte NUM_BANDPLAN.
void bandplan(int r, bool writing, record_names& out)
{
    std::snprintf(out.text, sizeof out.text, writing ? "Writing Bandplan Slot %02d" : "Reading Bandplan slot %02d",
                  r);
    std::snprintf(out.what, sizeof out.what, "bandplan slot %02d", r);
}

void banner(int, bool writing, record_names& out)
{
    std::snprintf(out.text, sizeof out.text, "%s Banner Data", writing ? "Writing" : "Reading");
    std::snprintf(out.what, sizeof out.what, "banner");
}

// Record 0 is shown as 00 although its index byte is LINK_RECORDS, the highest.
void link(int r, bool writing, record_names& out)
{
    std::snprintf(out.text, sizeof out.text, "%s Link Table %02d", writing ? "Writing" : "Reading", r);
    std::snprintf(out.what, sizeof out.what, "link table %02d", r);
}

}  // namespace record_naming
