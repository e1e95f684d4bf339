/*
 * Checks the text report written from the global x10 image, down to the spaces in its columns. The
 * fixture clears x10, a test sets the fields it needs, and report() writes the file into a
 * temporary folder and reads it back. The helpers then cut out one part or one channel line, so
 * that a mismatch shows a short text and not the whole report. The last two tests call
 * write_report directly, to see what a failed write leaves behind.
 */
#include "report/report.h"

#include "image/codecs.h"
#include "image/radio_image.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <random>

namespace {

// The part of the report from the line header to the next line that starts
// a part ("[..."), or to the end.
std::string part(const std::string& report, const std::string& header)
{
    // The opening bracket belongs to the header, so "[LINK TABLE]" does not match inside "[MR LINK
    // TABLE]". A missing header gives a readable text that fails the comparison, where substr from
    // npos would throw.
    const size_t start = report.find(header + "\n");
    if (start == std::string::npos)
        return "(no " + header + ")";
    // The cut falls after the newline before the next bracket, so the blank lines that end a part
    // belong to it and are compared too. The last part runs to the end of the report.
    const size_t next = report.find("\n[", start + 1);
    return report.substr(start, next == std::string::npos ? std::string::npos : next + 1 - start);
}

// The line of channel chan in the channel part.
std::string channel_line(const std::string& report, int chan)
{
    char name[8];
    channel_name(name, chan);
    char key[16];
    // The key holds both the bank name and the plain number, such as "  C9:39 1199:", so a line
    // where the two disagree is not found.
    std::snprintf(key, sizeof key, "  %s %04d:", name, chan);
    const size_t start = report.find(key);
    if (start == std::string::npos)
        return "(no channel line)";
    // The line keeps its newline, so trailing spaces are compared. With no newline left, npos + 1
    // wraps to 0 and the length becomes huge, which substr cuts to the rest of the text.
    return report.substr(start, report.find('\n', start) + 1 - start);
}

// Compares only as much of actual as expected holds, so that a mismatch
// prints both texts.
std::string head_like(const std::string& actual, const std::string& expected)
{
    return actual.substr(0, expected.size());
}
std::string tail_like(const std::string& actual, const std::string& expected)
{
    // A shorter text is returned whole: the subtraction is unsigned and would wrap, and substr
    // would throw for a start past the end.
    return actual.size() < expected.size() ? actual : actual.substr(actual.size() - expected.size());
}
// Macros and not functions, so that a failure is reported at the line of the test that used them.
#define EXPECT_STARTS(actual, expected) EXPECT_EQ(head_like(actual, expected), expected)
#define EXPECT_ENDS(actual, expected) EXPECT_EQ(tail_like(actual, expected), expected)

class Report : public ::testing::Test {
protected:
    // x10 is global and keeps what the previous test stored, so each test starts from zero bytes.
    void SetUp() override { std::memset(&x10, 0, sizeof x10); }

    std::string report()
    {
        const std::string name = dir_.file("RIR10.OUT");
        // EXPECT and not ASSERT, because ASSERT returns without a value and does not compile in a
        // function that returns a string.
        EXPECT_EQ(write_report(name.c_str()), 0);
        return read_file(name);
    }

    temp_dir dir_;
};

// Zero is a valid code for most fields and prints as a name, such as mode All, step Auto or
// Japanese. Keypad Beep prints On because its bit, 0x02 of clock, means off.
TEST_F(Report, AllZeroImage)
{
    const std::string r = report();
    EXPECT_STARTS(r,
              "RIR10 Datafile Contents:\n\n[VFO A]\n  0.0000\n\n[VFO B]\n  0.0000\n\n[PMR DATA]\n  PG00: A0-00\n");
    // All hundred lines are compared, PG00 to PG99, each with zero bytes read as channel A0-00.
    std::string pmr = "[PMR DATA]\n";
    for (int i = 0; i < 100; i++) {
        char line[32];
        std::snprintf(line, sizeof line, "  PG%02d: A0-00\n", i);
        pmr += line;
    }
    EXPECT_EQ(part(r, "[PMR DATA]"), pmr + "\n");
    EXPECT_EQ(part(r, "[PRIORITY DATA]"),
              "[PRIORITY DATA]\n"
              "  Priority Frequency:    0.0000\n"
              "       Priority Mode: All \n"
              "       Priority Step: Auto    \n"
              "       Priority Bank: 00\n"
              "    Priority Channel: 00\n"
              "\n\n");
    EXPECT_EQ(part(r, "[SYSTEM DATA]"),
              "[SYSTEM DATA]\n"
              "        Battery Saver: Off\n"
              "          Keypad Beep: On \n"
              "             Language: Japanese\n"
              "                Clock: Off\n"
              "         LCD Contrast: 00\n"
              "           User Level: Beginner\n"
              "     Mode Select Scan: All \n"
              "            Scan Skip: Off\n"
              "           Scan Level: 00\n"
              "        Channel Scope: ??????????\n"
              "  Scope Magnification: 1/2x  \n"
              "        Priority Mode: Busy \n"
              "            Scan Mode: Busy \n"
              "             On Timer: 0000\n"
              "            Off Timer: 0000\n"
              "         Option Level: 00\n"
              "\n");
    const std::string channels = part(r, "[CHANNEL DATA]");
    // A channel not in use still gets its line: the frequency is blank, while mode, step and the
    // flag columns are printed from the record.
    EXPECT_STARTS(channels,
              "[CHANNEL DATA]\n"
              "  BK:CH CHAN  FREQUENCY  MODE  STEP     SKIP   AS    AM    ATT  LABEL\n"
              "  A0:00 0000:            All   Auto     No     No    No    No           \n");
    EXPECT_EQ(channel_line(r, 1199), "  C9:39 1199:            All   Auto     No     No    No    No           \n");
    EXPECT_ENDS(channels, "\n\n");
    EXPECT_STARTS(part(r, "[PMS DATA]"), "[PMS DATA]\n  P0     0.0000     0.0000  All   Auto              \n");
    EXPECT_EQ(part(r, "[MR LINK TABLE]"), "[MR LINK TABLE]\n  \n  \n  \n\n");
    EXPECT_EQ(part(r, "[PMS LINK TABLE]"), "[PMS LINK TABLE]\n  \n  \n\n");
    EXPECT_EQ(part(r, "[OPENING BANNER]"), "[OPENING BANNER]\n  \n\n");
    std::string links = "[LINK TABLE]\n";
    for (int i = 0; i < 30; i++) {
        char line[32];
        std::snprintf(line, sizeof line, "  %02d     0.0000\n", i);
        links += line;
    }
    EXPECT_EQ(part(r, "[LINK TABLE]"), links);   // the file ends with entry 29
}

TEST_F(Report, EveryFieldOfAFilledImage)
{
    insert_freq(x10.vfo[0].freq, 14550000);
    // Four 0xFF bytes are 4294967295 units of 10 Hz, printed as 42949.6730 MHz; a VFO has no
    // special text for an unset frequency.
    std::memset(x10.vfo[1].freq, 0xFF, 4);
    std::memset(x10.pmrdata, 0xFF, sizeof x10.pmrdata);
    // Entry 100 is PG00, 98 is PG02 and 97 is PG03, as the part is printed from the end of the
    // array. 0x23 with 5 gives C3-05: high digit 2 is the letter C, low digit 3 the number. The
    // others hold digits above 9 and fix what is printed for such bytes, while entries left at
    // 0xFF print as **-**.
    x10.pmrdata[100] = {{0x23, 5}};
    x10.pmrdata[98] = {{0x2C, 7}};
    x10.pmrdata[97] = {{0x0A, 200}};
    insert_freq(x10.prio.freq, 43392500);
    x10.prio.mode = 2;
    // The high bits of this byte must not count: 0xA3 still prints a known step, where a PMS step
    // of 99 prints question marks.
    x10.prio.step = 0xA3;
    // The bank is printed in hexadecimal, as 1F and not 31.
    x10.prio.priobank = 0x1F;
    x10.prio.priochan = 0x07;

    system_rec& s = x10.systembits;
    s.clock = 0x01 | 0x20 | 0x80;
    s.lcd = 5;
    s.prio = 0x1D;          // expert, scan mode Timer, scan skip, priority mode Stop
    s.memsel = 3;
    // Only the low three bits are the level: 0xFD ends in binary 101 and prints as 05.
    s.slevel = 0xFD;
    // The low three bits are 2, Interval, and bits 4 to 6 are 4, Normal.
    s.channelscope = 0xCA;  // Interval, Normal, bits 3 and 7 not shown
    s.ontimer[0] = 7, s.ontimer[1] = 30;
    // An hour of 0xFF means the timer is off, whatever the minutes hold; the 5 must not show.
    s.offtimer[0] = 0xFF, s.offtimer[1] = 5;
    s.optionlevel = 123;
    // Two bytes per bank letter, lowest bit first: 0x81 gives A0 and A7, and bit 1 of the next
    // byte gives A9. A letter has ten banks, so bits 2 to 7 of a second byte stand for nothing,
    // and the 0xFC at the end adds no bank to C0 to C7.
    const uint8_t mr[6] = {0x81, 0x02, 0x00, 0x03, 0xFF, 0xFC};
    std::memcpy(s.mrlink, mr, 6);
    // The same bit order as above: 0x01 and 0x02 give B0 and B9, and the 0xFC prints nothing.
    const uint8_t pl[4] = {0x01, 0x02, 0x00, 0xFC};
    std::memcpy(s.pmslink, pl, 4);

    channel_rec& c0 = x10.channel[0];
    insert_freq(c0.freq, 14550000);
    // Bit 0x01 marks the channel as in use and 0x04 is skip. The three-letter label is followed by
    // zero bytes, which have to print as spaces to keep the column width.
    c0.mode = 1, c0.step = 9, c0.flags = 0x05;
    std::memcpy(c0.label, "ABC", 3);
    channel_rec& c400 = x10.channel[400];
    insert_freq(c400.freq, 10000);
    // Without bit 0x01 the channel is not in use, so its stored frequency stays blank, though its
    // label and flags are printed. Bit 0x02 shows in no column.
    c400.mode = 7, c400.step = 21, c400.flags = 0x60 | 0x02;
    std::memcpy(c400.label, "********", 8);
    channel_rec& c401 = x10.channel[401];
    std::memset(c401.freq, 0xFF, 4);
    c401.flags = 0x01 | 0x80;
    channel_rec& c1199 = x10.channel[1199];
    insert_freq(c1199.freq, 200000000);
    // Mode 12 and step 30 have no name and print as question marks of the same width as a name.
    c1199.mode = 12, c1199.step = 30, c1199.flags = 0xFF;
    std::memcpy(c1199.label, "EIGHTCH8", 8);

    insert_freq(x10.pms[0].lowfreq, 14400000);
    insert_freq(x10.pms[0].highfreq, 14600000);
    // These flags have no column in the PMS part, so the expected line shows nothing of them.
    x10.pms[0].mode = 2, x10.pms[0].step = 8, x10.pms[0].flags = 0xE0;
    std::memcpy(x10.pms[0].label, "2M BAND", 7);
    // Range 10 is p0, the first after P0 to P9.
    std::memset(x10.pms[10].highfreq, 0xFF, 4);
    x10.pms[10].mode = 99, x10.pms[10].step = 99;
    insert_freq(x10.pmspass[0].freq, 14500000);
    // Slot 999 is 19 * 50 + 49, the last slot of p9.
    insert_freq(x10.pmspass[999].freq, 10000);

    for (auto& b : x10.bandplan)
        std::memset(&b, 0xFF, sizeof b);
    insert_freq(x10.bandplan[0].lowfreq, 10000);
    x10.bandplan[0].mode = 7, x10.bandplan[0].step = 0;
    // Exactly 36 characters, so the banner has no zero byte after it and the report has to stop by
    // length.
    std::memcpy(x10.bannerdata, "DJ-X10 RADIOWIDE BAND RX123456789012", 36);
    // Unlike in a VFO, 0xFF bytes here print as 0.0000: entry 28 keeps them and entry 29 holds a
    // real zero, and both lines look the same.
    std::memset(x10.linktable, 0xFF, sizeof x10.linktable);
    insert_freq(x10.linktable[1].freq, 14550000);
    insert_freq(x10.linktable[29].freq, 0);

    const std::string r = report();
    EXPECT_STARTS(r, "RIR10 Datafile Contents:\n\n[VFO A]\n  145.5000\n\n[VFO B]\n  42949.6730\n\n[PMR");
    EXPECT_STARTS(part(r, "[PMR DATA]"),
              "[PMR DATA]\n  PG00: C3-05\n  PG01: **-**\n  PG02: -07\n  PG03: A:-200\n  PG04: **-**\n");
    EXPECT_EQ(part(r, "[PRIORITY DATA]"),
              "[PRIORITY DATA]\n"
              "  Priority Frequency:  433.9250\n"
              "       Priority Mode: NFM \n"
              "       Priority Step: 1 KHz   \n"
              "       Priority Bank: 1F\n"
              "    Priority Channel: 07\n"
              "\n\n");
    EXPECT_EQ(part(r, "[SYSTEM DATA]"),
              "[SYSTEM DATA]\n"
              "        Battery Saver: On \n"
              "          Keypad Beep: On \n"
              "             Language: English \n"
              "                Clock: On \n"
              "         LCD Contrast: 05\n"
              "           User Level: Expert  \n"
              "     Mode Select Scan: WFM \n"
              "            Scan Skip: On \n"
              "           Scan Level: 05\n"
              "        Channel Scope: Interval  \n"
              "  Scope Magnification: Normal\n"
              "        Priority Mode: Stop \n"
              "            Scan Mode: Timer\n"
              "             On Timer: 0730\n"
              "            Off Timer: Off\n"
              "         Option Level: 123\n"
              "\n");
    const struct {
        int chan;
        const char* line;
    } lines[] = {
        {0, "  A0:00 0000:  145.5000  AM    12.5 KHz Yes    No    No    No   ABC     \n"},
        {400, "  B0:00 0400:            Auto  Auto     No     Yes   Yes   No   ********\n"},
        {401, "  B0:01 0401: 42949.6730  All   Auto     No     No    No    Yes          \n"},
        {1199, "  C9:39 1199: 2000.0000  ????  ???????? Yes    Yes   Yes   Yes  EIGHTCH8\n"},
    };
    for (const auto& l : lines)
        EXPECT_EQ(channel_line(r, l.chan), l.line);
    const std::string pms = part(r, "[PMS DATA]");
    // The search runs on into the start of the next line, so extra text after the label would fail
    // it.
    EXPECT_NE(pms.find("\n  P0   144.0000   146.0000  NFM   10 KHz    2M BAND \n  P1 "), std::string::npos) << pms;
    EXPECT_NE(pms.find("\n  p0     0.0000  42949.6730  ????  ????????          \n  p1 "), std::string::npos) << pms;
    const std::string pass = part(r, "[PMS SCAN PASS DATA]");
    EXPECT_STARTS(pass, "[PMS SCAN PASS DATA]\n  P0  00   145.0000\n  P0  01     0.0000\n");
    EXPECT_ENDS(pass, "  p9  49     0.1000\n\n");
    EXPECT_EQ(part(r, "[MR LINK TABLE]"), "[MR LINK TABLE]\n  A0 A7 A9 \n  B8 B9 \n  C0 C1 C2 C3 C4 C5 C6 C7 \n\n");
    EXPECT_EQ(part(r, "[PMS LINK TABLE]"), "[PMS LINK TABLE]\n  B0 B9 \n  \n\n");
    const std::string bands = part(r, "[BANDPLAN]");
    EXPECT_STARTS(bands,
              "[BANDPLAN]\n  000     0.1000  Auto  Auto    \n  001  42949.6730  ????  ????????\n");
    EXPECT_EQ(part(r, "[OPENING BANNER]"), "[OPENING BANNER]\n  DJ-X10 RADIOWIDE BAND RX123456789012\n\n");
    const std::string links = part(r, "[LINK TABLE]");
    EXPECT_STARTS(links, "[LINK TABLE]\n  00     0.0000\n  01   145.5000\n");
    EXPECT_ENDS(links, "  28     0.0000\n  29     0.0000\n");
}

TEST_F(Report, UnknownCodesOfTheSystemRecord)
{
    // 0x36 has 3 in bits 1 to 2 and 3 in bits 4 to 5, one above the highest code that has a name
    // in either mode.
    x10.systembits.prio = 0x36;          // scan mode 3, priority mode 3
    x10.systembits.memsel = 9;
    x10.systembits.channelscope = 0x74;  // Continuous, magnification 7
    x10.systembits.clock = 0x02;
    // Copied by length, as the text has a zero byte inside; the banner must end there and leave
    // out XYZ.
    std::memcpy(x10.bannerdata, "HELLO\0XYZ", 9);
    const std::string r = report();
    const std::string sys = part(r, "[SYSTEM DATA]");
    for (const char* line : {"          Keypad Beep: Off\n", "     Mode Select Scan: ????\n",
                             "        Channel Scope: Continuous\n", "  Scope Magnification: ??????\n",
                             "        Priority Mode: ?????\n", "            Scan Mode: ?????\n"})
        EXPECT_NE(sys.find(line), std::string::npos) << line;
    EXPECT_EQ(part(r, "[OPENING BANNER]"), "[OPENING BANNER]\n  HELLO\n\n");
}

TEST_F(Report, RandomImagesGiveTheSameFixedLayout)
{
    const char* headers[] = {"[VFO A]", "[VFO B]", "[PMR DATA]", "[PRIORITY DATA]", "[SYSTEM DATA]",
                             "[CHANNEL DATA]", "[PMS DATA]", "[PMS SCAN PASS DATA]", "[MR LINK TABLE]",
                             "[PMS LINK TABLE]", "[BANDPLAN]", "[OPENING BANNER]", "[LINK TABLE]"};
    // Fixed seeds and a generator whose sequence the C++ standard defines, so a failure comes back
    // on the next run.
    for (unsigned seed : {7u, 8u}) {
        std::mt19937 gen(seed);
        auto* bytes = reinterpret_cast<uint8_t*>(&x10);
        for (int i = 0; i < IMAGE_SIZE; i++)
            bytes[i] = static_cast<uint8_t>(gen());
        const std::string first = report();
        EXPECT_EQ(report(), first) << seed;
        size_t pos = 0;
        for (const char* h : headers) {
            // Each search starts at the header found before, which checks the order as well as the
            // presence. After a miss pos is npos, so the headers that follow fail too.
            pos = first.find(std::string("\n") + h + "\n", pos);
            EXPECT_NE(pos, std::string::npos) << seed << " " << h;
        }
        EXPECT_EQ(first.back(), '\n');
    }
}

TEST_F(Report, FailedWriteKeepsOldReport)
{
    dir_.put("RIR10.OUT", "old report");
    {
        // The limit lasts to the end of this block, so it is gone before the old file is read
        // back.
        file_size_limit limit(20000);   // the report is far longer
        EXPECT_EQ(write_report(dir_.file("RIR10.OUT").c_str()), -1);
        // write_report has to hand on the error of the write itself, not one from cleaning up
        // after it.
        EXPECT_EQ(errno, EFBIG);
    }
    EXPECT_EQ(read_file(dir_.file("RIR10.OUT")), "old report");
    // The old report is the sole file in the folder, so no half-written one stays behind.
    EXPECT_EQ(dir_.listing(), "RIR10.OUT");
}

TEST_F(Report, UnwritableFileKeepsOldOne)
{
    EXPECT_EQ(write_report(dir_.file("no/such/dir/RIR10.OUT").c_str()), -1);
    // A folder with the report's name cannot be replaced by a file, so the write fails late; the
    // folder has to survive it.
    std::filesystem::create_directory(dir_.file("RIR10.OUT"));
    EXPECT_EQ(write_report(dir_.file("RIR10.OUT").c_str()), -1);
    EXPECT_TRUE(std::filesystem::is_directory(dir_.file("RIR10.OUT")));
}

}  // namespace
