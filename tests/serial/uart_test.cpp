// The driver on an in-process line (the simulated receiver on a virtual
// clock), and on a real pseudo-terminal.
#include "base/settings.h"
#include "platform/clock.h"
#include "platform/serial_device.h"
#include "serial/uart.h"
#include "sim/sim_line.h"
#include "sim/sim_pty.h"
#include "tests/support/fake_root.h"

#include <cstring>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

struct UartOnSimLine : ::testing::Test {
    // line is built from rx and clk, and members are built in the order they are declared, so line
    // has to come after both.
    sim_receiver rx;
    virtual_clock clk;
    sim_line line{rx, clk};
    clock_source* old = nullptr;

    void SetUp() override
    {
        rx.silent = true;   // a cable with nothing behind it: echo only
        // set_clock returns the clock it replaces. TearDown puts that one back, since clk dies
        // with the fixture while the driver's clock setting stays.
        old = set_clock(&clk);
        attach_comline(&line);
    }
    void TearDown() override
    {
        attach_comline(nullptr);
        set_clock(old);
    }
};

}  // namespace

TEST_F(UartOnSimLine, RingOperationsOnEchoedBytes)
{
    // An empty ring gives 0, the same as a received zero byte. Only comhit or numincombuf tells
    // the two apart, as the 0 among the five bytes below shows.
    EXPECT_EQ(getch_com(), 0);
    EXPECT_EQ(comhit(), 0);
    EXPECT_EQ(numincombuf(), 0);
    const uint8_t five[] = {1, 2, 0, 4, 5};
    putstr_com(five, 5);
    EXPECT_EQ(numincombuf(), 5);
    EXPECT_EQ(comhit(), 1);
    for (uint8_t b : five)
        EXPECT_EQ(uint8_t(getch_com()), b);
    EXPECT_EQ(numincombuf(), 0);
    putstr_com(five, 5);
    dump_com();
    EXPECT_EQ(comhit(), 0);
    // dump_com does more than make the indexes equal: both go back to 0.
    EXPECT_EQ(com_ring_state().head, 0);
    EXPECT_EQ(com_ring_state().tail, 0);
}

TEST_F(UartOnSimLine, WaitEndsAtItsDeadlineAndOnHangup)
{
    // The clock counts microseconds while wait_incom takes milliseconds, so a full wait of 1000
    // moves it by 1,000,000. The clock is virtual, so the difference can be compared exactly.
    const int64_t t0 = clk.t;
    EXPECT_EQ(wait_incom(1, 1000), 0);
    EXPECT_EQ(clk.t - t0, 1000000);
    line.hang_up();
    EXPECT_EQ(wait_incom(1, 1000), 0);
    EXPECT_EQ(clk.t - t0, 1000000);    // at once, not another second
    EXPECT_TRUE(com_hungup());
    EXPECT_NE(std::strstr(com_error(), "/dev/simulated"), nullptr);
}

TEST_F(UartOnSimLine, ModemLinesAreLeftOnAfterOpening)
{
    dtr(0);
    rts(0);
    EXPECT_FALSE(line.dtr);
    dtr(1);
    rts(1);
    EXPECT_TRUE(line.dtr);
    EXPECT_TRUE(line.rts);
}

// [DTR] and [RTS] NO: the open's pulse leaves that line off, for cables
// powered or keyed from it.
TEST_F(UartOnSimLine, OpeningPulseFollowsDtrAndRtsSwitches)
{
    const struct {
        uint8_t dtr, rts;
        const char* said;
    } cases[] = {{1, 1, "DTR on, RTS on"}, {0, 1, "DTR off ([DTR] NO), RTS on"}, {1, 0, "DTR on, RTS off ([RTS] NO)"}};
    for (const auto& c : cases) {
        dtrline = c.dtr;
        rtsline = c.rts;
        // Both lines start on, so a line found off afterwards was switched off by
        // pulse_modem_lines.
        line.dtr = line.rts = true;
        pulse_modem_lines();
        EXPECT_EQ(line.dtr, c.dtr != 0) << c.said;
        EXPECT_EQ(line.rts, c.rts != 0) << c.said;
        EXPECT_EQ(modem_lines_text(), c.said);
    }
    // The switches are globals and the last case leaves rtsline at 0, which later tests would
    // inherit.
    set_default_settings();
}

TEST_F(UartOnSimLine, OverflowDropsTheExcessAndKeepsTheRing)
{
    std::vector<uint8_t> many(3000);
    for (size_t i = 0; i < many.size(); i++)
        many[i] = uint8_t(i);
    // Every byte sent is echoed into a ring that nobody reads meanwhile. The first 2047 stay, and
    // the other 953 are counted as dropped.
    putstr_com(many.data(), int16_t(many.size()));
    EXPECT_EQ(numincombuf(), 2047);
    EXPECT_EQ(com_dropped(), 3000u - 2047u);
    for (int i = 0; i < 2047; i++)
        ASSERT_EQ(uint8_t(getch_com()), uint8_t(i));
}

// The slots' devices under a temporary folder standing for "/".
struct UartSlots : ::testing::Test {
    fake_sysroot sysroot;
    // Bound to a member of sysroot, so it must be declared after it.
    const temp_dir& root = sysroot.dir;
    std::string keep[NUM_COMSLOTS];

    void SetUp() override
    {
        // An ordinary empty file: the name exists under the temporary root, but no terminal is
        // behind it.
        root.put("dev/null", "");
        for (int i = 0; i < NUM_COMSLOTS; i++)
            keep[i] = com_device[i];
    }
    void TearDown() override
    {
        // The port is closed before the slots get their own device names back, which are shared by
        // the whole test program.
        closeport();
        for (int i = 0; i < NUM_COMSLOTS; i++)
            std::snprintf(com_device[i], DEVICE_SIZE, "%s", keep[i].c_str());
    }
};

TEST_F(UartSlots, ProbeTellsPortsWithoutOpeningThem)
{
    sim_pty pty;
    ASSERT_TRUE(pty.open(nullptr));
    // The slot's name leads through this link to the pseudo-terminal, so the probe finds a real
    // terminal under a USB adapter's name.
    std::filesystem::create_symlink(pty.path, root.file("dev/ttyUSB0"));
    struct {
        std::string dev;
        int expect;
    } const cases[] = {{"/dev/nonexistent-rir10", 0}, {"/dev/null", 0}, {"/dev/ttyUSB0", 1}};
    for (const auto& c : cases) {
        std::snprintf(com_device[0], DEVICE_SIZE, "%s", c.dev.c_str());
        EXPECT_EQ(check_comport(0), c.expect) << c.dev;
        EXPECT_FALSE(com_isopen());
    }
    EXPECT_EQ(check_comport(7), 0);
    pty.close();
}

TEST_F(UartSlots, OpenFailuresSayWhatToDo)
{
    struct {
        const char* dev;
        const char* says;
    } const cases[] = {
        {"/dev/nonexistent-rir10", "does not exist"},
        {"/dev/null", "not a serial device"},
    };
    for (const auto& c : cases) {
        std::snprintf(com_device[2], DEVICE_SIZE, "%s", c.dev);
        // A failed open is seen through com_isopen and com_error. The text must hold both the
        // reason and the device's name.
        initport(2);
        EXPECT_FALSE(com_isopen()) << c.dev;
        EXPECT_NE(std::strstr(com_error(), c.says), nullptr) << com_error();
        EXPECT_NE(std::strstr(com_error(), c.dev), nullptr) << com_error();
    }
}

TEST(UartDevice, PseudoTerminalIsHeldExclusivelyAndRestoredOnClose)
{
    // This test runs on real time and a real pseudo-terminal, so its waits are bounded instead of
    // compared exactly.
    sim_server sim;
    ASSERT_TRUE(sim.start());
    const std::string keep = com_device[1];
    std::snprintf(com_device[1], DEVICE_SIZE, "%s", sim.path().c_str());

    initport(1);
    set_baud(9600);
    ASSERT_TRUE(com_isopen()) << com_error();
    // A second opener of the same device is refused with a clear reason.
    serial_device other;
    EXPECT_FALSE(other.open(sim.path().c_str()));
    EXPECT_NE(other.error().find("in use"), std::string::npos) << other.error();

    // The line works: the cable echoes, the ring fills through poll().
    const uint8_t bytes[] = {0x10, 0x00};
    putstr_com(bytes, 2);
    EXPECT_EQ(wait_incom(2, 1000), 2);
    EXPECT_EQ(uint8_t(getch_com()), 0x10);
    closeport();
    EXPECT_FALSE(com_isopen());

    // Reopening works once it was closed; the far end going away is a hang-up.
    initport(1);
    ASSERT_TRUE(com_isopen()) << com_error();
    sim.stop();
    // The wait allows three seconds. Returning within half a second shows that the hang-up ended
    // it and not the deadline.
    const int64_t t0 = monotonic_ms();
    EXPECT_EQ(wait_incom(1, 3000), 0);
    EXPECT_LT(monotonic_ms() - t0, 500);
    EXPECT_TRUE(com_hungup());
    EXPECT_NE(std::strstr(com_error(), "unplugged"), nullptr) << com_error();
    closeport();
    std::snprintf(com_device[1], DEVICE_SIZE, "%s", keep.c_str());
}
