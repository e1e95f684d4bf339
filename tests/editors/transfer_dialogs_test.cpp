#include "editors/transfer_dialogs.h"

#include "base/settings.h"
#include "image/change_record.h"
#include "winlib/screen_setup.h"

#include <cstdio>
#include <cstring>

#include "clone/radio_areas.h"
#include "clone/read_again.h"
#include "editors/unsaved.h"
#include "clone/read_radio.h"
#include "clone/session.h"
#include "sim/sim_line.h"
#include "clone/write_radio.h"
#include "serial/uart.h"
#include "sim/sim_pty.h"
#include "tests/editors/dialog_screen.h"

namespace {

class transfer_dialogs_test : public dialog_screen {
protected:
    window_clone_ui ui;

    void SetUp() override
    {
        dialog_screen::SetUp();
        install_transfer_dialogs();
        rddelayfactor = 5;
        wrdelayfactor = 5;
    }
    void TearDown() override
    {
        closeport();
        set_clone_ui(nullptr);
        dialog_screen::TearDown();
    }

    // The interface status line of the main screen from its label on.
    static std::string status_line() { return mtext(22, (maxdispy - 4), 40); }
    static std::string idle() { return std::string("Interface Status: Idle") + std::string(18, ' '); }

    // Points the COM slot in use at a simulated receiver.
    void connect(sim_server& sim)
    {
        std::string why;
        ASSERT_TRUE(sim.start(&why)) << why;
        std::snprintf(com_device[portnum], DEVICE_SIZE, "%s", sim.path().c_str());
    }
};

TEST_F(transfer_dialogs_test, the_confirmation_says_what_moves_which_way_and_only_y_goes_on)
{
    struct {
        clone_transfer t;
        const char* line1;
        const char* line2;
    } const cases[] = {
        {{false, nullptr}, "This will READ the contents of the DJ-X10 into the", "computer."},
        {{true, nullptr}, "This will WRITE the contents of the computer into the", "DJ-X10."},
        {{false, "PMS data"}, "This will READ the PMS data of the DJ-X10", "into the computer."},
        {{true, "channels"}, "This will WRITE the channels of the computer", "into the DJ-X10."},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(run([&] { ui.confirm_transfer(c.t); }));
        EXPECT_EQ(window_stack(), "35 8");
        EXPECT_EQ(wrow(8, 1), std::string("  ") + c.line1);
        EXPECT_EQ(wrow(8, 2), std::string("  ") + c.line2);
        EXPECT_EQ(wrow(8, 4), "  Make sure your interface cable is connected before");
        EXPECT_EQ(wrow(8, 5), "  you continue.");
        EXPECT_EQ(wrow(8, 7), std::string(15, ' ') + "Do you want to do this? (Y/N)");
        EXPECT_EQ(wattr(8, 14, 7), wcolor(8, WD_COLOR1));
        cleanup();
        open_window(main_window_def());
    }
    for (const char* key : {"y", "Y", "n", "x"}) {
        con.push_text(key);
        EXPECT_EQ(ui.confirm_transfer({false, nullptr}), *key == 'y' || *key == 'Y') << key;
        EXPECT_EQ(window_stack(), "35");
    }
}

TEST_F(transfer_dialogs_test, stand_by_lowers_the_slot_and_messages_go_above_it)
{
    const clone_transfer writing{true, nullptr};
    ui.stand_by(&writing);
    EXPECT_EQ(wrow(9, 2), "  Data is being written to the DJ-X10.");
    ui.stand_by(nullptr);
    const clone_transfer reading{false, "VFOs"};
    ui.stand_by(&reading);
    EXPECT_EQ(num_onscreen, 1);
    EXPECT_EQ(wstack[2], 9);
    EXPECT_EQ(wrow(9, 2), "  Data is being read from the DJ-X10.");

    EXPECT_FALSE(run([&] { ui.radio_not_found(not_found_reason::no_answer, "/dev/x"); }));
    EXPECT_EQ(num_onscreen, 3);
    EXPECT_EQ(window_stack(), "35 9 0");
    // The title, then what the handshake saw on the device and what to do.
    EXPECT_EQ(wrow(0, 0), std::string(21, ' ') + "DJ-X10 not found.");
    EXPECT_EQ(wrow(0, 1) + wrow(0, 2).substr(1), "    The start packets came back on /dev/x (the cable's"
                                                 " echo), but the receiver did not answer: is it switched");
    EXPECT_EQ(wrow(0, 3), std::string(19, ' ') + "on and in clone mode?");
    EXPECT_EQ(wrow(0, 4), std::string(17, ' ') + "Press any key to continue");
    // The notice survives the message; closing the message leaves the slot
    // lowered again.
    close_window();
    num_onscreen--;
    ui.stand_by(nullptr);
    EXPECT_EQ(window_stack(), "35");
}

// Outside a transfer (the factory reset finding no receiver) the message
// sits on the current window: no slot is skipped.
TEST_F(transfer_dialogs_test, a_long_message_wraps_at_blanks_and_keeps_three_rows)
{
    std::string text;
    for (int i = 0; i < 30; i++)
        text += "word" + std::to_string(i % 10) + " ";
    EXPECT_FALSE(run([&] { ui.message(text); }));
    EXPECT_EQ(window_stack(), "35 0");
    for (int row = 0; row < 3; row++) {
        const std::string r = wrow(0, row);
        EXPECT_LE(r.size(), 58u) << row;
        EXPECT_NE(r.find("word"), std::string::npos) << row;
    }
    EXPECT_EQ(wrow(0, 3), "");
    EXPECT_NE(wrow(0, 4).find("Press any key to continue"), std::string::npos);
    cleanup();
    open_window(main_window_def());
}

TEST_F(transfer_dialogs_test, progress_lands_on_the_status_line_and_the_end_shows_idle)
{
    virtual_clock clk;
    clock_source* const old = set_clock(&clk);
    ui.progress({"Reading Bank A0:00  (0000)", 1, 1200, true});
    // The share done beside the text; in fewer words where the full ones
    // would run off an 80-column screen.
    EXPECT_EQ(mtext(40, (maxdispy - 4), 38), "Reading Bank A0:00  (0000)  0 %" + std::string(7, ' '));
    EXPECT_EQ(attr(40 + 1, (maxdispy - 4) + 1), wcolor(35, WD_COLOR2));
    // The time left once five records have gone, from the time they took.
    for (int i = 2; i <= 7; i++) {
        clk.t += 1000000;
        char text[32];
        std::snprintf(text, sizeof text, "Reading Bank A0:%02d  (%04d)", i, i);
        ui.progress({text, i, 1200, false});
    }
    EXPECT_EQ(mtext(40, (maxdispy - 4), 38), "Reading Bank A0:07  (0007) 0% 19:54   ");
    // Records that come faster than the screen needs are not all drawn.
    clk.t += 10000;
    ui.progress({"Reading Bank A0:08  (0008)", 8, 1200, false});
    EXPECT_EQ(mtext(40, (maxdispy - 4), 26), "Reading Bank A0:07  (0007)");
    // A new section clears what the last one left.
    ui.progress({"Reading PMS bank P0", 9, 1200, true});
    EXPECT_EQ(mtext(40, (maxdispy - 4), 38), "Reading PMS bank P0  0 %  14:56 left  ");
    set_clock(old);

    std::memcpy(x10.bannerdata, "HELLO", 5);
    session = clone_session{};
    ui.transfer_done(false);
    EXPECT_EQ(status_line(), idle());
    EXPECT_EQ(mtext(2, maxdispy - 6, 5), "     ");
    ui.transfer_done(true);
    EXPECT_EQ(mtext(2, maxdispy - 6, 5), "HELLO");
}

// After a session that failed, the status line says how it ended instead
// of the record it showed last.
TEST_F(transfer_dialogs_test, the_status_line_after_a_failure_says_what_happened)
{
    struct {
        void (*set)(clone_session&);
        const char* said;
    } const cases[] = {
        {[](clone_session& s) { s.failed[0] = 3; }, "3 records were not read."},
        {[](clone_session& s) { s.writing = true, s.failed[1] = 1; }, "1 record was not written."},
        {[](clone_session& s) { s.receiver_lost = true; }, "The receiver stopped answering."},
        {[](clone_session& s) { s.stopped_at = "channel A0:05"; }, "The transfer was stopped."},
        {[](clone_session& s) { s.line_lost = true; }, "The line was lost."},
    };
    for (const auto& c : cases) {
        session = clone_session{};
        c.set(session);
        ui.progress({"Reading Bank A0:00  (0000)", 1, 1200, true});
        ui.transfer_done(false);
        EXPECT_EQ(mtext(22, (maxdispy - 4), 56), "Interface Status: Idle  " + std::string(c.said) +
                                                     std::string(size_t(32) - std::strlen(c.said), ' '));
    }
    session = clone_session{};
}

// The count of records written is read with the session over: the status
// line beneath it says so instead of naming the last record.
TEST_F(transfer_dialogs_test, the_records_written_message_stands_over_an_idle_status_line)
{
    const clone_transfer writing{true, nullptr};
    ui.stand_by(&writing);
    ui.progress({"Writing Banner Data", 1, 1, true});
    EXPECT_FALSE(run([&] { ui.write_done(1); }));
    EXPECT_EQ(window_stack(), "35 9 " + std::to_string(WIN_RESULT));
    EXPECT_NE(wrow(WIN_RESULT, 1).find("1 record written to the DJ-X10."), std::string::npos) << wrow(WIN_RESULT, 1);
    EXPECT_EQ(status_line(), idle());
    cleanup();
    open_window(main_window_def());
}

TEST_F(transfer_dialogs_test, reading_the_vfos_from_a_receiver)
{
    sim_server sim;
    connect(sim);
    std::vector<uint8_t> vfos(sim.receiver.mem, sim.receiver.mem + 14);
    EXPECT_TRUE(run([] { ask_read_radio_section(2); }, {"y"}));
    EXPECT_EQ(window_stack(), "35");
    EXPECT_EQ(std::vector<uint8_t>(reinterpret_cast<uint8_t*>(x10.vfo), reinterpret_cast<uint8_t*>(x10.vfo) + 14),
              vfos);
    EXPECT_EQ(status_line(), idle());
    char freq[16];
    std::snprintf(freq, sizeof freq, "%9.04f", get_freq(x10.vfo[0].freq));
    EXPECT_EQ(mtext(40, maxdispy - 6, 5), "VFO A");
    EXPECT_EQ(mtext(47, maxdispy - 6, 9), freq);
}

TEST_F(transfer_dialogs_test, records_that_fail_are_summed_up_above_the_notice)
{
    sim_server sim;
    sim_fault drop_vfo_b;
    drop_vfo_b.cmd = 0x11;
    drop_vfo_b.index = 0x01;
    drop_vfo_b.times = 0;
    sim.receiver.faults.push_back(drop_vfo_b);
    connect(sim);
    EXPECT_FALSE(run([] { ask_read_radio_section(2); }, {"y"}));
    EXPECT_EQ(window_stack(), "35 9 0");
    EXPECT_NE(wrow(WIN_ERROR, 0).find("1 record was not read"), std::string::npos) << wrow(WIN_ERROR, 0);
    EXPECT_NE(wrow(WIN_ERROR, 4).find("Press any key to continue"), std::string::npos);
    cleanup();
    open_window(main_window_def());
}

TEST_F(transfer_dialogs_test, no_receiver_shows_not_found_above_the_notice_and_changes_nothing)
{
    sim_server sim;
    sim.receiver.silent = true;
    connect(sim);
    x10.channel[0].freq[3] = 0x42;
    mark_area(area_chan);
    EXPECT_FALSE(run(ask_read_radio, {"Y"}));
    EXPECT_EQ(window_stack(), "35 9 0");
    EXPECT_EQ(wrow(0, 0), std::string(21, ' ') + "DJ-X10 not found.");
    EXPECT_NE(wrow(0, 1).find("came back on " + sim.path()), std::string::npos) << wrow(0, 1);
    cleanup();
    open_window(main_window_def());
    setup_screen();
    EXPECT_TRUE(run(ask_read_radio, {"Y", "x"}));
    EXPECT_EQ(window_stack(), "35");
    EXPECT_EQ(status_line(), idle());
    EXPECT_EQ(x10.channel[0].freq[3], 0x42);
    EXPECT_EQ(area_changed(area_chan), 1);
}

// F9 (and F10) behind a cable that gives no echo: the window names the cable,
// not a missing receiver, and the device.
TEST_F(transfer_dialogs_test, a_cable_without_echo_is_named_in_the_window)
{
    sim_server sim;
    sim.receiver.no_echo = true;
    connect(sim);
    EXPECT_FALSE(run(ask_read_radio, {"Y"}));
    EXPECT_EQ(window_stack(), "35 9 0");
    EXPECT_EQ(wrow(0, 0), std::string(17, ' ') + "The cable gives no echo.");
    EXPECT_NE((wrow(0, 1) + wrow(0, 2)).find("The receiver answers on " + sim.path() + ","), std::string::npos)
        << wrow(0, 1);
    cleanup();
    open_window(main_window_def());
    sim.locked([](sim_receiver& r) { EXPECT_EQ(r.packets.size(), 4u); });   // no second handshake
}

TEST_F(transfer_dialogs_test, factory_reset_warns_resets_and_tells_how_to_finish)
{
    EXPECT_FALSE(run(ask_factory_reset));
    EXPECT_EQ(window_stack(), "35 4");
    EXPECT_EQ(wrow(4, 1), std::string(22, ' ') + "*** WARNING ***");
    EXPECT_EQ(wrow(4, 8), "  ARE YOU SURE YOU WANT TO DO THIS? (Y/N)");
    cleanup();
    open_window(main_window_def());
    setup_screen();

    sim_server sim;
    connect(sim);
    forget_changes();
    EXPECT_FALSE(run(ask_factory_reset, {"y"}));
    EXPECT_EQ(window_stack(), "35 4");
    EXPECT_EQ(wrow(4, 1), "  Power off your DJ-X10 after the display shows:");
    EXPECT_EQ(wrow(4, 3), "                  CLONE");
    EXPECT_EQ(wrow(4, 6), "  Initialization will occur when the DJ-X10 is turned on.");
    EXPECT_EQ(status_line(), idle());
    sim.locked([](sim_receiver& r) { EXPECT_TRUE(r.cmd_err); });
    // Any key but Y sends nothing.
    cleanup();
    open_window(main_window_def());
    size_t sent = 0;
    sim.locked([&](sim_receiver& r) { sent = r.packets.size(); });
    EXPECT_TRUE(run(ask_factory_reset, {"n"}));
    sim.locked([&](sim_receiver& r) { EXPECT_EQ(r.packets.size(), sent); });
}

}  // namespace

namespace {

// A read of the VFOs that loses VFO B, then RADIO, READ AGAIN WHAT FAILED:
// only that record goes out, it comes, and the image is the receiver's.
TEST_F(transfer_dialogs_test, read_again_fetches_only_what_the_read_missed)
{
    std::snprintf(infspc, sizeof infspc, "%s", dir.file("RIR10.DAT").c_str());
    EXPECT_FALSE(run(ask_read_again, {}));
    EXPECT_EQ(window_stack(), "35 0");
    EXPECT_NE(wrow(WIN_ERROR, 0).find("Nothing to read again"), std::string::npos) << wrow(WIN_ERROR, 0);
    cleanup();
    open_window(main_window_def());

    sim_server sim;
    sim.receiver.faults.push_back({sim_fault::drop, 0x11, 0x01, 0});
    connect(sim);
    EXPECT_TRUE(run([] { ask_read_radio_section(2); }, {"y", " "}));
    sim.locked([](sim_receiver& r) {
        r.faults.clear();
        r.packets.clear();
        r.mem[7 + 4] ^= 1;   // VFO B changed meanwhile: the image must take it
    });
    EXPECT_FALSE(run(read_again_what_failed, {"y"}));
    EXPECT_NE(wrow(WIN_ERROR, 0).find("The record came."), std::string::npos) << wrow(WIN_ERROR, 0);
    cleanup();
    open_window(main_window_def());
    sim.locked([](sim_receiver& r) {
        EXPECT_EQ(0, std::memcmp(reinterpret_cast<uint8_t*>(x10.vfo), r.mem, 14));
        ASSERT_EQ(r.packets.size(), 4u);   // two start packets, VFO B, the end
        EXPECT_EQ(r.packets[2][0], 0x11);
        EXPECT_EQ(r.packets[2][2], 0x01);
    });
    // Both VFOs are now known to be what the receiver holds.
    EXPECT_FALSE(differs_from_receiver(sec_vfo, 0));
    EXPECT_FALSE(differs_from_receiver(sec_vfo, 1));
}

}  // namespace
