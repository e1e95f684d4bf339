/*
 * Checks the CSV export and import of the receiver's channels against the global image x10. Export
 * tests fill channels in place and compare the written file with a literal; import tests write a
 * small file, read it with read_csv_input(), apply it with import_csv_text() and then look at
 * channel bytes, counts and change state. Where changes are tracked, the import runs between
 * edit_turn_begins() and edit_turn_ends(true), and area_changed() is asked afterwards. Frequencies
 * are held in units of 10 Hz, so 145.5 MHz is 14550000.
 */
#include "image/change_record.h"
#include "report/csv_export.h"
#include "report/csv_import.h"
#include "report/csv_input.h"

#include "base/input_files.h"
#include "base/settings.h"
#include "image/codecs.h"
#include "image/radio_image.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// gtest builds a new fixture object for each test, but x10, autobandplan and the remembered
// changes and inputs live outside it. They have to be put back here, or a result would depend on
// the tests run before.
class Csv : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::memset(&x10, 0, sizeof x10);
        forget_changes();
        autobandplan = 0;
    }
    // An imported file is remembered as this run's input; its inode may be
    // reused by a later test's output file.
    void TearDown() override
    {
        autobandplan = 0;
        forget_inputs();
    }

    // Uses EXPECT_EQ because gtest's ASSERT macros return without a value and cannot stand in a
    // function that returns a string. Both limits are channel indexes and are included in the
    // range.
    std::string exported(int low, int high)
    {
        const std::string name = dir_.file("export.csv");
        EXPECT_EQ(write_export_file(name.c_str(), low, high), 0);
        return read_file(name);
    }

    // The file name read and applied as the import command does.
    int import_file(const std::string& name, csv_import_counts* counts = nullptr)
    {
        std::string text;
        if (read_csv_input(dir_.file(name).c_str(), text) != 0)
            return -1;
        return import_csv_text(text, counts);
    }
    int import(const std::string& content, csv_import_counts* counts = nullptr)
    {
        dir_.put("IMPORT.CSV", content);
        return import_file("IMPORT.CSV", counts);
    }

    temp_dir dir_;
};

// The channel is in use only if the caller sets bit 0 of flags. The label gets no closing zero,
// and bytes beyond a short one keep what they held: "ABC" relies on the zeroed image for its other
// five bytes.
void use_channel(int chan, uint32_t f, uint8_t mode, uint8_t step, uint8_t flags, const char* label)
{
    channel_rec& c = x10.channel[chan];
    insert_freq(c.freq, f);
    c.mode = mode;
    c.step = step;
    c.flags = flags;
    std::memcpy(c.label, label, strnlen(label, LABEL_SIZE));
}

TEST_F(Csv, ExportWritesChannelsInUse)
{
    use_channel(0, 14550000, 1, 9, 0x05, "ABC");
    use_channel(1, 43392500, 2, 12, 0x04, "NOTINUSE");   // flag bit 0 clear: left out
    use_channel(2, 200000000, 9, 25, 0xE1, "LABEL8CH");
    use_channel(39, 10000, 7, 21, 0x01, "");
    use_channel(40, 14500000, 1, 1, 0x01, "BANK A1");
    // The flags spread over four columns: 0x05 has bit 2 set and gives Yes in the first, 0xE1 has
    // bits 5 to 7 set and gives Yes in the other three. Mode 9 and step 25 have no name and come
    // out as question marks. Zero bytes in a label are written as blanks, and an empty line closes
    // the list.
    const char* lines =
        " 145.5000,AM  ,12.5 KHz,Yes,No ,No ,No ,ABC     \n"
        "2000.0000,????,????????,No ,Yes,Yes,Yes,LABEL8CH\n"
        "   0.1000,Auto,Auto    ,No ,No ,No ,No ,        \n";
    EXPECT_EQ(exported(0, 39), std::string(lines) + "\n");
    EXPECT_EQ(exported(39, 40), "   0.1000,Auto,Auto    ,No ,No ,No ,No ,        \n"
                                " 145.0000,AM  ,50 Hz   ,No ,No ,No ,No ,BANK A1 \n\n");
    EXPECT_EQ(exported(3, 38), "\n");    // nothing in use
    EXPECT_EQ(exported(39, 0), "\n");    // reversed limits export nothing
    EXPECT_EQ(exported(-5, 0), std::string(" 145.5000,AM  ,12.5 KHz,Yes,No ,No ,No ,ABC     \n") + "\n");
}

TEST_F(Csv, ExportKeepsLabelBytes)
{
    use_channel(5, 14550000, 1, 9, 0x01, "\x01\xB3,\x7F\xFF");
    EXPECT_EQ(exported(0, 10), " 145.5000,AM  ,12.5 KHz,No ,No ,No ,No ,\x01\xB3,\x7F\xFF   \n\n");
}

TEST_F(Csv, ExportFailureKeepsOldFile)
{
    EXPECT_EQ(write_export_file(dir_.file("missing/export.csv").c_str(), 0, 39), -1);
    dir_.put("export.csv", "old list");
    for (int i = 0; i < NUM_CHANNELS; i++)
        use_channel(i, 14550000, 1, 9, 0x01, "A");
    {
        // Each line here takes 49 bytes, so the full list passes 4096 bytes after 83 lines and the
        // write fails midway. The braces end the limit object's life before the files below are
        // written.
        file_size_limit limit(4096);
        EXPECT_EQ(write_export_file(dir_.file("export.csv").c_str(), 0, NUM_CHANNELS - 1), -1);
    }
    EXPECT_EQ(read_file(dir_.file("export.csv")), "old list");
    // Leaves EXPORT.CSV below as the one name the export can find. The listing then also shows
    // that no working file stays behind.
    std::filesystem::remove(dir_.file("export.csv"));

    dir_.put("EXPORT.CSV", "old");
    use_channel(0, 14550000, 1, 9, 0x01, "A");
    ASSERT_EQ(write_export_file(dir_.file("export.csv").c_str(), 0, 0), 0);
    EXPECT_EQ(dir_.listing(), "EXPORT.CSV");   // the file keeps the name it was found under
}

TEST_F(Csv, ImportStoresFrequencyAndLabel)
{
    std::memcpy(x10.channel[1].label, "ZZZZZZZZ", 8);
    x10.channel[0].flags = 0x02 | 0x04;
    std::memcpy(x10.channel[2].label, "ZZZZZZZZ", 8);
    csv_import_counts counts;
    using namespace std::string_literals;
    edit_turn_begins();
    // The first line is the header and is passed over. The s suffix covers the whole joined
    // literal and keeps its length, so the zero byte does not cut the text short. Whatever follows
    // the seventh comma has no effect.
    ASSERT_EQ(import("CH,BANK,FREQ,MODE,STEP,SKIP,LABEL,END\n"
                     "1,A0,145.5,x,x,x,EIGHTCHR,\n"
                     "2,A0,433.925,x,x,x,AB,rest,ignored\r\n"
                     "3,A0,146,x,x,x,A\0B,\n"s     // a zero byte is a label byte like any other
                     "1200,,2000,,,,LAST,\n",
                     &counts),
              0);
    edit_turn_ends(true);
    const channel_rec& c0 = x10.channel[0];
    EXPECT_EQ(get_long_freq(c0.freq), 14550000u);
    EXPECT_EQ(c0.flags, 0x05);   // bit 0 set, bit 1 cleared, the rest kept
    EXPECT_EQ(std::string(c0.label, 8), "EIGHTCHR");
    const channel_rec& c1 = x10.channel[1];
    EXPECT_EQ(get_long_freq(c1.freq), 43392500u);
    EXPECT_EQ(std::string(c1.label, 8), std::string("AB\0ZZZZZ", 8));   // one zero, the rest kept
    EXPECT_EQ(get_long_freq(x10.channel[2].freq), 14600000u);
    EXPECT_EQ(std::string(x10.channel[2].label, 8), std::string("A\0B\0ZZZZ", 8));
    EXPECT_EQ(get_long_freq(x10.channel[1199].freq), 200000000u);
    EXPECT_EQ(area_changed(area_chan), 1);
    EXPECT_EQ(counts.stored, 4);
    EXPECT_EQ(counts.with_freq, 4);
    EXPECT_EQ(counts.skipped, 0);
}

TEST_F(Csv, ImportLinesThatChangeLessOrNothing)
{
    struct line_case {
        const char* line;
        bool stored;
        uint32_t freq;       // channel 10's frequency afterwards (starts 14500000)
        const char* label;   // its label afterwards (starts "OLDLABEL")
    };
    // A short label is stored with one zero byte: NEW and the zero replace OLDL, and ABEL remains.
    // Extra decimals are cut, not rounded: 145.12345678 becomes 14512345. A bad frequency leaves
    // the old one standing but still lets the label through; 1e9 is not read as 1, which would be
    // in range and give 100000. The number of twenty nines exceeds 64 bits and must not wrap round
    // to a channel.
    const line_case cases[] = {
        {"11,x,3000,x,x,x,NEW,\n", true, 14500000, "NEW\0ABEL"},         // out of range: label only
        {"11,x,0.09,x,x,x,NEW,\n", true, 14500000, "NEW\0ABEL"},
        {"11,x,abc,x,x,x,NEW,\n", true, 14500000, "NEW\0ABEL"},
        {"11,x,99999999,x,x,x,NEW,\n", true, 14500000, "NEW\0ABEL"},    // overflow is out of range
        {"11,x,1e9,x,x,x,NEW,\n", true, 14500000, "NEW\0ABEL"},
        {"11,x,145.12345678,x,x,x,NEWLABELTOOLONG,\n", true, 14512345, "NEWLABEL"},
        {"11,x,145.5123456789012,x,x,x,L,\n", true, 14551234, "L\0DLABEL"},   // 11 characters used
        {"11,x,,x,x,x,,\n", true, 14500000, "\0LDLABEL"},
        {" 11,x, 88.1,x,x,x,FM,\n", true, 8810000, "FM\0LABEL"},
        {"11,x,145.5,x,x,x,NOCOMMA\n", false, 14500000, "OLDLABEL"},     // fewer than seven commas
        {"0,x,145.5,x,x,x,A,\n", false, 14500000, "OLDLABEL"},
        {"1201,x,145.5,x,x,x,A,\n", false, 14500000, "OLDLABEL"},
        {"x11,x,145.5,x,x,x,A,\n", false, 14500000, "OLDLABEL"},
        {"99999999999999999999,x,145.5,x,x,x,A,\n", false, 14500000, "OLDLABEL"},
        {",,,,,,,\n", false, 14500000, "OLDLABEL"},
        {"\n", false, 14500000, "OLDLABEL"},
    };
    for (const auto& c : cases) {
        std::memset(&x10, 0, sizeof x10);
        use_channel(10, 14500000, 3, 4, 0x01, "OLDLABEL");
        // Preparing the image alters channel bytes too; settling the area here lets area_changed()
        // answer for the imported line alone.
        settle_area(area_chan);
        csv_import_counts counts;
        edit_turn_begins();
        EXPECT_EQ(import_csv_line(c.line, &counts), c.stored ? 1 : 0) << c.line;
        edit_turn_ends(true);
        EXPECT_EQ(get_long_freq(x10.channel[10].freq), c.freq) << c.line;
        EXPECT_EQ(std::string(x10.channel[10].label, 8), std::string(c.label, 8)) << c.line;
        EXPECT_EQ(x10.channel[10].mode, 3) << c.line;
        EXPECT_EQ(area_changed(area_chan), c.stored ? 1 : 0) << c.line;
        EXPECT_EQ(x10.channel[11].flags, 0) << c.line;   // a full label never spills over
    }
}

// Field 1 names a channel only as a whole decimal number: the frequency
// that starts an exported line is none.
TEST_F(Csv, ImportFieldOneIsAChannelOnlyAsWholeDigits)
{
    const struct {
        const char* field1;
        int chan;   // the channel index stored, -1 for none
    } cases[] = {
        {"12", 11}, {" 12 ", 11}, {"\t12", 11}, {"0012", 11}, {"12.5", -1}, {"1000.0000", -1},
        {"", -1},   {"x", -1},    {"1 2", -1},   {"+12", -1},  {"12x", -1},  {"1200", 1199},
    };
    for (const auto& c : cases) {
        std::memset(&x10, 0, sizeof x10);
        const std::string line = std::string(c.field1) + ",x,145.5,x,x,x,NEW,\n";
        EXPECT_EQ(import_csv_line(line.c_str(), nullptr), c.chan >= 0 ? 1 : 0) << '"' << c.field1 << '"';
        for (int i = 0; i < NUM_CHANNELS; i++)
            ASSERT_EQ(x10.channel[i].flags, i == c.chan ? 0x01 : 0) << '"' << c.field1 << "\" channel " << i;
    }
}

// rir10's own export read back: no line names a channel, nothing changes,
// and the counts tell it was an export.
TEST_F(Csv, ImportOfAnExportChangesNothingAndKnowsIt)
{
    // The exported lines begin with 1000.0000, 145.5000 and 433.9250 and have the seven commas an
    // import needs. A reader that stopped at the decimal point would take the last two for
    // channels 145 and 433.
    use_channel(0, 100000000, 1, 9, 0x05, "ONE");
    use_channel(1, 14550000, 1, 9, 0x01, "No");
    use_channel(2, 43392500, 2, 3, 0xE1, "THREE");
    const std::string own = exported(0, 39);
    const radio_image before = x10;
    csv_import_counts counts;
    edit_turn_begins();
    ASSERT_EQ(import(own, &counts), 0);
    edit_turn_ends(true);
    EXPECT_EQ(counts.stored, 0);
    // All three lines are counted, the first too, although it stands where a header is passed
    // over.
    EXPECT_EQ(counts.exported, 3);
    EXPECT_EQ(area_changed(area_chan), 0);
    EXPECT_EQ(std::memcmp(&before, &x10, sizeof x10), 0);
    EXPECT_EQ(nothing_imported_text("IMPORT.CSV", counts, "C"),
              "IMPORT.CSV holds no channel numbers: it looks like an export, which cannot be imported as it "
              "stands; export with C to move channels");

    counts = {};
    ASSERT_EQ(import("FREQ,NAME\n145.5,CALL\n", &counts), 0);
    EXPECT_EQ(counts.exported, 0);
    EXPECT_EQ(nothing_imported_text("IMPORT.CSV", counts, "C"), "IMPORT.CSV names no channel: nothing was imported");
}

TEST_F(Csv, ImportTakesModeAndStepFromTheBandplanWhenAsked)
{
    // Fills every lower limit with 0xFF so that just the two bands set below can match. 145.5 MHz
    // lies between their lower limits of 144 and 146 MHz and belongs to the first; 100 MHz lies
    // below both.
    for (auto& b : x10.bandplan)
        std::memset(b.lowfreq, 0xFF, 4);
    insert_freq(x10.bandplan[0].lowfreq, 14400000);
    x10.bandplan[0].mode = 2, x10.bandplan[0].step = 9;
    insert_freq(x10.bandplan[1].lowfreq, 14600000);
    x10.bandplan[1].mode = 3, x10.bandplan[1].step = 12;
    const std::string file = "header\n1,x,145.5,x,x,x,IN,\n2,x,100.0,x,x,x,BELOW,\n";
    for (int on : {0, 1}) {
        x10.channel[0].mode = x10.channel[1].mode = 6;
        x10.channel[0].step = x10.channel[1].step = 3;
        autobandplan = static_cast<uint8_t>(on);
        ASSERT_EQ(import(file), 0);
        EXPECT_EQ(x10.channel[0].mode, on ? 2 : 6);
        EXPECT_EQ(x10.channel[0].step, on ? 9 : 3);
        EXPECT_EQ(x10.channel[1].mode, 6);   // below every band: unchanged
        EXPECT_EQ(x10.channel[1].step, 3);
    }
}

TEST_F(Csv, ImportLaterLineWinsAndHeaderIsSkipped)
{
    ASSERT_EQ(import("5,x,145.5,x,x,x,HEADER,\n5,x,146,x,x,x,FIRST,\n5,x,147,x,x,x,SECOND,\n"), 0);
    EXPECT_EQ(get_long_freq(x10.channel[4].freq), 14700000u);
    EXPECT_EQ(std::string(x10.channel[4].label, 6), "SECOND");
}

TEST_F(Csv, ImportOfEmptyOrHeaderOnlyFileChangesNothing)
{
    for (const char* content : {"", "CH,FREQ\n", "CH,FREQ"}) {
        // A filling other than zero lets a wiped channel show as well as a stored one.
        std::memset(&x10, 0x33, sizeof x10);
        settle_area(area_chan);
        edit_turn_begins();
        ASSERT_EQ(import(content), 0) << content;
        edit_turn_ends(true);
        EXPECT_EQ(area_changed(area_chan), 0) << content;
        EXPECT_EQ(x10.channel[0].freq[0], 0x33) << content;
    }
}

TEST_F(Csv, ImportHandlesLongLinesGarbageAndMissingFile)
{
    // A long line is read in pieces of 254 characters, each a line of its own:
    // the remainder of a long header line here names channel 3, and a label
    // that pushes the seventh comma beyond the first piece makes its line
    // one without enough fields.
    std::string header(254, 'h');
    std::string content = header + "3,x,145.5,x,x,x,PIECE,\n";
    content += "4,x,146.5,x,x,x," + std::string(400, 'L') + ",\n";
    content += "5,x,146.5,x,x,x," + std::string(230, 'M') + ",\n";
    // 37 is odd, so i * 37 runs through all 256 byte values before it repeats, zero bytes, commas
    // and line ends among them. None of these may stop the reading before channel 6's line.
    for (int i = 0; i < 2000; i++)
        content += static_cast<char>((i * 37) % 256);
    // The last line has its seven commas but no line end, and still has to be stored.
    content += "\n6,x,147.5,x,x,x,NOEOL,";
    csv_import_counts counts;
    ASSERT_EQ(import(content, &counts), 0);
    EXPECT_EQ(std::string(x10.channel[2].label, 5), "PIECE");
    EXPECT_EQ(x10.channel[3].flags, 0);
    EXPECT_EQ(get_long_freq(x10.channel[4].freq), 14650000u);
    EXPECT_EQ(std::string(x10.channel[4].label, 8), "MMMMMMMM");
    EXPECT_EQ(get_long_freq(x10.channel[5].freq), 14750000u);

    EXPECT_EQ(import_file("NONE.CSV"), -1);
    std::filesystem::create_directory(dir_.file("DIR.CSV"));
    EXPECT_EQ(import_file("DIR.CSV"), -1);
}

TEST_F(Csv, ImportFileIsFoundWhateverItsCase)
{
    dir_.put("import.csv", "h\n7,x,145.5,x,x,x,CASE,\n");
    ASSERT_EQ(import_file("IMPORT.CSV"), 0);
    EXPECT_EQ(std::string(x10.channel[6].label, 4), "CASE");
}

}  // namespace
