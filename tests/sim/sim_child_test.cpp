/*
 * Runs the simulator as a child process and talks to it through the pseudo-terminal whose path
 * start_sim_child hands back. One test expects the start packet to be answered, the other expects
 * a hang-up once the child is stopped. Each passes the child's pid to stop_sim_child.
 */
#include "platform/clock.h"
#include "platform/serial_device.h"
#include "sim/sim_pty.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// Sends the start packet on path; true when the receiver answered it.
bool answers_start(const char* path)
{
    serial_device d;
    if (!d.open(path))
        return false;
    const uint8_t start[16] = {0x02, 0x0C, 0x01, 'X', 'H', '6', '0', '5', ' ',
                               'V', '0', '0', '.', '0', '0', 0xAE};
    d.send(start, 16);
    int got = 0;
    const int64_t end = monotonic_us() + 2000000;
    uint8_t buf[64];
    // The line echoes the 16 bytes and the receiver answers with 16 more, so 32 complete the
    // exchange. All waits share one deadline of two seconds, and each asks only for the bytes
    // still missing.
    while (got < 32 && d.wait_input(end, 32 - got) == line_wait::ready) {
        const int n = d.receive(buf, 64);
        if (n < 0)
            break;
        got += n;
    }
    return got == 32;
}

}  // namespace

TEST(SimChild, PacedChildAnswersOnItsPseudoTerminal)
{
    std::string path, err;
    const pid_t pid = start_sim_child({true, "", ""}, &path, &err);
    ASSERT_GT(pid, 0) << err;
    EXPECT_EQ(path.rfind("/dev/pts/", 0), 0u) << path;
    EXPECT_TRUE(answers_start(path.c_str()));
    stop_sim_child(pid);
}

TEST(SimChild, StoppingTheChildHangsUpTheLine)
{
    std::string path, err;
    const pid_t pid = start_sim_child({false, "", ""}, &path, &err);
    ASSERT_GT(pid, 0) << err;
    serial_device d;
    ASSERT_TRUE(d.open(path.c_str())) << d.error();
    stop_sim_child(pid);
    // Poll may report the hang-up as readable; the read then tells.
    const int64_t t0 = monotonic_us();
    const line_wait w = d.wait_input(t0 + 2000000, 1);
    uint8_t b[8];
    if (w == line_wait::ready)
        EXPECT_EQ(d.receive(b, 8), -1);
    else
        EXPECT_EQ(w, line_wait::hangup);
    EXPECT_TRUE(d.hung_up());
    EXPECT_LT(monotonic_us() - t0, 500000);
}
