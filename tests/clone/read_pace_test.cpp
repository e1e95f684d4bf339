// The waits of a read under [PACE] ANSWER, on a line that takes each byte's
// time at 9600 baud and a virtual clock: the wait after a request ends with
// the answer, or at [READDELAY]; a receiver that cannot keep up puts the
// rest of the read on the fixed waits; writes keep the fixed waits.
#include "clone/read_pace.h"
#include "clone/read_radio.h"
#include "clone/sections.h"
#include "clone/session.h"
#include "clone/write_radio.h"
#include "clone_fixture.h"

namespace {

struct ReadPace : CloneOnSimLine {
    ReadPace() : CloneOnSimLine(true) {}

    // The bytes of a full read on the wire, each way overlapping: every
    // record's request (its echo comes back as it goes), its answer and the
    // acknowledge, in milliseconds at 9600 baud.
    static double read_wire_ms()
    {
        double bytes = 0;
        for (const clone_section& s : sections)
            if (s.full)
                bytes += double(s.records()) * (4 + 3 + s.size + 1 + 1);
        return bytes * 10.0 / 9.6;
    }

    double full_read_ms()
    {
        const int64_t t0 = clk.t;
        EXPECT_EQ(read_radio(), 0);
        EXPECT_EQ(0, std::memcmp(&x10, rx.mem, 25528));
        return elapsed_ms(t0);
    }
};

TEST_F(ReadPace, TheWaitEndsWithTheAnswer)
{
    paceanswer = 1;
    ackdelay = 10;
    const double ms = full_read_ms();
    EXPECT_TRUE(ui.messages.empty()) << ui.messages[0];
    EXPECT_FALSE(session.pace_fell_back);
    // The wire, 10 ms after each acknowledge, and the handshake and end
    // packet (two start packets with 75 ms each, the end packet's 2 s).
    const double expected = read_wire_ms() + 2426 * 10.0 + 2 * (16 * 10.0 / 9.6 + 75) + 2080;
    EXPECT_NEAR(ms, expected, expected * 0.01);
    EXPECT_LT(ms - 2 * (16 * 10.0 / 9.6 + 75) - 2080, 1.6 * read_wire_ms());

    // [ACKDELAY] not set: the wait after the acknowledge is [READDELAY].
    paceanswer = 1;
    ackdelay = ACKDELAY_UNSET;
    EXPECT_NEAR(full_read_ms(), expected + 2426 * 65.0, expected * 0.01);
}

TEST_F(ReadPace, AnAnswerLaterThanTheReadDelayIsStillTaken)
{
    paceanswer = 1;
    ackdelay = 10;
    const double plain = full_read_ms();
    rx.faults = {{sim_fault::delay, 0x21, 0x23, 1, 300}};
    const double with_late = full_read_ms();
    // The wait after the request ends at [READDELAY]; the answer is then
    // waited for as always, once, with no second try.
    EXPECT_NEAR(with_late - plain, 300, 5);
    EXPECT_EQ(session.retried, 0);
    EXPECT_FALSE(session.pace_fell_back);
}

TEST_F(ReadPace, AReceiverThatFallsBehindGetsTheFixedWaits)
{
    // From its 500th request on, the receiver needs 60 ms after each
    // acknowledge; the read asks after 10. However it takes an early
    // request, the image comes out whole and the rest goes at the fixed
    // waits.
    const struct {
        sim_receiver::early_t early;
        bool falls_back;
    } cases[] = {
        {sim_receiver::early_ignore, true},
        {sim_receiver::early_garble, true},
        {sim_receiver::early_late, false},   // late, but whole and in time
    };
    for (const auto& c : cases) {
        std::memset(&x10, 0, sizeof x10);
        ui.messages.clear();
        rx.turnaround_ms = 60;
        rx.slow_after = 500;
        rx.record_requests = 0;
        rx.early = c.early;
        paceanswer = 1;
        ackdelay = 10;
        const double ms = full_read_ms();
        EXPECT_EQ(session_failures(), 0) << c.early;
        EXPECT_EQ(session.pace_fell_back, c.falls_back) << c.early;
        if (c.falls_back) {
            ASSERT_EQ(ui.messages.size(), 1u) << c.early;
            EXPECT_NE(ui.messages[0].find("did not keep up with [PACE] ANSWER at "), std::string::npos)
                << ui.messages[0];
            // About 500 records at the answer's pace, the rest at the fixed
            // waits' 150 ms and more each: less than all at the fixed waits.
            EXPECT_GT(ms, 1926 * 150.0) << c.early;
            EXPECT_LT(ms, 2426 * 150.0) << c.early;
        } else {
            EXPECT_TRUE(ui.messages.empty()) << c.early;
        }
    }
}

TEST_F(ReadPace, WritesKeepTheFixedWaits)
{
    std::memcpy(&x10, rx.mem, sizeof x10);
    double ms[2];
    for (int pace = 0; pace < 2; pace++) {
        paceanswer = uint8_t(pace);
        ackdelay = 10;
        const int64_t t0 = clk.t;
        ASSERT_EQ(write_radio(), 0);
        ms[pace] = elapsed_ms(t0);
    }
    EXPECT_DOUBLE_EQ(ms[0], ms[1]);
}

}  // namespace
