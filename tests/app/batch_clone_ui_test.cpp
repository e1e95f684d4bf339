#include "app/batch_clone_ui.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <string>

namespace {

std::string contents(std::FILE* f)
{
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
    EXPECT_TRUE(ui.confirm_transfer({false, nullptr}));
    EXPECT_TRUE(ui.confirm_factory_reset());
    ui.progress({"Reading Bank A0:00  (0000)", 1, 10, true});
    ui.progress({"Reading Bank A0:01  (0001)", 2, 10, false});
    ui.progress({"Reading Banner\x01\x1b", 3, 10, true});
    ui.radio_not_found(not_found_reason::no_answer, "/dev/x");
    ui.radio_not_found(not_found_reason::no_echo, "/dev/x");
    ui.radio_not_found(not_found_reason::echo_missing, "/dev/x");
    ui.radio_not_found(not_found_reason::no_echo_cable, "/dev/x");
    ui.message("1 record was not read: banner 1.");
    ui.transfer_done(true);
    // Not a terminal: one line per section, the messages on a line of their
    // own, no control bytes.
    EXPECT_EQ(contents(f), "Reading Bank A0:00  (0000)\nReading Banner??\n"
                           "rir10: DJ-X10 not found. The start packets came back on /dev/x (the cable's echo), "
                           "but the receiver did not answer: is it switched on and in clone mode?\n"
                           "rir10: DJ-X10 not found. Nothing came back on /dev/x, not even the echo of the start "
                           "packets: check that the cable is plugged into this port and into the clone socket.\n"
                           "rir10: DJ-X10 not found. Bytes came back on /dev/x, but not the echo of what was "
                           "sent: check the cable.\n"
                           "rir10: The cable gives no echo. The receiver answers on /dev/x, but the cable gives "
                           "back nothing of what is sent, and the transfers need that echo: use a clone cable made "
                           "for the DJ-X10.\n"
                           "rir10: 1 record was not read: banner 1.\n");
    std::fclose(f);
}
