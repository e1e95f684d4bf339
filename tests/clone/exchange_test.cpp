/*
 * Checks single exchanges with the receiver and the start handshake against a simulated line on a
 * virtual clock. A test sends a packet, reads the response into rawdata, and checks the returned
 * length or the reason text. Two stub lines stand in for cable faults: a test attaches one, runs
 * the handshake, then attaches the fixture's own line again.
 */
#include "clone/exchange.h"
#include "clone/handshake.h"
#include "clone/session.h"
#include "clone_fixture.h"

namespace {

// A line on which nothing comes back at all: no cable.
struct dead_line final : serial_line {
    virtual_clock& clk;
    explicit dead_line(virtual_clock& c) : clk(c) {}
    bool send(const uint8_t*, int) override { return true; }
    int receive(uint8_t*, int) override { return 0; }
    // Moving the virtual clock to the deadline lets a timeout pass without real waiting. If the
    // clock stood still, code that watches it for the deadline would never see it come.
    line_wait wait_input(int64_t deadline, int) override
    {
        clk.sleep_until_us(deadline);
        return line_wait::timeout;
    }
    void flush_input() override {}
    void set_dtr(bool) override {}
    void set_rts(bool) override {}
    bool hung_up() const override { return false; }
    const char* name() const override { return "/dev/dead"; }
};

// A line that gives garbage back for what is sent, as a cable at the wrong
// speed or with a broken wire does.
struct noise_line final : serial_line {
    virtual_clock& clk;
    int pending = 0;
    explicit noise_line(virtual_clock& c) : clk(c) {}
    bool send(const uint8_t*, int n) override
    {
        // Half of what is sent comes back, so a 16-byte start packet leaves 8 bytes of garbage,
        // too few for its echo.
        pending += n / 2;
        return true;
    }
    int receive(uint8_t* buf, int max) override
    {
        // A read takes at most max bytes; the rest stays pending for the next one.
        const int n = pending < max ? pending : max;
        std::memset(buf, 0xF0, size_t(n));
        pending -= n;
        return n;
    }
    line_wait wait_input(int64_t deadline, int) override
    {
        if (pending > 0)
            return line_wait::ready;
        clk.sleep_until_us(deadline);
        return line_wait::timeout;
    }
    void flush_input() override { pending = 0; }
    void set_dtr(bool) override {}
    void set_rts(bool) override {}
    bool hung_up() const override { return false; }
    const char* name() const override { return "/dev/noise"; }
};

}  // namespace

using Exchange = CloneOnSimLine;

TEST_F(Exchange, ReadAnswerPayloadLandsAtTheStartOfTheBuffer)
{
    ASSERT_GE(start_cloning(), 0);
    uint8_t header[3];
    std::string why;
    transmit_cmd(readvfoa, 0);
    // The 8 is the 7 payload bytes and the checksum; the three header bytes go to header instead.
    ASSERT_EQ(get_read_response(readvfoa, rawdata, header, &why), 8) << why;
    EXPECT_EQ(header[0], 0x10);
    EXPECT_EQ(header[1], 7);
    EXPECT_EQ(header[2], 1);
    EXPECT_EQ(0, std::memcmp(rawdata, rx.mem, 7));
    unsigned sum = 0x10 + 7 + 1;
    for (int i = 0; i < 7; i++)
        sum += rx.mem[i];
    // The checksum follows the payload at index 7 and is the low byte of the sum over header and
    // payload.
    EXPECT_EQ(rawdata[7], uint8_t(sum));
}

TEST_F(Exchange, NothingReceivedGivesUpAfterAboutASecond)
{
    rx.silent = true;
    uint8_t header[3];
    transmit_cmd(readvfoa, 0);
    // Taken after the request is sent, so only the wait for the answer is measured.
    const int64_t t0 = clk.t;
    std::string why;
    EXPECT_EQ(get_read_response(readvfoa, rawdata, header, &why), -1);
    EXPECT_NEAR(elapsed_ms(t0), 1000, 5);
    EXPECT_EQ(why, "no answer");
}

TEST_F(Exchange, StartHandshakeFindsTheAnswerBehindTheEchoes)
{
    // Echo, answer, echo: the second echo starts at byte 32.
    EXPECT_EQ(start_cloning(), 2);
    EXPECT_EQ(last_start_outcome(), start_outcome::found);

    rx.silent = true;   // the cable echoes, nobody answers
    EXPECT_EQ(start_cloning(), -1);
    EXPECT_EQ(last_start_outcome(), start_outcome::no_answer);

    dead_line dead(clk);
    attach_comline(&dead);
    EXPECT_EQ(start_cloning(), -1);
    EXPECT_EQ(last_start_outcome(), start_outcome::no_echo);
    EXPECT_EQ(check_radio(-1), -1);
    EXPECT_EQ(ui.not_found, std::vector<std::string>{"/dev/dead"});
    // dead is a local, so the fixture's line must be attached again before it goes out of scope.
    attach_comline(&line);
}

// Bytes came back, but not the echo of the start packets: the cable is at
// fault, not a receiver that is switched off.
TEST_F(Exchange, BytesWithoutTheEchoPointAtTheCable)
{
    noise_line noise(clk);
    attach_comline(&noise);
    EXPECT_EQ(check_radio(start_cloning()), -1);
    attach_comline(&line);
    rx.silent = true;
    EXPECT_EQ(check_radio(start_cloning()), -1);
    // The reasons stand in the order of the two runs: noise first, then the silent receiver.
    EXPECT_EQ(ui.not_found_why, (std::vector<not_found_reason>{not_found_reason::echo_missing,
                                                               not_found_reason::no_answer}));
}

TEST_F(Exchange, WriteComesBackUnchangedOrFails)
{
    ASSERT_GE(start_cloning(), 0);
    // The payload starts after the three header bytes, and the checksum can only be set once it is
    // in place.
    std::memcpy(writevfoa + 3, x10.vfo, 7);
    put_checksum(writevfoa);
    std::string why;
    transmit_cmd(writevfoa, 0);
    // 11 is the whole packet: 3 header bytes, 7 of payload and the checksum.
    EXPECT_EQ(get_write_response(writevfoa, rawdata, &why), 11) << why;

    rx.faults.push_back({sim_fault::corrupt, 0x90, 0x01, 1});
    transmit_cmd(writevfoa, 0);
    EXPECT_EQ(get_write_response(writevfoa, rawdata, &why), -1);
    EXPECT_NE(why.find("came back as 90 07 01"), std::string::npos) << why;
}
