// Whole sessions over a real pseudo-terminal against the simulated receiver
// on its own thread, with the delay factors at 0.
#include "image/change_record.h"
#include "clone/read_radio.h"
#include "clone/handshake.h"
#include "clone/session.h"
#include "clone/write_radio.h"
#include "clone_fixture.h"
#include "sim/sim_pty.h"
#include "tests/support/fake_root.h"

#include <thread>

namespace {

struct CloneOverPty : ::testing::Test {
    sim_server sim;
    recording_ui ui;
    clone_ui* old_ui = nullptr;
    std::string keep;

    void SetUp() override
    {
        set_default_settings();
        reset_templates();
        rddelayfactor = wrdelayfactor = 0;
        noisy = 0;
        std::memset(&x10, 0, sizeof x10);
        mark_every_entry();
        forget_receiver();
        backups = 0;
        CloneOnSimLine::fill_pattern(sim.receiver.mem, 3);
        ASSERT_TRUE(sim.start());
        portnum = 3;
        std::snprintf(com_device[3], DEVICE_SIZE, "%s", sim.path().c_str());
        old_ui = set_clone_ui(&ui);
        closeport();
    }
    void TearDown() override
    {
        closeport();
        set_clone_ui(old_ui);
        sim.stop();
        set_default_settings();
    }
};

}  // namespace

TEST_F(CloneOverPty, ReadThenWriteRoundTrip)
{
    sim.locked([](sim_receiver& r) { r.faults = {{sim_fault::drop, 0x30, 0x10, 1}, {sim_fault::corrupt, 0x99 & 0x15, 0x02, 1}}; });
    ASSERT_EQ(read_radio(), 0) << (ui.messages.empty() ? "" : ui.messages[0]);
    EXPECT_TRUE(ui.messages.empty()) << ui.messages[0];
    sim.locked([](sim_receiver& r) {
        EXPECT_EQ(0, std::memcmp(&x10, r.mem, 25528));
        EXPECT_EQ(r.sessions, 1);
    });
    EXPECT_EQ(area_changed(area_chan) | area_changed(area_bandplan), 0);

    // Change the image and write it back in full.
    uint8_t* img = reinterpret_cast<uint8_t*>(&x10);
    for (int i = 0; i < 25528; i++)
        img[i] ^= 0x33;
    sim.locked([](sim_receiver& r) { r.faults = {{sim_fault::corrupt, 0xB0, 0x01, 1}}; });
    ASSERT_EQ(write_radio(), 0);
    EXPECT_TRUE(ui.messages.empty()) << ui.messages[0];
    sim.locked([](sim_receiver& r) {
        EXPECT_EQ(0, std::memcmp(&x10, r.mem, 25528));
        EXPECT_EQ(r.sessions, 2);
    });
}

TEST_F(CloneOverPty, NoReceiverAndUnpluggedLine)
{
    // No port open yet: start_cloning opens the COM slot's device itself.
    sim.locked([](sim_receiver& r) { r.silent = true; });
    EXPECT_EQ(read_radio(), -1);
    EXPECT_EQ(ui.not_found, std::vector<std::string>{sim.path()});
    sim.locked([](sim_receiver& r) {
        ASSERT_EQ(r.packets.size(), 3u);   // the start packets and the read that tells no echo from no answer
        r.silent = false;
        r.packets.clear();
        r.hangup_after_packets = 500;
    });
    ui.messages.clear();
    const int64_t t0 = monotonic_ms();
    ASSERT_EQ(read_radio(), 0);
    EXPECT_LT(monotonic_ms() - t0, 5000);
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_NE(ui.messages[0].find("unplugged"), std::string::npos) << ui.messages[0];
    EXPECT_NE(ui.messages[0].find(sim.path()), std::string::npos) << ui.messages[0];
    EXPECT_EQ(area_changed(area_chan), 1);
    EXPECT_GT(session_failures(), 1900);
}

// The slot names a device that is not there; the one USB adapter plugged in
// (the simulated receiver behind it) is found, said and used.
TEST_F(CloneOverPty, MissingSlotDeviceUsesTheOnlyUsbAdapter)
{
    fake_sysroot root;
    root.adapter(sim.path(), "ttyUSB0", "usb-FTDI_FT232R_USB_UART_A1-if00-port0");
    std::snprintf(com_device[3], DEVICE_SIZE, "/dev/ttyS3");
    ASSERT_EQ(read_radio(), 0) << (ui.messages.empty() ? "" : ui.messages[0]);
    EXPECT_STREQ(com_device[3], "/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A1-if00-port0");
    ASSERT_EQ(ui.cables.size(), 1u);
    EXPECT_EQ(ui.cables[0], "/dev/ttyS3 (COM4) does not exist: using the USB adapter "
                            "/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A1-if00-port0.");
    EXPECT_EQ(ui.cable_status, "COM4 is " + sim.path().substr(sim.path().rfind('/') + 1) + " (found)");
    sim.locked([](sim_receiver& r) { EXPECT_EQ(0, std::memcmp(&x10, r.mem, 25528)); });
    EXPECT_FALSE(com_isopen());   // the port is closed again after the transfer
}
