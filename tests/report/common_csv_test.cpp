/*
 * Drives the import and export of common channel lists against the global image x10. An import has
 * two stages: check_common_csv reads the text into a common_csv_check without touching the image
 * and returns 0, or -1 with the problems listed; apply_common_csv then writes the checked
 * channels, between edit_turn_begins and edit_turn_ends. Frequencies are held in units of 10 Hz,
 * so 14652000 is 146.52 MHz. The globals x10, csvfirst and rir10t outlast a test, which is why the
 * fixture resets them.
 */
#include "image/change_record.h"
#include "report/common_csv.h"
#include "report/common_csv_export.h"
#include "report/common_csv_import.h"

#include "base/settings.h"
#include "image/channel_use.h"
#include "image/codecs.h"
#include "image/radio_image.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace std::string_literals;

// Has no line end, so that a test can append \n or \r\n as its case needs.
const std::string header21 =
    "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,RxDtcsCode,"
    "CrossMode,Mode,TStep,Skip,Power,Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE";

// The image as a receiver that was reset holds it: every channel cleared.
void clear_image()
{
    std::memset(&x10, 0, sizeof x10);
    for (channel_rec& c : x10.channel) {
        // 10000 is 0.1 MHz, the lowest frequency an import accepts; mode 7 is Auto and step 21 is
        // the code of an empty TStep. What marks the channel as unused is its flags byte, still
        // zero from the memset.
        insert_freq(c.freq, 10000);
        c.mode = 7;
        c.step = 21;
        std::memcpy(c.label, "********", 8);
    }
    // Starts the record of changes afresh, so that area_changed later tells of the import alone.
    forget_changes();
}

// label8 must supply at least eight bytes, padded with spaces, since exactly eight are copied and
// no terminator is stored. In flags, 0x01 marks a channel in use and 0x04 one to be skipped. The
// record starts zeroed, so it can be compared byte by byte.
channel_rec channel(uint32_t f, uint8_t mode, uint8_t step, uint8_t flags, const char* label8)
{
    channel_rec c{};
    insert_freq(c.freq, f);
    c.mode = mode;
    c.step = step;
    c.flags = flags;
    std::memcpy(c.label, label8, 8);
    return c;
}

// Takes the whole record, padding included, so a comparison also catches a change in parts that no
// column describes.
std::string bytes_of(const channel_rec& c)
{
    return std::string(reinterpret_cast<const char*>(&c), sizeof c);
}

struct expected_channel {
    int chan;
    channel_rec rec;
};

class CommonCsv : public ::testing::Test {
protected:
    void SetUp() override
    {
        clear_image();
        csvfirst = 0;
    }
    // Runs even after a failed ASSERT has left the test early, so a csvfirst or rir10t set there
    // cannot reach the next test.
    void TearDown() override
    {
        csvfirst = 0;
        rir10t = 0;
    }
};

}  // namespace

TEST(CommonCsvFields, FrequencyStepModeAndLabelTexts)
{
    const struct {
        const char* text;
        bool comma;
        bool ok;
        // The result is rounded to the nearest 10 Hz: 1.2345678 is 123456.78 units and gives
        // 123457, while 118.008333 is 11800833.3 units and gives 11800833.
        uint32_t f;
    } freqs[] = {
        {"146.940000", false, true, 14694000},  {"0.1", false, true, 10000},
        {" 2000 ", false, true, 200000000},      {"118.008333", false, true, 11800833},
        {"446.006250", false, true, 44600625},   {"1.2345678", false, true, 123457},
        {"145,500000", true, true, 14550000},    {"145,5", false, false, 0},
        {"", false, false, 0},                   {"abc", false, false, 0},
        {"1.2.3", false, false, 0},              {"-5", false, false, 0},
        {"1e3", false, false, 0},                {"99999999999", false, false, 0},
    };
    for (const auto& c : freqs) {
        uint32_t f = 0;
        EXPECT_EQ(parse_mhz(c.text, c.comma, f), c.ok) << c.text;
        // Nothing is expected of f after a refusal, so it is compared only on success.
        if (c.ok) {
            EXPECT_EQ(f, c.f) << c.text;
        }
    }
    EXPECT_EQ(mhz_text(14694000), "146.940000");
    EXPECT_EQ(mhz_text(10000), "0.100000");

    const struct {
        const char* text;
        // Code 21 is for a blank cell, code 0 for text that matches no step of the receiver, such
        // as 8.33, or 12,50 where decimal commas are not expected. Neither makes a row fail.
        uint8_t code;
    } steps[] = {
        {"5.00", 5},  {"6.25", 6},  {"12.50", 9},  {"12.5", 9},  {"9.00", 7},   {"100.0", 15},
        {"0.05", 1},  {"0.10", 2},  {"500", 20},   {"25.00", 12}, {"8.33", 0},   {"2.50", 0},
        {"0.00", 0},  {"", 21},     {" ", 21},     {"fast", 0},  {"12,50", 0},
    };
    for (const auto& c : steps)
        EXPECT_EQ(common_step_code(c.text, false), c.code) << c.text;
    EXPECT_EQ(common_step_code("12,50", true), 9);
    // Codes 0 and 21 are included: their texts must lead back to them too, or an exported channel
    // would change its step when imported.
    for (uint8_t code = 0; code <= 21; code++)
        EXPECT_EQ(common_step_code(common_step_text(code), false), code) << int(code);
    EXPECT_EQ(common_step_text(9), "12.50");
    EXPECT_EQ(common_step_text(1), "0.05");

    // FM and NFM share code 2, so a name does not always survive the way to a code and back. The
    // loop over the codes below therefore starts from the code.
    for (const char* m : {"fm", "NFM", "Nfm"})
        EXPECT_EQ(common_mode_code(m), 2) << m;
    EXPECT_EQ(common_mode_code("NAM"), 1);
    EXPECT_EQ(common_mode_code("auto"), 7);
    for (const char* m : {"DV", "DMR", "", "F M"})
        EXPECT_EQ(common_mode_code(m), -1) << m;
    for (uint8_t mode = 0; mode < 8; mode++)
        EXPECT_EQ(common_mode_code(common_mode_name(mode)), mode);

    // Holds eight bytes and no terminator, hence the explicit length in the comparisons.
    char label[8];
    // The eleven characters are cut to eight after conversion: é and ü take two bytes each in
    // UTF-8 but count as one.
    utf8_to_label("Caf\xC3\xA9 Z\xC3\xBCrich", label);   // é and ü are in code page 437
    EXPECT_EQ(std::string(label, 8), "Caf\x82 Z\x81r");
    utf8_to_label("Caf\xE9", label);                     // Latin-1 é
    EXPECT_EQ(std::string(label, 8), "Caf\x82    ");
    // Each character without a counterpart gives one question mark, not one for each of its three
    // bytes.
    utf8_to_label("\xE6\x97\xA5\xE6\x9C\xAC", label);     // no such characters
    EXPECT_EQ(std::string(label, 8), "??      ");
    utf8_to_label("A\tB", label);
    EXPECT_EQ(std::string(label, 8), "A?B     ");
    // Trailing spaces are padding and are dropped; in the next check a zero byte ends the label
    // before its eight bytes are used up.
    EXPECT_EQ(label_to_utf8("\x82\xB3" "AB    "), "\xC3\xA9\xE2\x94\x82" "AB");
    EXPECT_EQ(label_to_utf8("AB\0CDEFG"), "AB");
}

TEST(CommonCsvFields, HeaderTellsTheFormat)
{
    // A header needs both Location and Frequency, in any order and case. A byte order mark, blanks
    // around a name and semicolons as separators do not matter.
    EXPECT_TRUE(is_common_csv(header21 + "\n0,A,145.5"));
    EXPECT_TRUE(is_common_csv("\xEF\xBB\xBFlocation , FREQUENCY\r\n"));
    EXPECT_TRUE(is_common_csv("Name;Frequency;Location\n"));
    // The other kind of list names its columns CHANNEL and FREQ, so it is not mistaken for this
    // one.
    EXPECT_FALSE(is_common_csv("CHANNEL,X,FREQ,X,X,X,LABEL,\n2,x,433.125,x,x,x,IMPORTED,\n"));
    EXPECT_FALSE(is_common_csv("Location,Name\n"));
    EXPECT_FALSE(is_common_csv(""));
}

// Files as channel-list programs and directories write them, with the
// channels they must give.
TEST_F(CommonCsv, FilesOfEveryCommonShapeImport)
{
    const struct {
        const char* what;
        std::string text;
        // Skip S sets 0x04 in the expected flags, while P is accepted but leaves that bit clear,
        // as channel 6 shows.
        std::vector<expected_channel> want;
        // Counts rows that ask for a Duplex or Tone, not the cells: the Repeater row sets both and
        // adds one. Power and Comment add nothing.
        int ignored;
    } files[] = {
        {"21 columns, CRLF",
         header21 + "\r\n"
                    "0,Simplex,146.520000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,50W,,,,,\r\n"
                    "1,Repeater,146.940000,-,0.600000,Tone,100.0,88.5,023,NN,023,Tone->Tone,FM,15.00,S,,,,,,\r\n",
         {{0, channel(14652000, 2, 5, 0x01, "Simplex ")}, {1, channel(14694000, 2, 10, 0x05, "Repeater")}},
         1},
        {"14 columns, no line end at the end",
         "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,Mode,TStep,Skip,"
         "Comment\n"
         "5,AIRPORT TWR,118.100000,,0.000000,,88.5,88.5,023,NN,AM,25.00,,Tower\n"
         "6,Weather,162.550000,,0.000000,TSQL,88.5,88.5,023,NN,NFM,25.00,P,",
         {{5, channel(11810000, 1, 12, 0x01, "AIRPORT ")}, {6, channel(16255000, 2, 12, 0x01, "Weather ")}},
         1},
        {"18 columns in another order, lower case, extra columns, quotes, BOM",
         "\xEF\xBB\xBF" "frequency,location,name,mode,tstep,skip,duplex,offset,tone,rtonefreq,ctonefreq,"
         "dtcscode,dtcspolarity,comment,Callsign,Latitude,Longitude,County\n"
         "145.500000,2,\"Call, 2m\",FM,12.50,,,0,,88.5,88.5,023,NN,\"calling, simplex\",G0ABC,51.5,-0.1,\"Kent\"\n"
         "446.006250,3,\"PMR \"\"1\"\"\",NFM,6.25,,,0,,88.5,88.5,023,NN,,,,,\n",
         {{2, channel(14550000, 2, 9, 0x01, "Call, 2m")}, {3, channel(44600625, 2, 6, 0x01, "PMR \"1\" ")}},
         0},
        {"semicolons and decimal commas of a spreadsheet, blank lines",
         "Location;Name;Frequency;Mode;TStep;Skip\r\n"
         "\r\n"
         "7;FM Radio;98,500000;WFM;100,00;\r\n"
         ";;;;;\r\n"
         "8;Marine 16;156,800000;FM;12,50;S\r\n",
         {{7, channel(9850000, 3, 15, 0x01, "FM Radio")}, {8, channel(15680000, 2, 9, 0x05, "Marine 1")}},
         0},
        {"steps the receiver lacks, modes in any case, no Name column",
         "Location,Frequency,Mode,TStep\n"
         "9,132.008330,am,8.33\n"
         "10,7.100000,lsb,\n"
         "11,10.110000,Cw,0.10\n"
         "9,132.016670,AM,8.33\n",   // the later row for a channel wins
         {{10, channel(710000, 5, 21, 0x01, "        ")},
          {11, channel(1011000, 6, 2, 0x01, "        ")},
          {9, channel(13201667, 1, 0, 0x01, "        ")}},
         0},
        {"19 columns: no Power, no DVCODE",
         "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,RxDtcsCode,"
         "CrossMode,Mode,TStep,Skip,Comment,URCALL,RPT1CALL,RPT2CALL\n"
         "12,Shortwave Radio,6.195000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,AM,5.00,,,,,\n"
         "13,GB3XX,145.725000,-,0.600000,Tone,77.0,88.5,023,NN,023,Tone->Tone,FM,12.50,S,hill,,,\n",
         {{12, channel(619500, 1, 5, 0x01, "Shortwav")}, {13, channel(14572500, 2, 9, 0x05, "GB3XX   ")}},
         1},
        {"header only", header21 + "\n", {}, 0},
    };
    for (const auto& f : files) {
        clear_image();
        x10.channel[6].padding = 0x5A;   // the kept byte stays
        // For channel 6, 0xF8 loses bits 5 to 7 and keeps 0x18; the in-use bit then makes it 0x19.
        // Only the 14-column file writes this channel.
        x10.channel[6].flags = 0xF8;     // automatic mode, step, attenuator go; bits 3, 4 stay
        common_csv_check check;
        ASSERT_EQ(check_common_csv(f.text, csv_place::at_location, check), 0) << f.what;
        EXPECT_EQ(area_changed(area_chan), 0) << f.what;   // checking changes nothing
        // The check has to succeed first, as apply_common_csv works from its result and not from
        // the text.
        edit_turn_begins();
        apply_common_csv(check);
        edit_turn_ends(true);
        for (const auto& w : f.want) {
            channel_rec want = w.rec;
            if (w.chan == 6) {
                want.padding = 0x5A;
                want.flags |= 0x18;
            }
            EXPECT_EQ(bytes_of(x10.channel[w.chan]), bytes_of(want)) << f.what << ": channel " << w.chan;
        }
        std::set<int> distinct;
        for (const auto& w : f.want)
            distinct.insert(w.chan);
        // set counts channels, not rows: the file that gives channel 9 twice has four rows and a
        // count of three.
        EXPECT_EQ(check.set, int(distinct.size())) << f.what;
        EXPECT_EQ(check.ignored, f.ignored) << f.what;
        // The value is 1 however many channels the turn wrote, and stays 0 for a file with only a
        // header.
        EXPECT_EQ(area_changed(area_chan), f.want.empty() ? 0 : 1) << f.what;
    }
}

// A DJ-X10T cannot hold its cellular bands: an import does not put them in
// where typing them would not.
TEST_F(CommonCsv, DjX10tRefusesTheCellularBands)
{
    const std::string text = "Location,Frequency\n"
                             "0,824.000000\n"
                             "1,848.999990\n"
                             "2,849.000000\n"
                             "3,868.999990\n"
                             "4,869.000000\n"
                             "5,895.000000\n";
    common_csv_check check;
    // The same text passes while rir10t is 0, so the refusals below come from that setting alone.
    EXPECT_EQ(check_common_csv(text, csv_place::at_location, check), 0);
    rir10t = 1;
    ASSERT_EQ(check_common_csv(text, csv_place::at_location, check), -1);
    rir10t = 0;
    std::vector<std::string> got;
    for (const auto& p : check.problems)
        got.push_back(problem_text(p));
    const std::vector<std::string> want = {
        "line 2, Frequency \"824.000000\": the DJ-X10T does not receive 824-849 or 869-895 MHz",
        "line 3, Frequency \"848.999990\": the DJ-X10T does not receive 824-849 or 869-895 MHz",
        "line 6, Frequency \"869.000000\": the DJ-X10T does not receive 824-849 or 869-895 MHz",
    };
    EXPECT_EQ(got, want);
}

TEST_F(CommonCsv, BadRowsAreAllListedAndNothingChanges)
{
    const std::string text = header21 +
                             "\n"
                             "0,Good,145.500000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,,,,,,\n"
                             "1,NoFreq,,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,,,,,,\n"
                             "2,Text,abc,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,DV,5.00,X,,,,,,\n"
                             "x,High,3000.000000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,,,,,,\n"
                             "1200,Far,145.000000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,,,,,,\n"
                             "3,Short,145.000000\n"
                             "4,\"Open,145.000000\n"
                             "5,After,145.000000,,,,,,,,,,FM,5.00,,,,,,,\n";
    const radio_image before = x10;
    common_csv_check check;
    ASSERT_EQ(check_common_csv(text, csv_place::at_location, check), -1);
    std::vector<std::string> got;
    for (const auto& p : check.problems)
        got.push_back(problem_text(p));
    const std::vector<std::string> want = {
        "line 3, Frequency \"\": no frequency",
        "line 4, Frequency \"abc\": not a frequency in MHz",
        "line 4, Mode \"DV\": not AM, FM, NFM, WFM, USB, LSB, CW or Auto",
        "line 4, Skip \"X\": not S, P or empty",
        "line 5, Location \"x\": not a whole number from 0",
        "line 5, Frequency \"3000.000000\": outside 0.1 to 2000 MHz",
        "line 6, Location \"1200\": channel 1200 is beyond C9:39",
        "line 7, Mode \"\": no mode",   // a row cut short: its missing cells are empty
        "line 8: a quoted field is not closed",
    };
    EXPECT_EQ(got, want);
    // Compares the whole image, so the good first row must not have been written either.
    EXPECT_EQ(std::memcmp(&before, &x10, sizeof x10), 0);
}

TEST_F(CommonCsv, PlacesFromCsvFirstOrAfterTheLastUsedChannel)
{
    const std::string text = "Location,Name,Frequency,Mode\n0,ONE,145.0,FM\n1,TWO,145.5,FM\n39,LAST,146.0,FM\n";
    csvfirst = 400;
    common_csv_check check;
    ASSERT_EQ(check_common_csv(text, csv_place::at_location, check), 0);
    // Location counts from csvfirst: 400 + 0 is the first channel and 400 + 39 the last.
    EXPECT_EQ(check.first, 400);
    EXPECT_EQ(check.last, 439);
    edit_turn_begins();
        apply_common_csv(check);
        edit_turn_ends(true);
    EXPECT_EQ(std::string(x10.channel[401].label, 8), "TWO     ");
    EXPECT_EQ(std::string(x10.channel[439].label, 8), "LAST    ");

    // Locations 0 and 1 still fit, at 1170 and 1171, so just one row is reported.
    csvfirst = 1170;   // Location 39 lands beyond C9:39
    ASSERT_EQ(check_common_csv(text, csv_place::at_location, check), -1);
    ASSERT_EQ(check.problems.size(), 1u);
    EXPECT_EQ(problem_text(check.problems[0]), "line 4, Location \"39\": channel 1209 is beyond C9:39");

    // After the last used channel (439), in file order; Location is not read.
    x10.channel[10].flags = FLAG_INUSE;
    // The count starts after the highest channel in use; channel 10 and the free channels between
    // it and 439 make no difference.
    EXPECT_EQ(first_after_last_used(x10), 440);
    // csvfirst is still 1170 here and has no effect on this kind of placing: the rows go to 440
    // and 441.
    ASSERT_EQ(check_common_csv("Location,Frequency,Name\nnone,145.0,A\n,146.0,B\n", csv_place::after_last_used, check),
              0);
    edit_turn_begins();
        apply_common_csv(check);
        edit_turn_ends(true);
    EXPECT_EQ(std::string(x10.channel[440].label, 8), "A       ");
    EXPECT_EQ(std::string(x10.channel[441].label, 8), "B       ");

    x10.channel[1198].flags = FLAG_INUSE;
    ASSERT_EQ(check_common_csv("Location,Frequency\n0,145.0\n1,146.0\n2,147.0\n", csv_place::after_last_used, check),
              -1);
    ASSERT_EQ(check.problems.size(), 2u);
    EXPECT_EQ(problem_text(check.problems[0]), "line 3: no channel left after C9:39");
}

TEST_F(CommonCsv, ExportWritesTheTwentyOneColumns)
{
    x10.channel[400] = channel(14652000, 2, 5, 0x05, "2M,\"S\"  ");
    // 11800833 comes out as 118.008330, since there is no digit below 10 Hz. Step 21 gives an
    // empty TStep, and the leading space of the label is kept inside quotes.
    x10.channel[402] = channel(11800833, 1, 21, 0xE1, " 8.33   ");
    x10.channel[403] = channel(14500000, 3, 9, 0x00, "UNUSED  ");   // not in use: left out
    temp_dir dir;
    const std::string name = dir.file("export.csv");
    // Location is written relative to the first channel of the range, so channel 402 becomes 2.
    ASSERT_EQ(write_common_export_file(name.c_str(), 400, 439), 0);
    EXPECT_EQ(read_file(name), header21 +
                                   "\n"
                                   "0,\"2M,\"\"S\"\"\",146.520000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,S,,,,,,\n"
                                   "2,\" 8.33\",118.008330,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,AM,,,,,,,,\n");
    // A range whose end lies before its start is no error: the old content is replaced by the
    // header alone.
    ASSERT_EQ(write_common_export_file(name.c_str(), 39, 0), 0);
    EXPECT_EQ(read_file(name), header21 + "\n");
}

// Every kind of channel comes back from its own export: frequency, mode,
// step, skip and label bytes.
TEST_F(CommonCsv, ExportThenImportGivesTheSameChannels)
{
    // Covers a full label, separators and quotes, a leading space, bytes outside ASCII and a blank
    // label. Each literal is eight bytes long, as channel requires.
    const char* labels[] = {"ABC     ", "EIGHTCHR", "A,B;C\"D ", " LEAD   ", "\x01\x7F\xB3\xDB\xE0\xFF  ",
                            "        ", "x\x82y     "};
    int n = 0;
    for (int chan = 0; chan < NUM_CHANNELS; chan += 7, n++) {
        // The remainders of n by 8, 22, 3 and 7 run out of step with one another, so modes, steps,
        // skip flags and labels meet in changing combinations. The 200000000 added after the loop
        // is 2000 MHz, the upper limit of an import.
        const uint32_t f = 10000 + uint32_t(n) * 166657u;
        x10.channel[chan] = channel(f, uint8_t(n % 8), uint8_t(n % 22), uint8_t(0x01 | (n % 3 == 0 ? 0x04 : 0)),
                                    labels[n % 7]);
    }
    x10.channel[1199] = channel(200000000, 2, 9, 0x01, "TOP     ");
    const radio_image original = x10;

    temp_dir dir;
    const std::string name = dir.file("export.csv");
    ASSERT_EQ(write_common_export_file(name.c_str(), 0, NUM_CHANNELS - 1), 0);
    // With the image emptied, whatever the comparison finds can only have come from the file.
    clear_image();
    common_csv_check check;
    // The message is evaluated only when the assertion fails, which is when problems has a first
    // entry.
    ASSERT_EQ(check_common_csv(read_file(name), csv_place::at_location, check), 0)
        << problem_text(check.problems[0]);
    edit_turn_begins();
        apply_common_csv(check);
        edit_turn_ends(true);
    int compared = 0;
    for (int chan = 0; chan < NUM_CHANNELS; chan++) {
        const channel_rec& was = original.channel[chan];
        const channel_rec& now = x10.channel[chan];
        if (!(was.flags & FLAG_INUSE)) {
            // The label from clear_image is still there, so the import left alone the channels
            // that were not in use.
            EXPECT_EQ(std::string(now.label, 8), "********") << chan;
            continue;
        }
        compared++;
        EXPECT_EQ(get_long_freq(now.freq), get_long_freq(was.freq)) << chan;
        EXPECT_EQ(now.mode, was.mode) << chan;
        EXPECT_EQ(now.step, was.step) << chan;
        // Only these two bits travel through the file, so the other flags are masked out.
        EXPECT_EQ(now.flags & (FLAG_INUSE | FLAG_SKIP), was.flags & (FLAG_INUSE | FLAG_SKIP)) << chan;
        EXPECT_EQ(std::string(now.label, 8), std::string(was.label, 8)) << chan;
    }
    EXPECT_EQ(compared, check.set);
    // Guards against a loop that compared next to nothing: every seventh channel from 0 to 1197
    // makes 172, and channel 1199 makes 173.
    EXPECT_GT(compared, 170);
}
