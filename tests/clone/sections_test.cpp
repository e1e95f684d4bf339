/*
 * Checks the section table, which gives each record its command, its index and its place in the
 * image x10. The first test walks every record of every section and counts which bytes of the
 * image they cover. The second looks up chosen records, mostly the first and last of a section,
 * and compares them with the read request arrays and with entries of x10.
 */
#include "clone/packet.h"
#include "clone/sections.h"

#include <gtest/gtest.h>
#include <set>
#include <vector>

// Each byte of the image belongs to exactly one record, but for the two
// link table entries the receiver does not have; the (command, index) pairs
// are all different.
TEST(SectionTable, RecordsCoverTheImageOnceAndHaveTheirOwnAddresses)
{
    std::vector<int> owners(IMAGE_SIZE, 0);
    const uint8_t* base = reinterpret_cast<const uint8_t*>(&x10);
    std::set<std::pair<int, int>> addresses;
    int key = 0;
    for (int s = 0; s < NUM_SECTIONS; s++) {
        const clone_section& sec = sections[s];
        for (int r = 0; r < sec.records(); r++, key++) {
            // Keys run on from one section to the next without a gap, so key is never set back to
            // 0 between sections.
            ASSERT_EQ(record_key(section_id(s), r), key);
            const long at = sec.bytes(r) - base;
            for (int i = 0; i < sec.size; i++)
                owners[size_t(at + i)]++;
            // A write command is the read command with bit 7 set: 0x21 reads the bank that 0xA1
            // writes.
            EXPECT_EQ(sec.command(r, true), sec.command(r, false) | 0x80);
            EXPECT_TRUE(addresses.insert({sec.command(r, false), sec.index(r)}).second) << sec.name << " " << r;
        }
    }
    EXPECT_EQ(key, TABLE_RECORDS);
    const long spare = offsetof(radio_image, linktable) + LINK_RECORDS * sizeof(link_rec);
    for (long i = 0; i < IMAGE_SIZE; i++)
        ASSERT_EQ(owners[size_t(i)], i >= spare ? 0 : 1) << "byte " << i;
}

// The first request of every section, and where a few records go.
TEST(SectionTable, CommandsIndexesAndEntries)
{
    // Comes before cases, which copies bytes 0 and 2 of the read arrays at the moment it is built.
    reset_templates();
    struct {
        section_id s;
        int record;
        uint8_t cmd, index;
        const void* entry;
    } const cases[] = {
        {sec_vfo, 0, readvfoa[0], readvfoa[2], &x10.vfo[0]},
        {sec_vfo, 1, readvfob[0], readvfob[2], &x10.vfo[1]},
        {sec_pmr, 0, readpmrdata[0], readpmrdata[2], &x10.pmrdata[1]},
        {sec_pmr, 100, 0x12, 101, &x10.pmrdata[0]},
        {sec_prio, 0, readprio[0], readprio[2], &x10.prio},
        {sec_system, 0, readsystem[0], readsystem[2], &x10.systembits},
        {sec_channels, 0, readchannel[0], readchannel[2], &x10.channel[0]},
        {sec_channels, 45, 0x21, 0x23, &x10.channel[45]},
        {sec_channels, 1199, CHANNEL_BANK_CMD_LAST, 1, &x10.channel[1199]},
        {sec_pms, 0, readpms[0], readpms[2], &x10.pms[0]},
        {sec_pms, 19, PMS_CMD_LAST, 1, &x10.pms[19]},
        {sec_pmspass, 0, readpmspass[0], readpmspass[2], &x10.pmspass[0]},
        {sec_pmspass, 999, PASS_BANK_CMD_LAST, 1, &x10.pmspass[999]},
        {sec_bandplan, 0, readbandplan[0], readbandplan[2], &x10.bandplan[0]},
        {sec_banner, 0, readbanner[0], readbanner[2], x10.bannerdata},
        {sec_linktable, 0, readlinktable[0], readlinktable[2], &x10.linktable[0]},
        {sec_linktable, 29, 0x17, 1, &x10.linktable[29]},
    };
    for (const auto& c : cases) {
        const clone_section& sec = section(c.s);
        EXPECT_EQ(sec.command(c.record, false), c.cmd) << sec.name << " " << c.record;
        // The index counts down within a channel bank: channel 45 is 1 * 40 + 5, so its command is
        // 0x20 + 1 and its index 40 - 5 = 0x23.
        EXPECT_EQ(sec.index(c.record), c.index) << sec.name << " " << c.record;
        // Compares addresses, not contents. Transfer order need not be image order: record 100 of
        // sec_pmr is entry 0.
        EXPECT_EQ(sec.bytes(c.record), c.entry) << sec.name << " " << c.record;
    }
    // A full transfer leaves out the link table, which moves only as an area of its own.
    EXPECT_EQ(records_in(FULL_TRANSFER), TABLE_RECORDS - LINK_RECORDS);
    EXPECT_EQ(sections_of(area_pms), section_bit(sec_pms) | section_bit(sec_pmspass));
}
