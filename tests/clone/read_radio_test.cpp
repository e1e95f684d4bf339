#include "image/change_record.h"
#include "clone/read_radio.h"
#include "clone/record_attempts.h"
#include "clone/session.h"
#include "clone_fixture.h"

#include <algorithm>

using ReadRadio = CloneOnSimLine;

TEST_F(ReadRadio, FullReadFillsEveryRecordAndClearsTheFlags)
{
    std::memset(x10.linktable, 0x77, sizeof x10.linktable);
    mark_every_entry();
    const int64_t t0 = clk.t;
    ASSERT_EQ(read_radio(), 0);

    // The whole image but the link table is the receiver's memory.
    const uint8_t* img = reinterpret_cast<const uint8_t*>(&x10);
    EXPECT_EQ(0, std::memcmp(img, rx.mem, 25528));
    for (auto& l : x10.linktable)
        EXPECT_EQ(l.freq[0], 0x77);
    // Records at the places the requests name.
    struct {
        std::vector<uint8_t> request;
        const void* record;
        size_t size;
    } const at[] = {
        {{0x21, 0x00, 0x23, 0x44}, &x10.channel[45], 16},
        {{0x65, 0x00, 0x01, 0x66}, &x10.pmspass[999], 4},
        {{0x15, 0x00, 0x64, 0x79}, &x10.bandplan[0], 16},
        {{0x20, 0x00, 0x28, 0x48}, &x10.channel[0], 16},
        {{0x3D, 0x00, 0x01, 0x3E}, &x10.channel[1199], 16},
        {{0x12, 0x00, 0x65, 0x77}, &x10.pmrdata[0], 2},   // record 101: the list header
        {{0x12, 0x00, 0x01, 0x13}, &x10.pmrdata[1], 2},
    };
    for (const auto& a : at) {
        const auto payload = answer_payload(a.request);
        ASSERT_EQ(payload.size(), a.size);
        EXPECT_EQ(0, std::memcmp(payload.data(), a.record, a.size)) << int(a.request[0]);
    }
    const uint8_t all = area_changed(area_vfo) | area_changed(area_pmr) | area_changed(area_prio) | area_changed(area_system) | area_changed(area_chan) | area_changed(area_pms) |
                        area_changed(area_bandplan) | area_changed(area_banner) | area_changed(area_linktable);
    EXPECT_EQ(all, 0);

    // The wire: two start packets, 2,426 requests, the end packet; the
    // requests as the templates make them.
    const auto h = headers();
    ASSERT_EQ(h.size(), 2429u);
    EXPECT_EQ(rx.packets[2 + 2 + 4], (std::vector<uint8_t>{0x12, 0x00, 0x05, 0x17}));
    EXPECT_EQ(rx.packets[2 + 2 + 101 + 2 + 45], (std::vector<uint8_t>{0x21, 0x00, 0x23, 0x44}));
    EXPECT_EQ(rx.packets[2 + 2 + 101 + 2 + 1200], (std::vector<uint8_t>{0x3E, 0x00, 0x01, 0x3F}));
    EXPECT_EQ(h.back(), "00 00 01");
    EXPECT_EQ(rx.acks, 2426);

    // The timing at the default delays, each counted from when the bytes
    // before it have left the wire at 9600 baud: 75 ms after each start
    // packet, 75 ms after each request and after each acknowledge, the end
    // packet's 75 ms and 2 s.
    const double byte = 10.0 / 9.6;
    EXPECT_NEAR(elapsed_ms(t0), 2 * (16 * byte + 75) + 2426 * (5 * byte + 150) + 4 * byte + 2075, 5);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(ui.beeps, 1);
}

TEST_F(ReadRadio, ProgressTexts)
{
    ASSERT_EQ(read_radio(), 0);
    auto has = [&](const char* t) { return std::find(ui.texts.begin(), ui.texts.end(), t) != ui.texts.end(); };
    for (const char* t : {"Reading VFO A Data", "Reading VFO B Data", "Reading PMR data 00",
                          "Reading PMR data 100", "Reading Priority Data", "Reading System Data",
                          "Reading Bank A0:00  (0000)", "Reading Bank B0:05  (0405)",
                          "Reading Bank C9:39  (1199)", "Reading PMS bank P0", "Reading PMS bank p9",
                          "Reading PMS Pass Bank P0, Slot 00", "Reading PMS Pass Bank p9, Slot 49",
                          "Reading Bandplan slot 00", "Reading Bandplan slot 99", "Reading Banner Data"})
        EXPECT_TRUE(has(t)) << t;
    EXPECT_EQ(ui.texts.size(), 2426u);
    EXPECT_EQ(ui.last_done, 2426);
    EXPECT_EQ(ui.last_total, 2426);
    // One cleared status line per section reader.
    EXPECT_EQ(ui.section_starts.size(), 9u);
}

// Only the start packets came back: the echo of a silent receiver, or the
// answers of one behind a cable that echoes nothing. One read of VFO A
// tells them apart, as the connection test does, and nothing else is sent;
// a receiver that answered it is in clone mode and gets the end packet.
TEST_F(ReadRadio, NoReceiverOrNoEchoChangesNothingAndSendsOnlyTheHandshakeAndOneRead)
{
    const struct {
        bool silent, no_echo;
        not_found_reason why;
        std::vector<std::string> sent;
    } cases[] = {
        {true, false, not_found_reason::no_answer, {"02 0c 01", "02 0c 01", "10 00 01"}},
        {false, true, not_found_reason::no_echo_cable, {"02 0c 01", "02 0c 01", "10 00 01", "00 00 01"}},
    };
    for (const auto& c : cases) {
        rx.packets.clear();
        rx.silent = c.silent;
        rx.no_echo = c.no_echo;
        ui.not_found_why.clear();
        mark_every_entry();
        EXPECT_EQ(read_radio(), -1);
        EXPECT_EQ(headers(), c.sent);
        const uint8_t* img = reinterpret_cast<const uint8_t*>(&x10);
        EXPECT_TRUE(std::all_of(img, img + IMAGE_SIZE, [](uint8_t b) { return b == 0; }));
        EXPECT_EQ(area_changed(area_chan), 1);
        EXPECT_EQ(ui.not_found_why, std::vector<not_found_reason>{c.why});
    }
}

TEST_F(ReadRadio, BadAnswersAreAskedForAgain)
{
    struct {
        sim_fault fault;
        const char* name;
    } const cases[] = {
        {{sim_fault::drop, 0x21, 0x23, 2}, "dropped twice"},
        {{sim_fault::corrupt, 0x21, 0x23, 2}, "corrupted twice"},
        {{sim_fault::delay, 0x21, 0x23, 1, 1500}, "late"},
        {{sim_fault::drop, 0x16, 0x01, 1}, "banner dropped"},
    };
    for (const auto& c : cases) {
        std::memset(&x10, 0, sizeof x10);
        rx.packets.clear();
        rx.faults = {c.fault};
        ASSERT_EQ(read_radio(), 0) << c.name;
        EXPECT_EQ(0, std::memcmp(&x10, rx.mem, 25528)) << c.name;
        EXPECT_EQ(session_failures(), 0) << c.name;
        EXPECT_EQ(session.retried, 1) << c.name;
        EXPECT_TRUE(ui.messages.empty()) << c.name << ": " << ui.messages[0];
        EXPECT_EQ(area_changed(area_chan), 0);
    }
}

TEST_F(ReadRadio, RecordThatNeverComesIsReportedAndKeepsItsContents)
{
    std::memset(&x10.channel[45], 0xEE, 16);
    mark_every_entry();
    rx.faults = {{sim_fault::drop, 0x21, 0x23, 0}, {sim_fault::corrupt, 0x52, 0x32, 0}};
    ASSERT_EQ(read_radio(), 0);
    for (uint8_t b : std::vector<uint8_t>(reinterpret_cast<uint8_t*>(&x10.channel[45]),
                                          reinterpret_cast<uint8_t*>(&x10.channel[46])))
        EXPECT_EQ(b, 0xEE);
    EXPECT_EQ(0, std::memcmp(&x10.channel[46], rx.mem + 252 + 46 * 16, 16));
    EXPECT_EQ(session.failed[area_chan], 1);
    EXPECT_EQ(session.failed[area_pms], 1);
    // Three tries each, nothing more.
    EXPECT_EQ(std::count(rx.packets.begin(), rx.packets.end(), std::vector<uint8_t>{0x21, 0x00, 0x23, 0x44}), 3);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.messages[0].find("2 records were not read: channels 1, PMS 1."), std::string::npos)
        << ui.messages[0];
    EXPECT_NE(ui.messages[0].find("channel A1:05"), std::string::npos) << ui.messages[0];
    EXPECT_EQ(area_changed(area_chan), 1);
    EXPECT_EQ(area_changed(area_pms), 1);
    EXPECT_EQ(area_changed(area_vfo), 0);
    EXPECT_EQ(area_changed(area_banner), 0);
}

TEST_F(ReadRadio, UnpluggedLineEndsTheSessionAtOnce)
{
    rx.hangup_after_packets = 100;
    std::memset(&x10, 0, sizeof x10);
    mark_every_entry();
    const int64_t t0 = clk.t;
    ASSERT_EQ(read_radio(), 0);
    // About 100 exchanges, not 2,426 seconds of timeouts.
    EXPECT_LT(elapsed_ms(t0), 100 * 150 + 3000);
    EXPECT_EQ(rx.packets.size(), 100u);
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_NE(ui.messages[0].find("unplugged"), std::string::npos) << ui.messages[0];
    EXPECT_NE(ui.messages[1].find("2329 records were not read: PMR list 6, priority 1,"), std::string::npos)
        << ui.messages[1];
    EXPECT_EQ(area_changed(area_chan), 1);
    EXPECT_EQ(area_changed(area_vfo), 0);   // that section went through
}

TEST_F(ReadRadio, AnsweringNoSendsNothing)
{
    ui.answer = 'N';
    ask_read_radio();
    EXPECT_TRUE(rx.packets.empty());
    EXPECT_EQ(ui.stand_by_opened, 0);
    ui.answer = 'y';
    ask_read_radio();
    EXPECT_EQ(rx.packets.size(), 2429u);
    EXPECT_EQ(ui.stand_by_opened, 1);
    EXPECT_EQ(ui.stand_by_closed, 1);
    EXPECT_TRUE(ui.redrawn);
    EXPECT_EQ(ui.confirms, (std::vector<std::string>{"READ everything", "READ everything"}));
}

// A receiver switched off after 700 records while the cable still echoes:
// the session ends a few silent records later with the end packet, instead
// of trying the other 1,726 records for over an hour.
TEST_F(ReadRadio, ReceiverThatStopsAnsweringEndsTheSession)
{
    mark_every_entry();
    rx.answer_records = 700;
    int64_t last_answer_us = 0;
    rx.on_packet = [&](const std::vector<uint8_t>&) {
        if (rx.packets.size() == 2 + 700)
            last_answer_us = clk.t;
    };
    ASSERT_EQ(read_radio(), 0);
    // Every silent record tried as often as any other, then nothing more.
    EXPECT_EQ(rx.packets.size(), 2 + 700 + LOST_AFTER_SILENT_RECORDS * RECORD_ATTEMPTS + 1u);
    EXPECT_EQ(headers().back(), "00 00 01");
    EXPECT_LT(elapsed_ms(last_answer_us), 20000);
    ASSERT_EQ(ui.messages.size(), 1u);
    // Record 700 is channel 595.
    EXPECT_NE(ui.messages[0].find("The receiver stopped answering at channel B4:35; 1,726 records were "
                                  "not read."),
              std::string::npos)
        << ui.messages[0];
    EXPECT_EQ(session_failures(), 1726);
    // The sections read in full are settled; the others keep their flags.
    EXPECT_EQ(area_changed(area_vfo) | area_changed(area_pmr) | area_changed(area_system), 0);
    EXPECT_EQ(area_changed(area_chan) & area_changed(area_pms) & area_changed(area_bandplan) & area_changed(area_banner), 1);
}

// Silent records one short of the limit are scattered faults: retried,
// reported, and the read goes on to the end.
TEST_F(ReadRadio, ShortSilencesAreRetriedAndTheReadGoesOn)
{
    for (uint8_t index = 0x28; index > 0x28 - LOST_AFTER_SILENT_RECORDS + 1; index--)
        rx.faults.push_back({sim_fault::drop, 0x22, index, 0});
    ASSERT_EQ(read_radio(), 0);
    EXPECT_FALSE(session.receiver_lost);
    EXPECT_EQ(session_failures(), LOST_AFTER_SILENT_RECORDS - 1);
    EXPECT_EQ(rx.packets.size(), 2429u + (LOST_AFTER_SILENT_RECORDS - 1) * (RECORD_ATTEMPTS - 1));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.messages[0].find("records were not read: channels 3."), std::string::npos) << ui.messages[0];
}
