/*
 * Checks the packet helpers on plain byte arrays, with no line or clock: the checksum, the command
 * templates and the search for a command in received bytes.
 */
#include "clone/packet.h"

#include <gtest/gtest.h>
#include <vector>

TEST(Checksum, KnownAnswers)
{
    // The second byte is the payload length, here 0x24 for the 36 bytes added below; the last byte
    // is the checksum's place and is not summed.
    std::vector<uint8_t> reset = {0x96, 0x24, 0x01};
    reset.insert(reset.end(), 36, 0x41);
    reset.push_back(0);
    struct {
        std::vector<uint8_t> packet;
        uint8_t sum;
    } const cases[] = {
        {std::vector<uint8_t>(clone_start, clone_start + 16), 0xAE},
        {{0x10, 0x00, 0x01, 0}, 0x11},
        {{0x3E, 0x00, 0x01, 0}, 0x3F},   // not the 00 readpms holds as stored
        {{0x00, 0x00, 0x01, 0}, 0x01},
        {{0x21, 0x00, 0x23, 0}, 0x44},
        {reset, 0xDF},                   // 2,527 wraps modulo 256
    };
    for (const auto& c : cases) {
        EXPECT_EQ(get_checksum(c.packet.data()), c.sum) << "first byte " << int(c.packet[0]);
    }
}

TEST(Templates, StoredBytesAndSizes)
{
    // The templates are shared and writable, so they are put back first in case another test
    // changed them.
    reset_templates();
    EXPECT_EQ(readpms[3], 0x00);
    EXPECT_EQ(readlinktable[3], 0x25);
    EXPECT_EQ(readlinktable[2], 0x1E);
    // Every write command is its read command with bit 7 set, and every
    // template has room for its header, payload and checksum.
    struct {
        const uint8_t* read;
        const uint8_t* write;
        size_t size;
    } const t[] = {
        {readvfoa, writevfoa, sizeof writevfoa}, {readvfob, writevfob, sizeof writevfob},
        {readpmrdata, writepmrdata, sizeof writepmrdata}, {readprio, writeprio, sizeof writeprio},
        {readsystem, writesystem, sizeof writesystem}, {readchannel, writechannel, sizeof writechannel},
        {readpms, writepms, sizeof writepms}, {readpmspass, writepmspass, sizeof writepmspass},
        {readbandplan, writebandplan, sizeof writebandplan}, {readbanner, writebanner, sizeof writebanner},
        {readlinktable, writelinktable, sizeof writelinktable},
    };
    for (const auto& e : t) {
        EXPECT_EQ(e.write[0], e.read[0] | 0x80);
        EXPECT_EQ(e.write[2], e.read[2]);
        // The 4 is three header bytes and the checksum: VFO A has 7 payload bytes, so its template
        // is 11 long.
        EXPECT_EQ(size_t(e.write[1]) + 4, e.size) << int(e.write[0]);
    }
}

TEST(FindCmd, FirstPositionOrMinusOne)
{
    const uint8_t s[] = {0, 2, 0x0C, 1, 0x58, 2, 0x0C, 1, 0x58};
    EXPECT_EQ(find_cmd(s, 9, clone_start), 1);
    // The first 4 bytes end just before 0x58, so a command cut off by the length is no match.
    EXPECT_EQ(find_cmd(s, 4, clone_start), -1);
    // The position counts from the pointer passed in: the second copy, at index 5 of s, is at 3
    // from s + 2, and ends exactly at the last byte.
    EXPECT_EQ(find_cmd(s + 2, 7, clone_start), 3);
}
