// The differences between two images, one line per record in the report's
// terms.
#include "report/image_diff.h"

#include "image/codecs.h"
#include "image/radio_image.h"

#include <cstring>
#include <functional>
#include <gtest/gtest.h>

namespace {

// All zero but for channel 137 (3 * 40 + 17, so A3:17) and the banner. The label takes all 8 bytes
// and the banner is filled to its end, so neither text has a zero byte to stop at.
radio_image base_image()
{
    radio_image img{};
    insert_freq(img.channel[137].freq, 14550000);
    img.channel[137].flags = FLAG_INUSE;
    std::memcpy(img.channel[137].label, "REPEATER", 8);
    std::memset(img.bannerdata, 'B', BANNER_SIZE);
    return img;
}

TEST(ImageDiff, EachKindOfRecordIsNamedWithWhatDiffers)
{
    // Each change touches one record, and line is the whole text expected for it. Some indexes
    // need working out: pmrdata is printed from its end, so entry 100 is PG00, and bank byte 0x12
    // is letter B, digit 2. Pass slots come 50 to a range, with P0 to P9 before p0 to p9, so 10 *
    // 50 + 3 is slot 03 of p0.
    struct {
        const char* name;
        std::function<void(radio_image&)> change;
        const char* line;
    } const cases[] = {
        {"channel frequency", [](radio_image& i) { insert_freq(i.channel[137].freq, 14551250); },
         "channel A3:17: frequency 145.5000 in A.DAT, 145.5125 in B.DAT"},
        {"two fields of one channel", [](radio_image& i) { i.channel[137].flags |= FLAG_SKIP; i.channel[137].label[0] = 'r'; },
         "channel A3:17: skip No in A.DAT, Yes in B.DAT; label \"REPEATER\" in A.DAT, \"rEPEATER\" in B.DAT"},
        {"channel emptied", [](radio_image& i) { i.channel[137].flags = 0; },
         "channel A3:17: frequency 145.5000 in A.DAT, empty in B.DAT"},
        {"padding byte only", [](radio_image& i) { i.channel[1199].padding = 7; },
         "channel C9:39: other bytes differ (not shown in the report)"},
        {"VFO B mode", [](radio_image& i) { i.vfo[1].mode = 2; }, "VFO B: mode All in A.DAT, NFM in B.DAT"},
        {"PMR position 1", [](radio_image& i) { i.pmrdata[100].bank[0] = 0x12; i.pmrdata[100].bank[1] = 5; },
         "PMR PG00: channel A0-00 in A.DAT, B2-05 in B.DAT"},
        {"pass slot", [](radio_image& i) { insert_freq(i.pmspass[10 * 50 + 3].freq, 44600625); },
         "PMS pass p0 slot 03: frequency 0.0000 in A.DAT, 446.0063 in B.DAT"},
        {"control byte in a label", [](radio_image& i) { i.channel[137].label[7] = '\n'; },
         "channel A3:17: label \"REPEATER\" in A.DAT, \"REPEATE\\x0a\" in B.DAT"},
        {"banner", [](radio_image& i) { i.bannerdata[0] = 'X'; },
         "banner: text \"BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB\" in A.DAT, \"XBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB\" in B.DAT"},
        {"system", [](radio_image& i) { i.systembits.lcd = 9; }, "system: LCD contrast 0 in A.DAT, 9 in B.DAT"},
        {"link table", [](radio_image& i) { i.linktable[31].freq[0] = 0xFF; },
         "link table 31: frequency 0.0000 in A.DAT, unset in B.DAT"},
    };
    const radio_image a = base_image();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh copy for each case; changes that piled up would give more than one line.
        radio_image b = a;
        c.change(b);
        const std::vector<std::string> lines = image_differences(a, b, "A.DAT", "B.DAT");
        // Stops the test here if the count is wrong, as lines[0] does not exist in an empty
        // result.
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0], c.line);
    }
}

TEST(ImageDiff, RecordsComeInImageOrderAndSameImagesGiveNothing)
{
    const radio_image a = base_image();
    EXPECT_TRUE(image_differences(a, a, "A", "B").empty());
    radio_image b = a;
    // Changed in the reverse of the expected order, so the lines cannot come out right by
    // following the order of the changes. Only the start of each line is compared, as the test
    // above covers the wording.
    b.bandplan[99].step = 3;
    b.channel[0].mode = 1;
    b.vfo[0].flags = FLAG_ATT;
    const std::vector<std::string> lines = image_differences(a, b, "A", "B");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].substr(0, 7), "VFO A: ");
    EXPECT_EQ(lines[1].substr(0, 15), "channel A0:00: ");
    EXPECT_EQ(lines[2].substr(0, 14), "bandplan 099: ");
}

}  // namespace
