/*
 * Checks the simulated receiver in memory, with no port or process: where a record lies, how
 * packets fed byte by byte are answered, how fault texts are parsed, and when sim_wire releases
 * bytes. Requests are answered only in a session, which the start packet opens and the end packet
 * or a bad packet closes, so most receiver tests feed start first.
 */
#include "sim/sim_memory.h"
#include "sim/sim_receiver.h"
#include "sim/sim_wire.h"
#include "tests/support/with_sum.h"

#include <cstring>
#include <gtest/gtest.h>
#include <vector>

namespace {

// The second byte counts the 12 bytes of text, and the last is the low byte of the sum of those
// before it: 686 leaves 0xAE. The receiver answers with the same 16 bytes.
const std::vector<uint8_t> start = {0x02, 0x0C, 0x01, 'X', 'H', '6', '0', '5', ' ',
                                    'V', '0', '0', '.', '0', '0', 0xAE};

// Feeds bytes to the receiver; returns what it answered (echoes aside).
std::vector<uint8_t> feed(sim_receiver& r, const std::vector<uint8_t>& bytes)
{
    std::vector<uint8_t> out;
    int echo;
    sim_answer a;
    for (uint8_t b : bytes) {
        r.on_byte(b, 0, &echo, &a);
        out.insert(out.end(), a.bytes.begin(), a.bytes.end());
    }
    return out;
}

}  // namespace

TEST(SimMemory, RecordsSitWhereTheRequestsName)
{
    // Channel records run backwards within a command, 40 to each. Under 0x20 the index 0x28 is
    // channel 0; under 0x21 the index 0x23, or 35, is channel 40 + (40 - 35) = 45, at 252 + 45 *
    // 16.
    struct {
        uint8_t cmd, index;
        int offset, size;   // -1: no such record
    } const cases[] = {
        {0x10, 0x01, 0, 7},          {0x91, 0x01, 7, 7},
        {0x12, 0x01, 16, 2},         {0x12, 0x64, 214, 2},
        {0x12, 0x65, 14, 2},         {0x13, 0x01, 216, 14},
        {0x14, 0x01, 230, 22},       {0x20, 0x28, 252, 16},
        {0x21, 0x23, 252 + 45 * 16, 16}, {0x3D, 0x01, 252 + 1199 * 16, 16},
        {0x3E, 0x01, 19452, 22},     {0xD1, 0x01, 19452 + 19 * 22, 22},
        {0x52, 0x32, 19892, 4},      {0x65, 0x01, 19892 + 999 * 4, 4},
        {0x15, 0x64, 23892, 16},     {0x15, 0x01, 23892 + 99 * 16, 16},
        {0x16, 0x01, 25492, 36},     {0x17, 0x1E, 25528, 4},
        {0x17, 0x01, 25528 + 29 * 4, 4},
        {0x20, 0x29, -1, 0},         {0x12, 0x66, -1, 0},
        {0x18, 0x01, -1, 0},         {0x10, 0x02, -1, 0},
        {0x17, 0x1F, -1, 0},         {0x66, 0x01, -1, 0},
    };
    for (const auto& c : cases) {
        record_place p{};
        const bool found = locate_record(c.cmd, c.index, &p);
        EXPECT_EQ(found, c.offset >= 0) << std::hex << int(c.cmd) << " " << int(c.index);
        if (found && c.offset >= 0) {
            EXPECT_EQ(p.offset, c.offset) << std::hex << int(c.cmd) << " " << int(c.index);
            EXPECT_EQ(p.size, c.size);
        }
    }
}

TEST(SimReceiver, AnswersOnlyInsideASession)
{
    sim_receiver r;
    EXPECT_TRUE(feed(r, {0x10, 0x00, 0x01, 0x11}).empty());
    EXPECT_EQ(feed(r, start), start);
    // The lone 0x01 at the end acknowledges the record. It brings no answer of its own and is
    // counted in acks.
    const auto a = feed(r, {0x10, 0x00, 0x01, 0x11, 0x01});
    std::vector<uint8_t> expect = {0x10, 0x07, 0x01};
    expect.insert(expect.end(), r.mem, r.mem + 7);
    EXPECT_EQ(a, with_sum(expect));
    EXPECT_EQ(r.acks, 1);
    EXPECT_TRUE(feed(r, {0x00, 0x00, 0x01, 0x01}).empty());
    EXPECT_EQ(r.sessions, 1);
    EXPECT_TRUE(feed(r, {0x10, 0x00, 0x01, 0x11}).empty());
}

TEST(SimReceiver, StoresWrittenRecords)
{
    sim_receiver r;
    feed(r, start);
    // 0xA1 is the command 0x21 with its top bit set, which makes it a write. With index 0x23 it
    // goes to channel 45, as in the table of places above.
    std::vector<uint8_t> p = {0xA1, 0x10, 0x23};
    for (int i = 0; i < 16; i++)
        p.push_back(uint8_t(0xC0 + i));
    EXPECT_TRUE(feed(r, with_sum(p)).empty());
    EXPECT_EQ(0, std::memcmp(r.mem + 252 + 45 * 16, p.data() + 3, 16));
    EXPECT_EQ(r.records_written, 1);
}

TEST(SimReceiver, BadPacketGivesCmdErrAndPowerCycleInitialises)
{
    struct {
        const char* name;
        std::vector<uint8_t> packet;
    } cases[] = {
        {"factory reset", {}},
        {"wrong length", with_sum({0xA1, 0x0F, 0x23, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})},
        {"unknown command", with_sum({0x70, 0x00, 0x01})},
    };
    // This packet is put together by hand because with_sum would give it a valid checksum. Its
    // bytes add up to 2527, so 0xDF would be right, and the 0x00 makes it a bad packet.
    cases[0].packet = {0x96, 0x24, 0x01};
    cases[0].packet.insert(cases[0].packet.end(), 36, 0x41);
    cases[0].packet.push_back(0x00);
    for (const auto& c : cases) {
        sim_receiver r;
        // Changes the memory first, so that the comparison with the factory contents below shows
        // it was really filled anew.
        r.mem[252] = 0x55;   // channel 0 in use before
        feed(r, start);
        EXPECT_TRUE(feed(r, c.packet).empty()) << c.name;
        EXPECT_EQ(r.display, "CLONE / CMD ERR") << c.name;
        EXPECT_NE(r.mem[25492], 0x41) << c.name;   // the banner was not taken
        // After the error even a good request gets silence, until a new start packet is answered.
        EXPECT_TRUE(feed(r, {0x10, 0x00, 0x01, 0x11}).empty()) << c.name;
        EXPECT_EQ(feed(r, start), start) << c.name;
        uint8_t factory[SIM_MEMORY_SIZE];
        fill_factory_memory(factory);
        EXPECT_EQ(0, std::memcmp(r.mem, factory, SIM_MEMORY_SIZE)) << c.name;
    }
}

TEST(SimFault, Parsing)
{
    struct {
        // Command and index are hexadecimal. For drop and corrupt the next field is the number of
        // times; for delay it is the milliseconds, and the times follow. Left out, times is 1.
        const char* text;
        bool ok;
        sim_fault::kind_t kind;
        int cmd, index, times, delay;
    } const cases[] = {
        {"drop:21:23", true, sim_fault::drop, 0x21, 0x23, 1, 0},
        {"corrupt:a1:01:0", true, sim_fault::corrupt, 0xA1, 0x01, 0, 0},
        {"delay:10:01:1500", true, sim_fault::delay, 0x10, 0x01, 1, 1500},
        {"delay:10:01:1500:3", true, sim_fault::delay, 0x10, 0x01, 3, 1500},
        {"delay:10:01", false, sim_fault::drop, 0, 0, 0, 0},
        {"drop:21", false, sim_fault::drop, 0, 0, 0, 0},
        {"drop:121:01", false, sim_fault::drop, 0, 0, 0, 0},
        {"lose:21:23", false, sim_fault::drop, 0, 0, 0, 0},
        {"drop:21:23:-1", false, sim_fault::drop, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        sim_fault f;
        ASSERT_EQ(parse_sim_fault(c.text, &f), c.ok) << c.text;
        if (!c.ok)
            continue;
        EXPECT_EQ(f.kind, c.kind) << c.text;
        EXPECT_EQ(f.cmd, c.cmd) << c.text;
        EXPECT_EQ(f.index, c.index) << c.text;
        EXPECT_EQ(f.times, c.times) << c.text;
        EXPECT_EQ(f.delay_ms, c.delay) << c.text;
    }
}

TEST(SimWire, PacedBytesTakeTheirWireTime)
{
    sim_receiver r;
    sim_wire w(r, true);
    w.input(start.data(), 16, 0);
    // 16 echoes then the 16-byte answer, one byte every 1,041.667 us.
    uint8_t buf[64];
    // Sixteen bytes need 16,666.7 us. At 16,656 us the last is still on its way, and at 16,672 us
    // it is out.
    EXPECT_EQ(w.take_due(16 * 1041, buf, 64), 15);
    EXPECT_EQ(w.take_due(16 * 1042, buf, 64), 1);
    // The due time is rounded up to whole microseconds, here from 17,708.3 to 17,709, so the byte
    // is really due by then.
    EXPECT_EQ(w.next_due_us(), (17 * SIM_BYTE_NS + 999) / 1000);
    EXPECT_EQ(w.take_due(32 * 1042, buf, 64), 16);
    EXPECT_EQ(0, std::memcmp(buf, start.data(), 16));
    // Bytes handed over while the wire is busy queue behind each other.
    const uint8_t req[] = {0x10, 0x00, 0x01, 0x11};
    w.input(req, 4, 100000);
    w.input(req, 4, 100000);
    // The second request starts where the first ends: eight bytes from 100,000 us are through at
    // 108,333 us.
    EXPECT_EQ(w.input_done_us(), 100000 + 8 * SIM_BYTE_NS / 1000);
}
