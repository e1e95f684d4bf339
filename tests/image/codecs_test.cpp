/*
 * Checks the conversions between the image's stored forms and what is typed or shown: frequencies,
 * code texts, channel and bank names, bit fields, labels and the band plan lookup. A frequency is
 * a count of 10 Hz units, typed in MHz and stored as four bytes, highest first. The tests walk
 * tables of inputs and expected results chosen around the limits. Only the band plan test sets up
 * the global image x10; the others pass their data as arguments.
 */
#include "image/codecs.h"

#include "image/radio_image.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

// A number read to its end is scaled to five decimals, so 145.5 gives 14550000. A stray character
// stops the reading before that scaling: 145.5 MHz keeps just the digits 1455, and 12a.5 gives 12.
TEST(MakeFreq, DecimalMegahertzTexts)
{
    struct freq_case {
        const char* text;
        uint32_t value;
    };
    const freq_case cases[] = {
        {".1", 10000},
        {"0.1", 10000},
        {"145.5", 14550000},
        {"145", 14500000},
        {"145.", 14500000},
        {"145.00000", 14500000},
        {"2000", 200000000},
        {"7.12345", 712345},
        {"1.2345678", 123456},      // digits after the fifth are dropped
        {"0", 0},
        {"", 0},
        {".", 0},
        {"abc", 0},
        {"  433.925", 43392500},    // leading blanks are skipped
        {"12a.5", 12},              // stops at the first non-digit
        {"145.5 MHz", 1455},        // the fraction's blank ends the number
        {"-5", 0},
        {"1e9", 1},
        {"42949.67295", 4294967295u},
        {"42949.67296", 0xFFFFFFFFu},   // one beyond 32 bits saturates
        {"99999999", 0xFFFFFFFFu},
        {"123456789012345678901234567890", 0xFFFFFFFFu},
        {"0000000000000000000000000145.5", 14550000},
    };
    for (const auto& c : cases)
        EXPECT_EQ(make_freq(c.text), c.value) << '"' << c.text << '"';
    // The range is 10000 to 200000000 units, 0.1 to 2000 MHz, both ends included. It rejects the
    // saturated value as too high and the 1 read from 1e9 as too low.
    EXPECT_FALSE(freq_in_range(make_freq("99999999")));
    EXPECT_FALSE(freq_in_range(make_freq("1e9")));
    EXPECT_TRUE(freq_in_range(make_freq(".1")));
    EXPECT_TRUE(freq_in_range(make_freq("2000")));
    EXPECT_FALSE(freq_in_range(make_freq("2000.00001")));
    EXPECT_FALSE(freq_in_range(make_freq(".09999")));
}

TEST(PackedFreq, BytesAndTextForms)
{
    struct packed_case {
        uint32_t value;
        uint8_t bytes[4];
        const char* shown;   // "%9.04f" of get_freq
        const char* cell;    // freq_cell: never wider than nine
    };
    const packed_case cases[] = {
        {14550000, {0x00, 0xDE, 0x03, 0xF0}, " 145.5000", " 145.5000"},
        {10000, {0x00, 0x00, 0x27, 0x10}, "   0.1000", "   0.1000"},
        {200000000, {0x0B, 0xEB, 0xC2, 0x00}, "2000.0000", "2000.0000"},
        {999999940, {0x3B, 0x9A, 0xC9, 0xC4}, "9999.9994", "9999.9994"},
        {1000000000, {0x3B, 0x9A, 0xCA, 0x00}, "10000.0000", ">9999.999"},
        {0xFFFFFFFF, {0xFF, 0xFF, 0xFF, 0xFF}, "42949.6730", ">9999.999"},
        {0, {0, 0, 0, 0}, "   0.0000", "   0.0000"},
        {12345678, {0x00, 0xBC, 0x61, 0x4E}, " 123.4568", " 123.4568"},   // 10 Hz digit rounds away
    };
    for (const auto& c : cases) {
        // Starts with nonzero bytes so that one left unwritten by insert_freq would show.
        uint8_t b[4] = {1, 2, 3, 4};
        insert_freq(b, c.value);
        EXPECT_EQ(0, std::memcmp(b, c.bytes, 4)) << c.value;
        EXPECT_EQ(get_long_freq(c.bytes), c.value);
        char text[32];
        std::snprintf(text, sizeof text, "%9.04f", get_freq(c.bytes));
        EXPECT_STREQ(text, c.shown) << c.value;
        // Four decimals fit nine characters up to 9999.9994. The value 1000000000 is 10000 MHz and
        // would take ten, so freq_cell shows >9999.999 to keep the column width.
        EXPECT_STREQ(freq_cell(c.bytes).s, c.cell) << c.value;
    }
}

TEST(CodeTables, TextsInsideAndOutsideTheTables)
{
    struct text_case {
        const char* (*lookup)(unsigned);
        unsigned code;
        const char* text;
    };
    // The texts of one lookup share a width, and a code beyond its table gives that many question
    // marks, so columns stay aligned. NO_BIT_SET, which bitposition returns for zero, is such a
    // code for scope_text.
    const text_case cases[] = {
        {mode_text, 0, "All "},   {mode_text, 3, "WFM "},   {mode_text, 7, "Auto"},
        {mode_text, 8, "????"},   {mode_text, 255, "????"},
        {step_text, 0, "Auto    "}, {step_text, 6, "6.25 KHz"}, {step_text, 9, "12.5 KHz"},
        {step_text, 15, "100 KHz "}, {step_text, 20, "500 KHz "}, {step_text, 21, "Auto    "},
        {step_text, 22, "????????"}, {step_text, 200, "????????"},
        {skip_text, 0, "No "},    {skip_text, 1, "Yes"},    {skip_text, 2, "???"},
        {autostep_text, 1, "Yes"},
        {bst_text, 0, "Busy "},   {bst_text, 2, "Timer"},   {bst_text, 3, "?????"},
        {scope_text, 0, "Single    "}, {scope_text, 2, "Continuous"}, {scope_text, 3, "??????????"},
        {scope_text, NO_BIT_SET, "??????????"},
        {scopesize_text, 0, "1/2x  "}, {scopesize_text, 4, "Normal"}, {scopesize_text, 5, "??????"},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(c.lookup(c.code), c.text) << c.code;

    char m[5], s[9];
    get_mode(m, 2);
    get_step(s, 12);
    EXPECT_STREQ(m, "NFM ");
    EXPECT_STREQ(s, "25 KHz  ");
    get_mode(m, 9);
    get_step(s, 99);
    EXPECT_STREQ(m, "????");
    EXPECT_STREQ(s, "????????");
}

TEST(BankNames, ChannelsAndBankCodes)
{
    struct chan_case {
        int chan;
        const char* name;
        int16_t code;
    };
    // A bank holds 40 channels and ten banks share a letter. Channel 920 is position 0 of bank 23,
    // which gives C3:00 and code 0x23: letter in the high four bits, digit in the low four.
    const chan_case cases[] = {
        {0, "A0:00", 0x00}, {39, "A0:39", 0x00}, {399, "A9:39", 0x09}, {400, "B0:00", 0x10},
        {799, "B9:39", 0x19}, {800, "C0:00", 0x20}, {920, "C3:00", 0x23}, {1199, "C9:39", 0x29},
    };
    for (const auto& c : cases) {
        char buf[8];
        channel_name(buf, c.chan);
        EXPECT_STREQ(buf, c.name);
        EXPECT_EQ(get_hex_bank(c.chan / 40), c.code) << c.chan;
    }
    char buf[8];
    channel_name(buf, 1200);
    EXPECT_STREQ(buf, "??:??");
    channel_name(buf, -1);
    EXPECT_STREQ(buf, "??:??");

    struct code_case {
        uint8_t code;
        const char* name;
    };
    const code_case codes[] = {
        {0x00, "A0"}, {0x09, "A9"}, {0x0A, "A:"}, {0x10, "B0"}, {0x19, "B9"},
        {0x1A, "C:"}, {0x23, "C3"}, {0x29, "C9"}, {0x2A, ""}, {0xFE, ""},
    };
    for (const auto& c : codes) {
        // Filled with xx so that a call that wrote nothing could not pass for the empty name
        // expected of 0x2A and 0xFE.
        char name[3] = "xx";
        bank_name_of_code(name, c.code);
        EXPECT_STREQ(name, c.name) << int(c.code);
    }
}

TEST(BitFields, GetBstAndBitposition)
{
    // The arguments are value, mask and shift: 0x36 masked with 0x30 is 0x30, and shifted right by
    // 4 that is 3.
    EXPECT_EQ(get_bst(0x36, 0x30, 4), 3);
    EXPECT_EQ(get_bst(0x36, 0x06, 1), 3);
    EXPECT_EQ(get_bst(0x12, 0x06, 1), 1);
    EXPECT_EQ(get_bst(0xFF, 0xFF, 9), 0);
    // The highest set bit decides, so 7 gives 2. Zero needs a result of its own because position 0
    // already means the lowest bit.
    const struct {
        uint16_t bit;
        uint8_t pos;
    } cases[] = {{1, 0}, {2, 1}, {3, 1}, {4, 2}, {7, 2}, {0x8000, 15}, {0xFFFF, 15}, {0, NO_BIT_SET}};
    for (const auto& c : cases)
        EXPECT_EQ(bitposition(c.bit), c.pos) << c.bit;
}

TEST(TextPad, LabelsBecomeEightCharacters)
{
    struct pad_case {
        const char label[8];
        const char* shown;
    };
    // The first zero ends the label, even at position 0, and blanks replace what follows, so the
    // XYZ behind a zero vanishes. A label of eight characters has no terminator, and control
    // characters pass unchanged.
    const pad_case cases[] = {
        {{0, 'A', 'B', 'C', 0, 0, 0, 0}, "        "},
        {{'A', 'B', 'C', 0, 0, 0, 0, 0}, "ABC     "},
        {{'A', 'B', 'C', 0, 'X', 'Y', 'Z', 0}, "ABC     "},
        {{'E', 'I', 'G', 'H', 'T', '-', '8', '!'}, "EIGHT-8!"},
        {{'\x01', '\xB3', '\x7F', '\n', ' ', 0, 0, 0}, "\x01\xB3\x7F\n    "},
    };
    for (const auto& c : cases) {
        char out[9] = {};
        strncpypad(out, c.label, 8);
        EXPECT_EQ(std::string(out, 9), std::string(c.shown) + '\0') << c.shown;
    }

    char buf[12] = "AB";
    std::memset(buf + 3, 'z', 8);   // pad stops at the text's end, not at junk after it
    buf[9] = buf[10] = buf[11] = '\0';
    // The z characters now stand at 3 to 8. Blanks go from the zero at 2 up to 7, and the z left
    // at 8 shows that the fill stops at the given length.
    pad(buf, 8);
    EXPECT_EQ(std::string(buf, 8), "AB      ");
    EXPECT_EQ(buf[8], 'z');
    char full[8] = {'1', '2', '3', '4', '5', '6', '7', '8'};
    pad(full, 8);   // no terminator within len: nothing to fill, nothing read beyond
    EXPECT_EQ(std::string(full, 8), "12345678");
}

TEST(Bandplan, HighestEntryWhoseEdgeDoesNotExceed)
{
    std::memset(&x10, 0, sizeof x10);
    // Unused edges must be FF: the zeros left by the memset would match every frequency, and the
    // lookup takes the highest matching index.
    for (auto& b : x10.bandplan)
        std::memset(b.lowfreq, 0xFF, 4);
    insert_freq(x10.bandplan[0].lowfreq, 10000);
    insert_freq(x10.bandplan[1].lowfreq, 14400000);
    insert_freq(x10.bandplan[2].lowfreq, 14600000);
    insert_freq(x10.bandplan[50].lowfreq, 43000000);
    const struct {
        uint32_t f;
        int16_t entry;
    } cases[] = {
        {9999, NO_BANDPLAN}, {10000, 0}, {14399999, 0}, {14400000, 1}, {14550000, 1},
        {14600000, 2}, {42999999, 2}, {43000000, 50}, {200000000, 50}, {0xFFFFFFFE, 50},
        {0xFFFFFFFF, 99},   // an unused edge FF FF FF FF matches only the largest value
    };
    for (const auto& c : cases)
        EXPECT_EQ(get_autobandplan(c.f), c.entry) << c.f;

    insert_freq(x10.bandplan[70].lowfreq, 0);   // an edge of 0 catches everything
    // Index 70 is above 50, so it even beats entry 1 for 14550000: the index decides, not the
    // nearest edge.
    EXPECT_EQ(get_autobandplan(5), 70);
    EXPECT_EQ(get_autobandplan(14550000), 70);
}

}  // namespace
