/*
 * Drives writes to the simulated receiver and checks what went over the line, what the receiver
 * then holds and which areas are still flagged as changed. A session shows up in rx.packets as two
 * start packets, one packet for each record and an end packet, so the first record is packet 2 and
 * a session without records still counts 3. A fast write depends on two things at once: the area
 * flags, and the record contents last known to be in the receiver. The tests set these up with
 * read_radio, mark_area and forget_changes before they write.
 */
#include "image/change_record.h"
#include "clone/radio_areas.h"
#include "clone/read_radio.h"
#include "clone/record_transfer.h"
#include "clone/handshake.h"
#include "clone/session.h"
#include "clone/transfer.h"
#include "clone/write_radio.h"
#include "clone_fixture.h"
#include "tests/support/temp_dir.h"

#include <filesystem>

#include <algorithm>

using WriteRadio = CloneOnSimLine;

namespace {

// Fills the image with i * 7 + 3, cut to a byte: 3, 10, 17 and so on, with byte 37 wrapping from
// 262 to 6. Neighbouring 16-byte records differ in every byte, so a record that lands one place
// off is noticed.
void image_pattern()
{
    uint8_t* img = reinterpret_cast<uint8_t*>(&x10);
    for (int i = 0; i < IMAGE_SIZE; i++)
        img[i] = uint8_t(i * 7 + 3);
}

}  // namespace

TEST_F(WriteRadio, FullWriteLeavesTheReceiverHoldingTheImage)
{
    image_pattern();
    const int64_t t0 = clk.t;
    ASSERT_EQ(write_radio(), 0);
    // 25528 is where the link table starts; a full write covers the image up to there.
    EXPECT_EQ(0, std::memcmp(rx.mem, &x10, 25528));
    EXPECT_EQ(rx.records_written, 2426);
    EXPECT_EQ(rx.packets.size(), 2429u);
    // Channel 45 as A1 10 23, its 16 bytes, the checksum.
    const auto& p = rx.packets[2 + 2 + 101 + 2 + 45];
    // The packet was found by stepping over 2 start packets, 2 VFO records, 101 of sec_pmr, one
    // each of sec_prio and sec_system, and channels 0 to 44. Its 20 bytes are a header of 3, the
    // data and the checksum.
    ASSERT_EQ(p.size(), 20u);
    EXPECT_EQ(p[0], 0xA1);
    EXPECT_EQ(p[1], 0x10);
    EXPECT_EQ(p[2], 0x23);
    EXPECT_EQ(0, std::memcmp(p.data() + 3, &x10.channel[45], 16));
    // Each packet and acknowledge on the wire, then 55 ms after each.
    const double byte = 10.0 / 9.6;
    // A byte takes 10 bits at 9600 baud, about 1.04 ms. The 5 bytes added for each record are
    // header, checksum and acknowledge, and 110 is twice the 55 ms pause. The sum comes to about
    // 308,350 ms on clk.
    EXPECT_NEAR(elapsed_ms(t0), 2 * (16 * byte + 75) + (25528 + 5 * 2426) * byte + 2426 * 110 + 4 * byte + 2075, 5);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(area_changed(area_chan) | area_changed(area_vfo) | area_changed(area_pms), 0);
}

TEST_F(WriteRadio, FastWriteSendsTheFlaggedSections)
{
    struct {
        const char* name;
        uint8_t fast;
        int area;          // the area marked, -1 for none
        int packets;
        uint8_t lo, hi;   // the commands expected, beside start and end
    } const cases[] = {
        {"channels", 1, area_chan, 1200, 0xA0, 0xBD},
        {"none", 1, -1, 0, 0, 0},
        {"pms", 1, area_pms, 1020, 0xBE, 0xE5},
        {"banner", 1, area_banner, 1, 0x96, 0x96},
        {"not fast", 0, -1, 2426, 0x90, 0xE5},
    };
    for (const auto& c : cases) {
        rx.packets.clear();
        fastclone = c.fast;
        // Each case starts from here and adds at most one area mark. With the receiver's contents
        // not known, a flagged area goes out whole: 1,200 packets for the channels, though no byte
        // was edited.
        forget_changes();
        if (c.area >= 0)
            mark_area(image_area(c.area));
        ASSERT_EQ(write_radio(), 0) << c.name;
        EXPECT_EQ(rx.packets.size(), size_t(c.packets + 3)) << c.name;
        // The PMS range takes in two sections, 20 records from 0xBE on and 1,000 from 0xD2 on,
        // which makes 1,020.
        EXPECT_EQ(count_cmd(c.lo, c.hi), c.packets) << c.name;
        EXPECT_EQ(headers().front(), "02 0c 01");
        EXPECT_EQ(headers().back(), "00 00 01");
        EXPECT_EQ(area_changed(area_chan) | area_changed(area_pms) | area_changed(area_banner) | area_changed(area_vfo), 0) << c.name;
    }
}

TEST_F(WriteRadio, FastWriteSendsOnlyTheChangedRecords)
{
    // The read makes the receiver's contents known, without which single changed records could not
    // be told from the rest.
    ASSERT_EQ(read_radio(), 0);
    uint8_t before[IMAGE_SIZE];
    std::memcpy(before, rx.mem, sizeof before);
    x10.channel[45].label[0] ^= 0x20;
    x10.channel[1000].freq[3] ^= 1;
    x10.vfo[1].mode ^= 1;
    x10.pmspass[999].freq[0] ^= 1;
    x10.pms[3].label[1] ^= 1;
    x10.bandplan[7].mode ^= 1;          // bandplan not flagged: stays behind
    mark_area(area_chan);
    mark_area(area_vfo);
    mark_area(area_pms);
    fastclone = 1;
    rx.packets.clear();
    ASSERT_EQ(write_radio(), 0);
    // Expected headers are command, data size and index. Channel 1000 is 25 * 40 + 0, so 0xA0 + 25
    // = 0xB9 with index 40; pmspass 999 is 19 * 50 + 49, so 0xD2 + 19 = 0xE5 with index 1.
    const std::vector<std::string> all = headers();
    const std::vector<std::string> sent(all.begin() + 2, all.end() - 1);
    // In the order of a full write: VFO B, A1 index 40 - 5, BA index 40 - 0,
    // PMS P3, pass bank p9 slot 49.
    EXPECT_EQ(sent, (std::vector<std::string>{"91 07 01", "a1 10 23", "b9 10 28", "c1 16 01", "e5 04 01"}));
    EXPECT_EQ(session.total, 5);
    // Every other record of the receiver is as it was.
    std::memcpy(before + offsetof(radio_image, channel) + 45 * 16, &x10.channel[45], 16);
    std::memcpy(before + offsetof(radio_image, channel) + 1000 * 16, &x10.channel[1000], 16);
    std::memcpy(before + 7, &x10.vfo[1], 7);
    std::memcpy(before + offsetof(radio_image, pmspass) + 999 * 4, &x10.pmspass[999], 4);
    std::memcpy(before + offsetof(radio_image, pms) + 3 * 22, &x10.pms[3], 22);
    // The five edited records were copied into the snapshot first, so a stray write anywhere else
    // in the receiver's memory shows up here.
    EXPECT_EQ(0, std::memcmp(before, rx.mem, sizeof before));
    EXPECT_TRUE(record_changed(sec_bandplan, 7));

    // Undoing an edit by hand un-marks it; nothing but the bandplan is left.
    rx.packets.clear();
    mark_area(area_bandplan);
    x10.bandplan[7].mode ^= 1;
    ASSERT_EQ(write_radio(), 0);
    // The flag alone sends nothing once the record equals what the receiver is known to hold; only
    // the start and end packets go.
    EXPECT_EQ(rx.packets.size(), 3u);
}

TEST_F(WriteRadio, ABackupThatCannotBeSavedIsToldAndTheWriteGoesOn)
{
    temp_dir dir;
    // A plain file stands where the backup path needs a folder, so "file/below" cannot be created.
    dir.put("file", "x");
    backups = 1;
    std::snprintf(backupdir, sizeof backupdir, "%s", dir.file("file/below").c_str());
    ASSERT_EQ(write_radio(), 0);
    EXPECT_EQ(rx.records_written, 2426);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].find("Backup not saved: " + dir.file("file/below") + ": "), 0u) << ui.messages[0];
    // A folder that can be made: the read's copy lands there.
    std::snprintf(backupdir, sizeof backupdir, "%s", dir.file("copies").c_str());
    ASSERT_EQ(read_radio(), 0);
    EXPECT_EQ(ui.messages.size(), 1u);
    // Counts the copies by name, so other files in the folder do not matter. The folder must exist
    // by now, as directory_iterator throws if it does not; the read above has made it.
    const auto copies = [&](const char* kind) {
        int files = 0;
        for (const auto& e : std::filesystem::directory_iterator(dir.file("copies")))
            files += e.path().filename().string().find(std::string(kind) + ".DAT") != std::string::npos;
        return files;
    };
    EXPECT_EQ(copies("-read"), 1);
    // A fast write with nothing to send leaves no copy; one with a record does.
    fastclone = 1;
    ASSERT_EQ(write_radio(), 0);
    EXPECT_EQ(rx.records_written, 2426);
    EXPECT_EQ(copies("-write"), 0);
    x10.channel[5].freq[0] ^= 1;
    mark_area(area_chan);
    ASSERT_EQ(write_radio(), 0);
    EXPECT_EQ(rx.records_written, 2427);
    EXPECT_EQ(copies("-write"), 1);
    EXPECT_EQ(ui.messages.size(), 1u);
}

TEST_F(WriteRadio, BankRangesAreChecked)
{
    ASSERT_GE(start_cloning(), 0);
    // Drops the start packets, so that the checks below see only what write_command sends.
    rx.packets.clear();
    begin_session(true, 0);
    // Each refused command lies just outside its section's range. 0xBE and 0xD1 are valid PMS
    // commands, but not for the section named in the call.
    EXPECT_EQ(write_command(sec_channels, 0x9F), -1);
    EXPECT_EQ(write_command(sec_channels, 0xBE), -1);
    EXPECT_EQ(write_command(sec_pmspass, 0xE6), -1);
    EXPECT_EQ(write_command(sec_pmspass, 0xD1), -1);
    EXPECT_TRUE(rx.packets.empty());
    EXPECT_EQ(write_command(sec_channels, 0xBD), 0);
    // One command covers a whole bank of 40 channels, with the index running down to 1 in the last
    // packet.
    EXPECT_EQ(rx.packets.size(), 40u);
    EXPECT_EQ(rx.packets.back()[2], 0x01);
}

TEST_F(WriteRadio, FailedPacketsAreSentAgainAndReported)
{
    image_pattern();
    // Lost once: sent again. Always spoilt: reported, and the section stays
    // flagged and the record changed for the next fast write, which sends it
    // alone.
    rx.faults = {{sim_fault::drop, 0xA1, 0x23, 1}, {sim_fault::corrupt, 0x95, 0x64, 0}};
    // A record that fails does not make write_radio return an error; it is told through the
    // message checked below.
    ASSERT_EQ(write_radio(), 0);
    EXPECT_EQ(0, std::memcmp(rx.mem + 252 + 45 * 16, &x10.channel[45], 16));
    EXPECT_NE(0, std::memcmp(rx.mem + 23892, &x10.bandplan[0], 16));
    EXPECT_EQ(0, std::memcmp(rx.mem + 23892 + 16, &x10.bandplan[1], 16));
    ASSERT_EQ(ui.messages.size(), 1u);
    // The number after the section name is how many of its records failed, not which one.
    EXPECT_NE(ui.messages[0].find("1 record was not written: bandplan 1."), std::string::npos)
        << ui.messages[0];
    EXPECT_EQ(area_changed(area_bandplan), 1);
    EXPECT_EQ(area_changed(area_chan), 0);

    rx.packets.clear();
    rx.faults.clear();
    fastclone = 1;
    ASSERT_EQ(write_radio(), 0);
    ASSERT_EQ(rx.packets.size(), 4u);
    EXPECT_EQ(headers()[2], "95 10 64");
    EXPECT_EQ(0, std::memcmp(rx.mem, &x10, 25528));
    EXPECT_EQ(area_changed(area_bandplan), 0);
}

// Behind a receiver that is gone with the cable's echo, writes hear nothing
// at all: the session ends as for a read, and the sections not written stay
// flagged for the next write.
TEST_F(WriteRadio, ReceiverThatFallsSilentEndsTheWrite)
{
    image_pattern();
    forget_changes();
    // The 300 records taken are 105 ahead of the channels and 195 channels. Channel 195, the first
    // to fail, is 4 * 40 + 35, hence A4:35 in the message, and 2,426 - 300 leaves 2,126.
    rx.answer_records = 300;
    rx.no_echo_when_silent = true;
    ASSERT_EQ(write_radio(), 0);
    EXPECT_EQ(rx.records_written, 300);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.messages[0].find("The receiver stopped answering at channel A4:35; 2,126 records were "
                                  "not written."),
              std::string::npos)
        << ui.messages[0];
    EXPECT_EQ(area_changed(area_vfo) | area_changed(area_pmr), 0);
    // No area was marked before the write, so these flags were set by the session itself. The
    // channels stay flagged although 195 of them arrived.
    EXPECT_EQ(area_changed(area_chan) & area_changed(area_pms) & area_changed(area_banner), 1);
}

TEST_F(WriteRadio, FactoryResetPacketAndFlags)
{
    ASSERT_EQ(read_radio(), 0);
    rx.packets.clear();
    ask_factory_reset();
    std::vector<uint8_t> expect = {0x96, 0x24, 0x01};
    expect.insert(expect.end(), 36, 0x41);
    // An ordinary checksum is the low byte of the sum, which would be 0xDF here. This packet ends
    // in 0x00 instead, and the receiver answers it with CMD ERR on its display.
    expect.push_back(0x00);
    ASSERT_EQ(rx.packets.size(), 4u);
    EXPECT_EQ(rx.packets[2], expect);
    // The reset packet is left in writebanner, so a later write has to fill that array from the
    // image again.
    EXPECT_EQ(std::vector<uint8_t>(writebanner, writebanner + 40), expect);
    EXPECT_EQ(rx.display, "CLONE / CMD ERR");
    EXPECT_EQ(ui.reset_instructions_shown, 1);
    // The flags are joined with AND, so one area left unflagged is enough to fail the check.
    const uint8_t all = area_changed(area_vfo) & area_changed(area_pmr) & area_changed(area_prio) & area_changed(area_system) & area_changed(area_chan) & area_changed(area_pms) &
                        area_changed(area_bandplan) & area_changed(area_banner) & area_changed(area_linktable);
    EXPECT_EQ(all, 1);
    EXPECT_TRUE(ui.texts.back() == "Forcing Radio Initialization");

    // The next fast write sends everything, and the banner goes out from the
    // image again.
    fastclone = 1;
    rx.packets.clear();
    ASSERT_EQ(write_radio(), 0);
    // Nothing was edited since the read, yet all 2,426 records go: the reset also does away with
    // what was known of the receiver. The link table is flagged too, but write_radio does not send
    // it.
    EXPECT_EQ(rx.packets.size(), 2429u);
    EXPECT_EQ(0, std::memcmp(rx.mem + 25492, x10.bannerdata, 36));
}

TEST_F(WriteRadio, FactoryResetRefusedSendsNothing)
{
    ui.answer = 'n';
    ask_factory_reset();
    EXPECT_TRUE(rx.packets.empty());
    EXPECT_EQ(area_changed(area_chan), 0);
}

TEST_F(WriteRadio, SingleAreasMoveOnlyTheirRecordsAndFlags)
{
    struct {
        int area;
        int packets;
        uint8_t lo, hi;
        image_area flag;
    } const cases[] = {
        {1, 1200, 0x20, 0x3D, area_chan}, {2, 2, 0x10, 0x11, area_vfo},
        {3, 1020, 0x3E, 0x65, area_pms},  {4, 1, 0x16, 0x16, area_banner},
        {5, 1, 0x14, 0x14, area_system},  {6, 100, 0x15, 0x15, area_bandplan},
        {7, 1, 0x13, 0x13, area_prio},    {8, 101, 0x12, 0x12, area_pmr},
        {9, 30, 0x17, 0x17, area_linktable},
    };
    for (const auto& c : cases) {
        for (bool writing : {false, true}) {
            rx.packets.clear();
            // All nine areas are flagged first, so a transfer that clears a flag other than its
            // own leaves fewer than 8. Reading an area clears its flag just as writing does.
            mark_every_entry();
            if (writing)
                ASSERT_EQ(write_radio_area(c.area), 0);
            else
                ASSERT_EQ(read_radio_area(c.area), 0);
            const uint8_t bit = writing ? 0x80 : 0;
            EXPECT_EQ(rx.packets.size(), size_t(c.packets + 3)) << c.area << writing;
            EXPECT_EQ(count_cmd(c.lo | bit, c.hi | bit), c.packets) << c.area << writing;
            EXPECT_FALSE(area_changed(c.flag)) << c.area;
            const int set = area_changed(area_vfo) + area_changed(area_pmr) + area_changed(area_prio) + area_changed(area_system) + area_changed(area_chan) + area_changed(area_pms) +
                            area_changed(area_bandplan) + area_changed(area_banner) + area_changed(area_linktable);
            EXPECT_EQ(set, 8) << c.area;
        }
    }
    // Area numbers run from 1 to 9; the ones on either side are refused with -1.
    EXPECT_EQ(read_radio_area(10), -1);
    EXPECT_EQ(write_radio_area(0), -1);
}

TEST_F(WriteRadio, LinkTableRecordsMapBothWays)
{
    ASSERT_EQ(read_radio_area(AREA_LINKTABLE), 0);
    // Entry 0 has index 30 and entry 29 has index 1, so the last request is packet 2 + 29 = 31.
    // The fourth byte is the checksum: 0x17 + 0x00 + 0x1E = 0x35.
    EXPECT_EQ(rx.packets[2], (std::vector<uint8_t>{0x17, 0x00, 0x1E, 0x35}));
    EXPECT_EQ(rx.packets[31], (std::vector<uint8_t>{0x17, 0x00, 0x01, 0x18}));
    EXPECT_EQ(0, std::memcmp(x10.linktable, rx.mem + 25528, 30 * 4));
    std::memset(&x10.linktable[29], 0x42, 4);
    rx.packets.clear();
    ASSERT_EQ(write_radio_area(AREA_LINKTABLE), 0);
    const std::vector<uint8_t> last = {0x97, 0x04, 0x01, 0x42, 0x42, 0x42, 0x42, uint8_t(0x97 + 4 + 1 + 4 * 0x42)};
    EXPECT_EQ(rx.packets[31], last);
    EXPECT_EQ(0, std::memcmp(rx.mem + 25528 + 29 * 4, "\x42\x42\x42\x42", 4));
}

TEST_F(WriteRadio, ConfirmationsOfAreas)
{
    // A capital N refuses just as the small n does in the factory reset test.
    ui.answer = 'N';
    ask_write_radio_section(1);
    ask_read_radio_section(3);
    ask_write_radio();
    EXPECT_TRUE(rx.packets.empty());
    EXPECT_EQ(ui.confirms, (std::vector<std::string>{"WRITE channels", "READ PMS data", "WRITE everything"}));
}
