/*
 * Checks the warning text for channels lost from an inclusive range of numbers. One channel in use
 * is described by itself, several are counted and the first is named, and none gives an empty
 * text.
 */
#include "listops/channel_losses.h"

#include "tests/listops/list_fixture.h"

#include <gtest/gtest.h>

TEST(ChannelLosses, TheSentenceNamesTheFirstChannelInUseAndCountsThem)
{
    list_fixture();
    put_channel(1198, 43392500, 2, 9, "\x01odd lbl");   // a byte no terminal shows
    // Frequencies are in units of 10 Hz, so 14480000 shows as 144.8000; with an empty label the
    // brackets hold the frequency alone, without a trailing blank.
    put_channel(1197, 14480000, 2, 9, "");
    const struct {
        int first, last;
        channel_loss how;
        const char* text;
    } cases[] = {
        {1199, 1199, channel_loss::off_the_end, "C9:39 (144.0000 LAST) falls off the end"},
        {1199, 1199, channel_loss::overwritten, "C9:39 (144.0000 LAST) is overwritten"},
        {1198, 1198, channel_loss::overwritten, "C9:38 (433.9250 ?odd lbl) is overwritten"},
        {1197, 1197, channel_loss::off_the_end, "C9:37 (144.8000) falls off the end"},
        {1190, 1199, channel_loss::off_the_end, "3 channels in use fall off the end, C9:37 (144.8000) the first"},
        {10, 41, channel_loss::overwritten, "2 channels in use are overwritten, A1:00 (118.1000 tower) the first"},
        {10, 39, channel_loss::overwritten, ""},   // A0:12 holds a channel, but not one in use
    };
    for (const auto& c : cases)
        EXPECT_EQ(channel_loss_text(c.first, c.last, c.how), c.text) << c.first << ".." << c.last;
}
