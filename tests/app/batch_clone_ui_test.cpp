/*
 * Points batch_clone_ui at a temporary file and compares the whole text it wrote with one exact
 * string, so a stray or missing line fails as well. One test calls the ui's methods directly. The
 * other installs the ui and a virtual clock through set_clone_ui and set_clock, feeds in progress
 * reports and ends with the closing line. Both are installed process-wide, so the previous ones
 * are put back before the local objects go out of scope.
 */
#include "app/batch_clone_ui.h"
#include "sim/sim_line.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <string>

namespace {

// Returns the text of f from its first byte and leaves the position at the end, so the tests call
// it once, after the last write.
std::string contents(std::FILE* f)
{
    // C allows a stream to turn from writing to reading only after a flush or a reposition.
    std::fflush(f);
    std::rewind(f);
    std::string s;
    char b[256];
    size_t n;
    while ((n = std::fread(b, 1, sizeof b, f)) > 0)
        s.append(b, n);
    return s;
}

}  // namespace

TEST(BatchCloneUi, PlainLinesQuestionsAnsweredYes)
{
    std::FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    batch_clone_ui ui(f);
    // Both questions are answered true and leave no text in the file; transfer_done(true) below
    // adds no line either.
    EXPECT_TRUE(ui.confirm_transfer({false, nullptr}));
    EXPECT_TRUE(ui.confirm_factory_reset());
    ui.radio_not_found(not_found_reason::no_answer, "/dev/x");
    ui.radio_not_found(not_found_reason::no_echo, "/dev/x");
    ui.radio_not_found(not_found_reason::echo_missing, "/dev/x");
    ui.radio_not_found(not_found_reason::no_echo_cable, "/dev/x");
    ui.message("1 record was not read: banner 1.");
    ui.transfer_done(true);
    // The messages on a line of their own, no control bytes.
    ui.message("Banner \x01\x1b");
    // The two control bytes of the last message, 0x01 and 0x1b, are each expected as a question
    // mark.
    EXPECT_EQ(contents(f), "rir10: DJ-X10 not found. The start packets came back on /dev/x (the cable's echo), "
                           "but the receiver did not answer: is it switched on and in clone mode?\n"
                           "rir10: DJ-X10 not found. Nothing came back on /dev/x, not even the echo of the start "
                           "packets: check that the cable is plugged into this port and into the clone socket.\n"
                           "rir10: DJ-X10 not found. Bytes came back on /dev/x, but not the echo of what was "
                           "sent: check the cable.\n"
                           "rir10: The cable gives no echo. The receiver answers on /dev/x, but the cable gives "
                           "back nothing of what is sent, and the transfers need that echo: use a clone cable made "
                           "for the DJ-X10.\n"
                           "rir10: 1 record was not read: banner 1.\n"
                           "rir10: Banner ??\n");
    std::fclose(f);
}

// Not a terminal: a line at every tenth of the records, the time left once
// five have gone, and the closing line with the time the transfer took.
TEST(BatchCloneUi, APipeGetsALineEveryTenthAndTheClosingLine)
{
    std::FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    virtual_clock clk;
    clock_source* const old = set_clock(&clk);
    batch_clone_ui ui(f);
    clone_ui* const before = set_clone_ui(&ui);
    // With 20 records a tenth is two, so odd counts print nothing. The time left follows the pace
    // so far: 6 records in 6 seconds leave 14 records, hence 0:14.
    for (int i = 1; i <= 20; i++) {
        ui.progress({"Reading Bank A0:00  (0000)", i, 20, i == 1});
        clk.t += 1000000;   // a record a second
    }
    // Takes neither a ui nor a time, so it has to run while the ui and the virtual clock are still
    // installed.
    batch_closing_line("Read 20 records", "; saved X.DAT.");
    set_clone_ui(before);
    set_clock(old);
    EXPECT_EQ(contents(f), "10 %  2/20 records  0:02 elapsed\n"
                           "20 %  4/20 records  0:04 elapsed\n"
                           "30 %  6/20 records  0:06 elapsed  0:14 left\n"
                           "40 %  8/20 records  0:08 elapsed  0:12 left\n"
                           "50 %  10/20 records  0:10 elapsed  0:10 left\n"
                           "60 %  12/20 records  0:12 elapsed  0:08 left\n"
                           "70 %  14/20 records  0:14 elapsed  0:06 left\n"
                           "80 %  16/20 records  0:16 elapsed  0:04 left\n"
                           "90 %  18/20 records  0:18 elapsed  0:02 left\n"
                           "100 %  20/20 records  0:20 elapsed\n"
                           "Read 20 records in 0:20; saved X.DAT.\n");
    std::fclose(f);
}
