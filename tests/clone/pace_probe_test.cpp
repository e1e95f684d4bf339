// The pace test against receivers of several turnarounds, on a line that
// takes each byte's time at 9600 baud and a virtual clock.
#include "clone/pace_probe.h"
#include "clone_fixture.h"

namespace {

struct PaceProbe : CloneOnSimLine {
    PaceProbe() : CloneOnSimLine(true) {}
};

TEST_F(PaceProbe, FindsTheShortestWaitThatHoldsAndAdvisesOneLonger)
{
    const struct {
        int turnaround_ms;
        sim_receiver::early_t early;
        int shortest, advice;
        const char* failed;   // in the Waits line, "" when every wait held
    } cases[] = {
        {0, sim_receiver::early_ignore, 5, 10, ""},
        {10, sim_receiver::early_ignore, 10, 20, "5 ms failed at read 2 (no answer)"},
        {30, sim_receiver::early_ignore, 40, 75, "20 ms failed at read 2"},
        {60, sim_receiver::early_ignore, 75, 75, "40 ms failed at read 2"},
        {60, sim_receiver::early_garble, 75, 75, "40 ms failed at read 2 (checksum"},
        {60, sim_receiver::early_late, 75, 75, "40 ms failed (the answers came"},
    };
    for (const auto& c : cases) {
        rx.turnaround_ms = c.turnaround_ms;
        rx.early = c.early;
        rx.packets.clear();
        const pace_report r = probe_pace();
        std::string all;
        for (const std::string& l : r.lines)
            all += l + "\n";
        EXPECT_TRUE(r.ok) << c.turnaround_ms << "\n" << all;
        EXPECT_EQ(r.shortest_ms, c.shortest) << c.turnaround_ms << "\n" << all;
        EXPECT_EQ(r.advice_ms, c.advice) << c.turnaround_ms << "\n" << all;
        if (*c.failed) {
            EXPECT_NE(all.find(c.failed), std::string::npos) << all;
        }
        EXPECT_NE(all.find("[ACKDELAY]\n           " + std::to_string(c.advice) + "\n"), std::string::npos) << all;
        EXPECT_NE(r.lines.back().find("A read would take about "), std::string::npos) << all;
        // Nothing is ever written: every packet is a start, a read or the end.
        for (const auto& p : rx.packets)
            EXPECT_FALSE(p[0] & 0x80) << all;
        EXPECT_EQ(rx.packets.back(), (std::vector<uint8_t>{0x00, 0x00, 0x01, 0x01})) << all;
    }
}

TEST_F(PaceProbe, TheEstimateIsTheFixedWaitsReadForTheParts)
{
    // At the default delays a full read is 2,426 records of 150 ms and the
    // wire of a request and an acknowledge.
    EXPECT_NEAR(full_read_seconds(-1, 75), 2426 * (0.150 + 5 * 10.0 / 9600), 0.5);
    // Answered in 16 ms, 10 ms after each acknowledge: about a quarter.
    EXPECT_LT(full_read_seconds(16000, 10), 90);
}

TEST_F(PaceProbe, NoReceiverSaysSo)
{
    rx.silent = true;
    const pace_report r = probe_pace();
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.lines.back().find("did not answer the start packets"), std::string::npos);
}

}  // namespace
