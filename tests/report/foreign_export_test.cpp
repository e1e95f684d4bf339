/*
 * Checks that channels written as a bookmark file or a frequency manager list keep their
 * frequency, mode and label. The tests fill the global image through fixture(), take the text from
 * bookmarks_text() or freq_manager_text(), and either search it for expected rows or hand it to
 * read_foreign_list(), whose result is a separate foreign_list. The image counts in units of 10 Hz
 * and the texts in Hz, so 19800 is written as 198000.
 */
#include "report/foreign_export.h"
#include "report/foreign_list.h"

#include "image/codecs.h"
#include "image/radio_image.h"

#include "tests/support/list_image.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Channels of every mode in two banks, a name twice in one bank, a
// separator and a letter outside ASCII in labels, an empty channel between.
void fixture()
{
    empty_list_image();
    set_list_channel(0, 19800, 1, "LW 198  ", FLAG_SKIP);
    set_list_channel(1, 9460000, 3, "Local FM", FLAG_SKIP);
    set_list_channel(3, 16255000, 2, "Wx;coast");
    set_list_channel(4, 1423000, 4, "SSTV    ", FLAG_SKIP);
    set_list_channel(5, 710000, 5, "40 m LSB", FLAG_SKIP);
    set_list_channel(6, 1011000, 6, "30 m CW ", FLAG_SKIP);
    set_list_channel(7, 11870000, 1, "Tower   ", FLAG_SKIP);
    set_list_channel(8, 11875000, 1, "Tower   ", FLAG_SKIP);
    set_list_channel(9, 11880000, 1, "Tower   ", FLAG_SKIP);
    set_list_channel(41, 44600625, 2, "PMR \x9a 1 ", FLAG_SKIP);
}

// Holds just what is compared after the round trip; step and flags are left out. The values are
// copies, so they outlast the emptying of the image.
struct kept {
    uint32_t f;
    uint8_t mode;
    std::string label;
};

std::vector<kept> in_use()
{
    std::vector<kept> out;
    for (const channel_rec& c : x10.channel)
        if (c.flags & FLAG_INUSE)
            out.push_back({get_long_freq(c.freq), c.mode, std::string(c.label, LABEL_SIZE)});
    return out;
}

}  // namespace

TEST(ForeignExport, ExportReadBackGivesTheSameChannels)
{
    const struct {
        const char* name;
        std::string (*text)(int, int);
        list_kind kind;
    } formats[] = {{"bookmarks", bookmarks_text, list_kind::bookmarks},
                   {"frequency manager", freq_manager_text, list_kind::freq_manager}};
    for (const auto& fmt : formats) {
        // Has to be filled again for each format, since the loop empties the image before it reads
        // the text back.
        fixture();
        const std::vector<kept> want = in_use();
        const std::string text = fmt.text(0, 79);
        EXPECT_EQ(tell_list_kind(text), fmt.kind) << fmt.name;
        empty_list_image();
        foreign_list list;
        ASSERT_EQ(read_foreign_list(text, fmt.kind, {}, list), 0) << fmt.name << ": " << list.error;
        ASSERT_EQ(list.channels.size(), want.size()) << fmt.name;
        for (size_t i = 0; i < want.size(); i++) {
            EXPECT_EQ(get_long_freq(list.channels[i].freq), want[i].f) << fmt.name << " " << i;
            EXPECT_EQ(list.channels[i].mode, want[i].mode) << fmt.name << " " << i;
            // Three channels are called Tower, which the frequency manager text tells apart as
            // "Tower", "Tower (2)" and "Tower (3)". The made endings must go again on reading:
            // merely cut to eight characters, the second would be "Tower (2" instead of "Tower"
            // and three blanks.
            EXPECT_EQ(std::string(list.channels[i].label, LABEL_SIZE), want[i].label) << fmt.name << " " << i;
        }
    }
}

TEST(ForeignExport, BookmarkRowsTagsAndBandwidths)
{
    fixture();
    const std::string text = bookmarks_text(0, 79);
    // rfind() from position 0 can match at the start alone, so this tests how the text begins.
    EXPECT_EQ(text.rfind("# Tag name          ;  color\nA0                  ; #", 0), 0u) << text;
    EXPECT_NE(text.find("\nA1                  ; #"), std::string::npos);
    EXPECT_NE(text.find("\n      198000; LW 198                   ; AM                  ;       9000; A0\n"),
              std::string::npos) << text;
    // AM gets 6000 Hz here at 118.7 MHz but 9000 Hz at 198 kHz above, so the mode alone does not
    // settle the bandwidth.
    EXPECT_NE(text.find("\n   118700000; Tower                    ; AM                  ;       6000; A0\n"),
              std::string::npos);
    EXPECT_NE(text.find("\n   446006250; PMR \xc3\x9c 1                  ; Narrow FM           ;      12500; A1\n"),
              std::string::npos);
    EXPECT_NE(text.find("; WFM (stereo)        ;     160000; A0"), std::string::npos);
    EXPECT_NE(text.find("; LSB                 ;       2800; A0"), std::string::npos);
    EXPECT_NE(text.find("; CW-U                ;        500; A0"), std::string::npos);

    // Only the range asked for.
    const std::string one = bookmarks_text(40, 79);
    EXPECT_EQ(one.find("A0 "), std::string::npos);
    EXPECT_NE(one.find("PMR"), std::string::npos);
}

TEST(ForeignExport, FrequencyManagerNamesAreUniqueInAList)
{
    fixture();
    const std::string text = freq_manager_text(0, 79);
    EXPECT_NE(text.find("\"Tower\": {"), std::string::npos) << text;
    // Names are the keys of a JSON object, where a repeated key would leave a reader unable to
    // keep all three channels.
    EXPECT_NE(text.find("\"Tower (2)\": {"), std::string::npos);
    EXPECT_NE(text.find("\"Tower (3)\": {"), std::string::npos);
    EXPECT_NE(text.find("\"A1\": {"), std::string::npos);
    // A name of its own that looks like a made one stays as it is.
    empty_list_image();
    foreign_list list;
    // The raw string needs the J delimiter because the text itself contains )" after the 2, which
    // would end a plain one.
    ASSERT_EQ(read_foreign_list(R"J({"lists": {"L": {"bookmarks": {"Radio (2)": {"frequency": 7e6, "mode": 2}}}}})J",
                                list_kind::freq_manager, {}, list),
              0);
    // No plain "Radio" stands in this list, so the ending is part of the name; the nine characters
    // are then cut to eight.
    EXPECT_EQ(std::string(list.channels[0].label, LABEL_SIZE), "Radio (2");

    // Channels without a label are named "", " (2)", ...: they come back
    // without one.
    empty_list_image();
    set_list_channel(0, 14550000, 2, "        ");
    set_list_channel(1, 14560000, 2, "        ");
    const std::string blank = freq_manager_text(0, 39);
    ASSERT_NE(blank.find("\" (2)\": {"), std::string::npos) << blank;
    empty_list_image();
    foreign_list unnamed;
    ASSERT_EQ(read_foreign_list(blank, list_kind::freq_manager, {}, unnamed), 0);
    ASSERT_EQ(unnamed.channels.size(), 2u);
    for (const channel_rec& c : unnamed.channels)
        EXPECT_EQ(std::string(c.label, LABEL_SIZE), "        ");
}
