/*
 * Feeds strip_cr short strings and compares the text left in the buffer.
 */
#include "base/text_pad.h"

#include <cstdio>
#include <gtest/gtest.h>

TEST(TextPad, StripCrCutsAfterTheLastLetterOrDigit)
{
    struct {
        const char* in;
        const char* out;
    } cases[] = {{"RIR10.DAT\r\n", "RIR10.DAT"}, {"COM2  ", "COM2"}, {"A.B.", "A.B"},
                 {"...", ""},                    {"", ""},            {"/dev/ttyUSB0/", "/dev/ttyUSB0"}};
    for (auto& c : cases) {
        // strip_cr cuts in place, so each literal is copied first; the longest has 13 characters.
        char s[32];
        std::snprintf(s, sizeof s, "%s", c.in);
        strip_cr(s);
        EXPECT_STREQ(s, c.out) << c.in;
    }
}
