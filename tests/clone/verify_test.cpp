// Reading the receiver back and comparing, against the simulated receiver.
#include "clone/record_transfer.h"
#include "image/change_record.h"
#include "clone/verify.h"

#include "clone/read_radio.h"
#include "clone/session.h"
#include "clone/transfer.h"
#include "clone/write_radio.h"
#include "clone_fixture.h"

using Verify = CloneOnSimLine;

TEST_F(Verify, FindsTheRecordsTheReceiverHoldsOtherwise)
{
    ASSERT_EQ(write_radio(), 0);
    // The receiver changed two records behind the computer's back.
    rx.mem[252 + 45 * 16] ^= 0x01;
    rx.mem[23892 + 7 * 16 + 6] ^= 0x01;
    const radio_image before = x10;
    readback rb;
    ASSERT_EQ(verify_session(rb), 0);
    EXPECT_EQ(rb.checked, 2426);
    EXPECT_EQ(rb.unread, 0);
    EXPECT_EQ(differing_records(rb), 2);
    EXPECT_EQ(0, std::memcmp(&rb.got, rx.mem, 25528));
    EXPECT_EQ(0, std::memcmp(&before, &x10, sizeof x10)) << "the image is left as it was";
    // What the receiver holds is known now: the next fast write sends those two.
    EXPECT_TRUE(record_changed(sec_channels, 45));
    EXPECT_TRUE(record_changed(sec_bandplan, 7));
    EXPECT_EQ(changed_records(FULL_TRANSFER), 2);

    // A record that cannot be read back is counted, not taken as the same.
    rx.faults = {{sim_fault::corrupt, 0x16, 0x01, 0}};
    ASSERT_EQ(verify_session(rb), 0);
    EXPECT_EQ(rb.unread, 1);
    EXPECT_NE(rb.first_unread.find("banner"), std::string::npos) << rb.first_unread;
}

TEST_F(Verify, AWriteWithVerifyReadsBackWhatItWrote)
{
    ASSERT_EQ(read_radio(), 0);
    verifywrite = 1;
    fastclone = 1;
    mark_area(area_chan);
    x10.channel[3].label[0] ^= 0x20;
    x10.channel[4].label[0] ^= 0x20;
    rx.packets.clear();
    ASSERT_EQ(write_radio(), 0);
    // Two packets out, two read requests back, in one session.
    const std::vector<std::string> all = headers();
    ASSERT_EQ(all.size(), 2u + 2 + 2 + 1);
    EXPECT_EQ(all[2].substr(0, 2), "a0");
    EXPECT_EQ(all[4], "20 00 25");
    ASSERT_EQ(ui.verifies.size(), 1u);
    EXPECT_EQ(ui.verifies[0].checked, 2);
    EXPECT_EQ(session.done, 2) << "records written, the read back not counted";
    EXPECT_EQ(differing_records(ui.verifies[0]), 0);
    EXPECT_TRUE(ui.messages.empty());

    // Nothing changed since: nothing is sent, so no read back is shown.
    ASSERT_EQ(write_radio(), 0);
    EXPECT_EQ(session.done, 0);
    EXPECT_EQ(ui.verifies.size(), 1u);
}
