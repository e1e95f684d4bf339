// The batch commands, run as the built program in a directory of their own.
#include "image/channel_clear.h"
#include "image/codecs.h"
#include "image/data_file.h"
#include "image/radio_image.h"
#include "report/csv_export.h"
#include "report/report.h"
#include "tests/support/forty_channels.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>

namespace {

// Fills the global image x10 byte by byte from a generator with a fixed seed, so a seed gives the
// same image in every run. Each output is cut to its low 8 bits, and fields hold whatever values
// fall out, not only sensible ones.
void random_image(unsigned seed)
{
    std::mt19937 gen(seed);
    auto* bytes = reinterpret_cast<uint8_t*>(&x10);
    for (int i = 0; i < IMAGE_SIZE; i++)
        bytes[i] = static_cast<uint8_t>(gen());
}

// The raw bytes of x10 as they stand in a data file. The length is passed along, so zero bytes
// inside the image do not end the string early.
std::string image_bytes()
{
    return std::string(reinterpret_cast<const char*>(&x10), sizeof x10);
}

// Every test starts with the same random image in three places: in x10, in RIR10.DAT where the
// program finds it, and in data_ for comparing afterwards. The program runs as its own process, so
// x10 keeps the old image until a test loads or changes it, and expected results can be computed
// from it here.
class Batch : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The image must be in x10 before save_image writes it. A failed assertion here ends the
        // setup, and the test body is then not run.
        random_image(5);
        ASSERT_EQ(save_image(dir_.file("RIR10.DAT").c_str()), 0);
        data_ = image_bytes();
    }
    temp_dir dir_;
    // Expected files go into a directory of their own, so that the checks on the listing of dir_
    // see only what the program and the test itself put there.
    temp_dir expect_;
    std::string data_;
};

TEST_F(Batch, ReportMatchesTheReportOfTheImage)
{
    // x10 holds the same image as RIR10.DAT, so the report written in this process is what the
    // command has to produce from the file.
    ASSERT_EQ(write_report(expect_.file("expected").c_str()), 0);
    const run_result r = run_rir10(dir_, {"--report", "RIR10.DAT", "my.txt"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out + r.err, "");
    EXPECT_EQ(read_file(dir_.file("my.txt")), read_file(expect_.file("expected")));

    // without OUTFILE: the configured report name, else RIR10.OUT
    EXPECT_EQ(run_rir10(dir_, {"--report", "rir10.dat"}).status, 0);
    // The run above named the file rir10.dat while the directory holds RIR10.DAT, so it also shows
    // that the letter case of a data file name does not matter.
    EXPECT_EQ(read_file(dir_.file("RIR10.OUT")), read_file(expect_.file("expected")));
    dir_.put("RIR10.INI", "[TEXTOUT]\nconfigured.out\n");
    EXPECT_EQ(run_rir10(dir_, {"--report", "RIR10.DAT"}).status, 0);
    EXPECT_EQ(read_file(dir_.file("configured.out")), read_file(expect_.file("expected")));
}

TEST_F(Batch, WithoutAConfigurationHereTheUsersOneIsRead)
{
    temp_dir user;
    std::filesystem::create_directories(user.file("rir10"));
    user.put("rir10/RIR10.INI", "[TEXTOUT]\nfrom-user.out\n");
    // The started program gets the folder through its environment. At this point dir_ holds no
    // RIR10.INI, so the name from-user.out can only come from the user's file.
    setenv("XDG_CONFIG_HOME", user.path().c_str(), 1);
    EXPECT_EQ(run_rir10(dir_, {"--report", "RIR10.DAT"}).status, 0);
    EXPECT_TRUE(dir_.exists("from-user.out")) << dir_.listing();
    // With both files present the one in the working directory wins: the second report goes to
    // from-here.out although XDG_CONFIG_HOME is still set.
    dir_.put("RIR10.INI", "[TEXTOUT]\nfrom-here.out\n");
    EXPECT_EQ(run_rir10(dir_, {"--report", "RIR10.DAT"}).status, 0);
    EXPECT_TRUE(dir_.exists("from-here.out")) << dir_.listing();
    // The variable belongs to the whole test process and the folder it names goes away with this
    // test, so it is removed before other tests start the program.
    unsetenv("XDG_CONFIG_HOME");
}

TEST_F(Batch, ExportWritesTheChannelRange)
{
    // The empty range stands for a command without FIRST and LAST, which exports channels 0 to 39,
    // the first bank. The second range crosses many banks and ends at the last channel, 1199.
    for (const auto& range : std::vector<std::vector<std::string>>{{}, {"100", "1199"}}) {
        const int low = range.empty() ? 0 : std::stoi(range[0]);
        const int high = range.empty() ? 39 : std::stoi(range[1]);
        ASSERT_EQ(write_export_file(expect_.file("expected").c_str(), low, high), 0);
        std::vector<std::string> args = {"--export", "RIR10.DAT", "out.csv"};
        args.insert(args.end(), range.begin(), range.end());
        const run_result r = run_rir10(dir_, args);
        EXPECT_EQ(r.status, 0) << low;
        EXPECT_EQ(r.out + r.err, "") << low;
        EXPECT_EQ(read_file(dir_.file("out.csv")), read_file(expect_.file("expected"))) << low;
    }
}

TEST_F(Batch, ImportAppliesTheFileAndSavesTheDataFile)
{
    // Filling every band's lower limit with 0xFF first leaves band 3, set below to start at 144
    // MHz, as the one the import can pick for 145.5 MHz. Otherwise a random entry might match.
    for (auto& b : x10.bandplan)
        std::memset(b.lowfreq, 0xFF, 4);
    // Frequencies are counted in units of 10 Hz: 144 MHz is 14400000, and the 145.5 MHz of the
    // list becomes 14550000.
    insert_freq(x10.bandplan[3].lowfreq, 14400000);
    x10.bandplan[3].mode = 2, x10.bandplan[3].step = 9;
    ASSERT_EQ(save_image(dir_.file("radio.dat").c_str()), 0);
    // Row 1 leaves mode and step empty, so they have to come from the band plan. Row 3 has a
    // frequency out of range, of which only the label is expected to arrive.
    dir_.put("list.csv", "CH,BANK,FREQ,MODE,STEP,SKIP,LABEL,\n1,A0,145.5,,,,CALLING,\n3,A0,9999,,,,BAD FREQ,\n");
    dir_.put("rir10.ini", "[AUTOBANDPLAN]\nYES\n");

    // Both names are given in another letter case than the files have. The listing at the end
    // shows that radio.dat was saved under its own name and no second RADIO.DAT was made.
    const run_result r = run_rir10(dir_, {"--import", "RADIO.DAT", "LIST.CSV"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out + r.err, "");

    radio_image expected = x10;
    // CH counts from 1 in this format, so row 1 is channel[0] and row 3 is channel[2].
    channel_rec& c = expected.channel[0];
    insert_freq(c.freq, 14550000);
    // The import sets bit 0 and clears bit 1 of the flags; the other six bits keep their random
    // values and must come through unchanged.
    c.flags = static_cast<uint8_t>((c.flags | 1) & ~2);
    c.mode = 2, c.step = 9;
    // CALLING has 7 letters, so the 8 bytes copied include its closing zero. BAD FREQ fills all 8
    // bytes and has no zero after it.
    std::memcpy(c.label, "CALLING", 8);
    std::memcpy(expected.channel[2].label, "BAD FREQ", 8);
    // Comparing the whole image also shows that no other channel and no other section was touched
    // by the import.
    EXPECT_EQ(read_file(dir_.file("radio.dat")), std::string(reinterpret_cast<const char*>(&expected), sizeof expected));
    EXPECT_EQ(dir_.listing(), "RIR10.DAT list.csv radio.dat rir10.ini");
}

// The done-when of the common format in batch: a list of 40 channels from a
// channel-list program imports, from a file and from standard input, and
// the export reads back.
TEST_F(Batch, CommonChannelListImportsAndExportsBack)
{
    for (const bool from_stdin : {false, true}) {
        // The file is written afresh in each pass, because the first pass leaves the imported
        // channels in it and the second could then pass without importing anything.
        ASSERT_EQ(save_image(dir_.file("RIR10.DAT").c_str()), 0);
        dir_.put("club.csv", forty_channel_csv());
        // The list is placed from channel 400 on, which is B0:00, as 400 = 1 * 400 + 0 * 40 + 0.
        dir_.put("RIR10.INI", "[CSVFIRST]\n400\n");
        run_result r;
        if (from_stdin) {
            // A shell is needed for the redirected input. It also puts the error output into
            // .stderr, which is read and removed so that both branches leave the same files
            // behind.
            const std::string cmd = "cd " + quoted(dir_.path()) + " && " + quoted(RIR10_BINARY_DIR "/rir10") +
                                    " --import RIR10.DAT - <club.csv 2>.stderr";
            r.status = WEXITSTATUS(std::system(cmd.c_str()));
            r.err = read_file(dir_.file(".stderr"));
            std::filesystem::remove(dir_.file(".stderr"));
        } else {
            r = run_rir10(dir_, {"--import", "RIR10.DAT", "CLUB.CSV"});
        }
        EXPECT_EQ(r.status, 0) << from_stdin;
        EXPECT_EQ(r.err, "") << from_stdin;
        radio_image expected = x10;
        const std::vector<forty_row> rows = forty_rows();
        for (int i = 0; i < 40; i++) {
            channel_rec& c = expected.channel[400 + i];
            insert_freq(c.freq, rows[size_t(i)].freq);
            c.mode = rows[size_t(i)].mode;
            c.step = rows[size_t(i)].step;
            // Bits 0x18 of the old flags are kept, 0x01 marks the channel as used, and 0x04 is set
            // just for rows to be skipped. The remaining bits are cleared, whatever the random
            // image had there.
            c.flags = uint8_t((c.flags & 0x18) | 0x01 | (rows[size_t(i)].skip ? 0x04 : 0));
            std::memcpy(c.label, rows[size_t(i)].label.data(), 8);
        }
        EXPECT_EQ(read_file(dir_.file("RIR10.DAT")), std::string(reinterpret_cast<const char*>(&expected), sizeof expected));
    }

    // Exported as the common format and imported into an empty image: the
    // same 40 channels at the same places.
    const run_result e = run_rir10(dir_, {"--export", "RIR10.DAT", "back.csv", "400", "439", "--format", "common"});
    // The export reads the file left by the last pass of the loop, with the 40 channels at 400 to
    // 439.
    EXPECT_EQ(e.status, 0);
    EXPECT_EQ(e.err, "");
    // - is standard output.
    const run_result out = run_rir10(dir_, {"--export", "RIR10.DAT", "-", "400", "439", "--format", "common"});
    EXPECT_EQ(out.status, 0);
    EXPECT_EQ(out.out, read_file(dir_.file("back.csv")));
    // The range by bank or by channel names says the same.
    EXPECT_EQ(run_rir10(dir_, {"--export", "RIR10.DAT", "-", "B0", "--format", "common"}).out, out.out);
    EXPECT_EQ(run_rir10(dir_, {"--export", "RIR10.DAT", "-", "b0:00", "B0:39", "--format", "common"}).out, out.out);
    // The imported image is loaded into x10 and copied, as x10 is needed again for the empty image
    // and for reading back the result.
    ASSERT_EQ(read_struct(dir_.file("RIR10.DAT").c_str()), 0);
    const radio_image imported = x10;
    // From an image of zeros, whatever is later found in channels 400 to 439 must have come
    // through back.csv.
    std::memset(&x10, 0, sizeof x10);
    ASSERT_EQ(save_image(dir_.file("EMPTY.DAT").c_str()), 0);
    EXPECT_EQ(run_rir10(dir_, {"--import", "EMPTY.DAT", "back.csv"}).status, 0);
    ASSERT_EQ(read_struct(dir_.file("EMPTY.DAT").c_str()), 0);
    for (int i = 0; i < 40; i++) {
        const channel_rec &now = x10.channel[400 + i], &was = imported.channel[400 + i];
        EXPECT_EQ(std::memcmp(now.freq, was.freq, 4), 0) << i;
        EXPECT_EQ(now.mode, was.mode) << i;
        EXPECT_EQ(now.step, was.step) << i;
        // Only the used and skip bits are compared. Bits 0x18 stay with the target on import: they
        // are random in the first image and zero in the empty one.
        EXPECT_EQ(now.flags & 0x05, was.flags & 0x05) << i;
        EXPECT_EQ(std::memcmp(now.label, was.label, 8), 0) << i;
    }

    // Appended after the last used channel of the image instead.
    std::memset(&x10, 0, sizeof x10);
    // Channel 9 is the only used one, so appending starts at 10 and the 40 channels end at 49.
    // RIR10.INI still says 400 here, and --append has to win over it.
    x10.channel[9].flags = 0x01;
    ASSERT_EQ(save_image(dir_.file("EMPTY.DAT").c_str()), 0);
    EXPECT_EQ(run_rir10(dir_, {"--import", "EMPTY.DAT", "back.csv", "--append"}).status, 0);
    ASSERT_EQ(read_struct(dir_.file("EMPTY.DAT").c_str()), 0);
    EXPECT_EQ(std::memcmp(x10.channel[10].label, "RPT00   ", 8), 0);
    EXPECT_EQ(std::memcmp(x10.channel[49].label, "FM07    ", 8), 0);
}

TEST_F(Batch, CommonListWithBadRowsChangesNothing)
{
    dir_.put("bad.csv", "Location,Name,Frequency,Mode\n0,OK,145.5,FM\n1,BAD,145.5,DV\n2,,9999,AM\n");
    const run_result r = run_rir10(dir_, {"--import", "RIR10.DAT", "bad.csv"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err,
              "rir10: bad.csv line 3, Mode \"DV\": not AM, FM, NFM, WFM, USB, LSB, CW or Auto\n"
              "rir10: bad.csv line 4, Frequency \"9999\": outside 0.1 to 2000 MHz\n"
              "rir10: bad.csv: nothing imported, 2 problems\n");
    // The file is compared with the bytes saved in SetUp, so a partial import of the good row
    // would show.
    EXPECT_EQ(read_file(dir_.file("RIR10.DAT")), data_);
}

TEST_F(Batch, HelpAndVersion)
{
    // One line, the commit of the sources when they are a git checkout.
    const run_result v = run_rir10(dir_, {"--version"});
    EXPECT_EQ(v.status, 0);
    EXPECT_EQ(v.err, "");
    std::string head;
    // When git is missing or the sources are no checkout, nothing is read, head stays empty, and
    // the plain version line without a commit is expected.
    if (FILE* git = popen("git -C '" RIR10_SOURCE_DIR "' rev-parse --short=7 HEAD 2>/dev/null", "r")) {
        char buf[64] = "";
        if (fgets(buf, sizeof buf, git))
            head = std::string(buf, strcspn(buf, "\n"));
        pclose(git);
    }
    EXPECT_EQ(v.out, head.empty() ? "rir10 " RIR10_VERSION "\n" : "rir10 " RIR10_VERSION " (commit " + head + ")\n");
    const run_result h = run_rir10(dir_, {"--help"});
    EXPECT_EQ(h.status, 0);
    // The help is searched for the full usage of the main commands, so a changed option list must
    // be changed here too.
    for (const char* verb : {"--report DATAFILE [OUTFILE]",
                             "--export DATAFILE FILE [FIRST LAST] [--format rir10|common|gqrx|sdrpp]",
                             "--import DATAFILE FILE [PLACE] [FILTERS]", "--tag NAME", "--on HHMM"})
        EXPECT_NE(h.out.find(verb), std::string::npos) << verb;
    EXPECT_EQ(h.err, "");
    // Each line of the help has to fit a terminal of 80 columns.
    std::istringstream lines(h.out);
    for (std::string line; std::getline(lines, line);)
        EXPECT_LE(line.size(), 80u) << line;

    // -h or --help anywhere shows the same text and runs nothing else.
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"-h"}, {"MONO", "--help"}, {"--report", "RIR10.DAT", "out.txt", "-h"}, {"--help", "x"}}) {
        const run_result r = run_rir10(dir_, args);
        EXPECT_EQ(r.status, 0) << args.back();
        EXPECT_EQ(r.out, h.out) << args.back();
        EXPECT_EQ(r.err, "") << args.back();
    }
    // Among the runs above was a complete --report to out.txt with -h at its end. That no out.txt
    // exists shows the report was not run.
    EXPECT_EQ(dir_.listing(), "RIR10.DAT");
}

TEST_F(Batch, EditorWithoutTerminalSaysSo)
{
    // The output of the program is captured here and so is no terminal, which is the condition the
    // editor has to refuse.
    const run_result r = run_rir10(dir_, {});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "rir10: the editor needs a terminal; standard output is not one (rir10 -h)\n");
}

// "-" is standard output for every writer, and no file of that name is made.
TEST_F(Batch, DashWritesToStandardOutput)
{
    ASSERT_EQ(write_report(expect_.file("report").c_str()), 0);
    const run_result r = run_rir10(dir_, {"--report", "RIR10.DAT", "-"});
    EXPECT_EQ(r.status, 0);
    // A plain comparison inside EXPECT_TRUE keeps a failure short; EXPECT_EQ would print both
    // reports in full.
    EXPECT_TRUE(r.out == read_file(expect_.file("report")));
    EXPECT_EQ(r.err, "");
    ASSERT_EQ(write_export_file(expect_.file("csv").c_str(), 0, 39), 0);
    EXPECT_EQ(run_rir10(dir_, {"--export", "RIR10.DAT", "-"}).out, read_file(expect_.file("csv")));
    // A program that took the dash for a file name would leave a file called - in this listing.
    EXPECT_EQ(dir_.listing(), "RIR10.DAT");
}

// The mistakes of a first import: one's own export read back, and a data
// file that is not there yet. Nothing is written either time.
// The offset of the first byte where a and b differ, -1 when they are the
// same (a failure then names a place, not two images of bytes).
long first_difference(const std::string& a, const std::string& b)
{
    // The common part is compared first. If one string is the beginning of the other, the answer
    // is the shorter length: \"abc\" and \"ab\" give 2.
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; i++)
        if (a[i] != b[i])
            return long(i);
    return a.size() == b.size() ? -1 : long(n);
}

// The PMR list of x10 naming the channels given, in that order.
void set_pmr_list(std::initializer_list<int> chans)
{
    // Unused entries are 0xFF, so the old list is wiped before the new one is written; entries of
    // a longer list would otherwise remain.
    std::memset(x10.pmrdata, 0xFF, sizeof x10.pmrdata);
    // The list is filled from the highest entry downwards, so the first channel given stands at
    // index NUM_PMR. Entry 0 is not a channel: both of its bytes hold the number of channels.
    int slot = NUM_PMR;
    for (const int c : chans)
        x10.pmrdata[slot--] = pmr_entry{{uint8_t((c / 400) * 16 + (c / 40) % 10), uint8_t(c % 40)}};
    x10.pmrdata[0].bank[0] = x10.pmrdata[0].bank[1] = uint8_t(chans.size());
}

// 14 rows replace bank B3, 40 channels: in file order from B3:00, each
// channel's padding byte kept, the other 26 emptied, the emptied and the
// overwritten places out of the PMR list; nothing else changes.
TEST_F(Batch, ImportReplacesARange)
{
    // Bank B3 is channels 520 to 559. Of this list 525 lies inside it and has to go, while 560
    // (B4:00) and 10 (A0:10) lie outside and have to stay in their order.
    set_pmr_list({525, 560, 10});
    ASSERT_EQ(save_image(dir_.file("RIR10.DAT").c_str()), 0);
    const radio_image before = x10;
    std::string text = "Location,Name,Frequency,Mode,Skip\n";
    // Every row has the same Location, 7, so the channels can only land one after the other if
    // --replace goes by the order of the rows. The third row alone is marked to be skipped.
    for (int i = 0; i < 14; i++)
        text += "7," + std::string("CH") + std::to_string(i) + ",446.0" + std::to_string(i % 10) + "625,FM," +
                (i == 2 ? "S" : "") + "\n";
    dir_.put("list.csv", text);
    const run_result r = run_rir10(dir_, {"--import", "RIR10.DAT", "list.csv", "--replace", "B3", "B3"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out + r.err, "");

    radio_image expected = before;
    for (int i = 0; i < 40; i++) {
        // The expected image is built from the one before the import. Places 0 to 13 of the bank
        // take the rows, and places 14 to 39 are emptied with the same clear_channel the sources
        // provide.
        channel_rec& c = expected.channel[520 + i];
        if (i >= 14) {
            clear_channel(c);
            continue;
        }
        // The digit i % 10 is the second decimal of the frequency: row 1 says 446.01625, which is
        // 44600625 + 1000 = 44601625 in units of 10 Hz.
        insert_freq(c.freq, 44600625u + uint32_t(i % 10) * 1000u);
        c.mode = 2;   // NFM
        c.step = 21;
        c.flags = uint8_t((before.channel[520 + i].flags & 0x18) | FLAG_INUSE | (i == 2 ? FLAG_SKIP : 0));
        char label[16];
        // The number is padded on the right to 6 characters, so every label is exactly the 8 bytes
        // that are copied, as in \"CH0\" followed by 5 spaces.
        std::snprintf(label, sizeof label, "CH%-6d", i);
        std::memcpy(c.label, label, 8);
    }
    // set_pmr_list and image_bytes work on x10, so the expected image has to be moved there first.
    x10 = expected;
    set_pmr_list({560, 10});
    EXPECT_EQ(first_difference(read_file(dir_.file("RIR10.DAT")), image_bytes()), -1);

    // A list longer than the range, a bad range, the own format: refused.
    const std::string now = read_file(dir_.file("RIR10.DAT"));
    // This header has neither Location nor Frequency, which is how the program's own format is
    // told from the common one.
    dir_.put("own.csv", "CH,BANK,FREQ,MODE,STEP,SKIP,LABEL,\n1,A0,145.5,,,,CALLING,\n");
    const std::pair<std::vector<std::string>, const char*> refusals[] = {
        {{"--import", "RIR10.DAT", "list.csv", "--replace", "B3:00", "B3:12"},
         "rir10: list.csv: nothing imported: its 14 channels do not fit into the 13 of the range\n"},
        {{"--import", "RIR10.DAT", "list.csv", "--replace", "B3", "D1"},
         "rir10: --import --replace: \"D1\" names no bank: the banks are A0 to C9; a range is a bank (B3), banks "
         "(B3-B5), channels by name (B3:00-B3:19) or by number (0120-0199)\n"},
        {{"--import", "RIR10.DAT", "own.csv", "--replace", "B3", "B3"},
         "rir10: --replace is for CSV files whose header names Location and Frequency\n"},
    };
    for (const auto& [args, why] : refusals) {
        const run_result f = run_rir10(dir_, args);
        EXPECT_EQ(f.status, 1) << why;
        EXPECT_EQ(f.err, why);
        // The comparison is with the file as the successful import left it, not with data_, which
        // is the image from before.
        EXPECT_EQ(read_file(dir_.file("RIR10.DAT")), now) << why;
    }
}

// --merge: bank B3 of another file into bank A0, a section whole; a file
// that is not a whole image, a range that is none, a range past C9:39 are
// refused with one line and the data file as it was.
TEST_F(Batch, MergeTakesChannelsOrASectionFromAnotherFile)
{
    // x10 serves for both images in turn. The one from SetUp is set aside, a second with another
    // seed is made and saved as OTHER.DAT, and then the first is put back with its own PMR list.
    const radio_image mine = x10;
    random_image(9);
    set_pmr_list({521});
    const radio_image other = x10;
    ASSERT_EQ(save_image(dir_.file("OTHER.DAT").c_str()), 0);
    x10 = mine;
    set_pmr_list({1, 2});
    ASSERT_EQ(save_image(dir_.file("RIR10.DAT").c_str()), 0);
    const radio_image before = x10;

    run_result r = run_rir10(dir_, {"--merge", "RIR10.DAT", "OTHER.DAT", "B3", "A0:00"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out + r.err, "");
    radio_image want = before;
    // B3 starts at channel 520, so B3:00 to B3:39 land on A0:00 to A0:39. Each channel is taken
    // whole except for its padding byte, which stays that of the target.
    for (int i = 0; i < 40; i++) {
        want.channel[i] = other.channel[520 + i];
        want.channel[i].padding = before.channel[i].padding;
    }
    x10 = want;
    // Channel 521 is the one listed in the other file and arrives at channel 1. Channel 522, which
    // arrives at 2, is not listed there.
    set_pmr_list({1});   // A0:01 takes B3:01's listing, A0:02 loses its own
    // The new PMR list was written into x10 only, so want is taken again; the check after the next
    // merge builds on it.
    want = x10;
    EXPECT_EQ(first_difference(read_file(dir_.file("RIR10.DAT")), image_bytes()), -1);

    r = run_rir10(dir_, {"--merge", "RIR10.DAT", "OTHER.DAT", "pms"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out + r.err, "");
    // The section PMS consists of two separate fields, and both have to come over. The command
    // gave its name in small letters.
    std::memcpy(want.pms, other.pms, sizeof want.pms);
    std::memcpy(want.pmspass, other.pmspass, sizeof want.pmspass);
    x10 = want;
    EXPECT_EQ(first_difference(read_file(dir_.file("RIR10.DAT")), image_bytes()), -1);

    const std::string now = read_file(dir_.file("RIR10.DAT"));
    dir_.put("SHORT.DAT", std::string(1000, '\0'));
    // For the overrun, C9:00 is channel 2 * 400 + 9 * 40 = 1160, so 40 places are left up to 1199,
    // while B3-B4 has 80 channels.
    const std::pair<std::vector<std::string>, const char*> refusals[] = {
        {{"--merge", "RIR10.DAT", "SHORT.DAT", "B3"},
         "rir10: --merge: SHORT.DAT is 1000 bytes long, not 25,656: it is not a whole image; nothing was merged\n"},
        {{"--merge", "RIR10.DAT", "OTHER.DAT", "B3-B1"},
         "rir10: --merge: the range B3 - B1 ends before it starts; a range is a bank (B3), banks (B3-B5), channels "
         "by name (B3:00-B3:19) or by number (0120-0199), or a section: BANDPLAN PMS SYSTEM PRIORITY VFO BANNER "
         "PMR LINKS\n"},
        {{"--merge", "RIR10.DAT", "OTHER.DAT", "B3-B4", "C9"},
         "rir10: --merge: B3-B4 at C9:00 runs past C9:39: 40 of its 80 channels fit; nothing was merged\n"},
        {{"--merge", "RIR10.DAT", "OTHER.DAT", "PMS", "A0"},
         "rir10: --merge: the section PMS goes to its own place: give no TARGET\n"},
        {{"--merge", "RIR10.DAT", "OTHER.DAT"}, "rir10: --merge takes DATAFILE FROMFILE RANGE [TARGET]\n"},
    };
    for (const auto& [args, why] : refusals) {
        const run_result f = run_rir10(dir_, args);
        EXPECT_EQ(f.status, 1) << why;
        EXPECT_EQ(f.out, "") << why;
        EXPECT_EQ(f.err, why);
        // Checked after each refusal, so a command that wrote before it found the mistake is the
        // one named in the failure.
        EXPECT_EQ(read_file(dir_.file("RIR10.DAT")), now) << why;
    }
}

TEST_F(Batch, ImportOfAnExportOrIntoAMissingFileSaysWhatToDo)
{
    // The export in the program's own format must succeed first; its output is the wrong input for
    // the import that follows.
    ASSERT_EQ(run_rir10(dir_, {"--export", "RIR10.DAT", "own.csv", "0", "1199"}).status, 0);
    run_result r = run_rir10(dir_, {"--import", "RIR10.DAT", "own.csv"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "rir10: own.csv holds no channel numbers: it looks like an export, which cannot be imported "
                     "as it stands; export with --format common to move channels\n");
    EXPECT_EQ(read_file(dir_.file("RIR10.DAT")), data_);

    dir_.put("header.csv", "CH,BANK,FREQ,MODE,STEP,SKIP,LABEL,\n");
    r = run_rir10(dir_, {"--import", "RIR10.DAT", "header.csv"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "rir10: header.csv names no channel: nothing was imported\n");
    EXPECT_EQ(read_file(dir_.file("RIR10.DAT")), data_);

    dir_.put("list.csv", "header\n1,A0,145.5,,,,NEW,\n");
    // The list itself is usable, so the missing data file is the reason for the refusal, and no
    // new file may be created in its place.
    r = run_rir10(dir_, {"--import", "E1.DAT", "list.csv"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "rir10: E1.DAT does not exist: read the receiver into it first (rir10 --read E1.DAT), or "
                     "import into an existing data file.\n");
    EXPECT_FALSE(dir_.exists("E1.DAT"));
}

// --import and --merge save DATAFILE again: a file that is not 25,656 bytes
// long (a list given first by mistake, an empty file) is refused and kept,
// not replaced by an image mostly of zeros.
TEST_F(Batch, CommandsThatSaveRefuseADataFileThatIsNone)
{
    // The header has 24 bytes and the row 14, line ends included, which gives the 38 bytes named
    // in the messages. Changing this text changes them too.
    const std::string list = "Location,Name,Frequency\n0,Tower,118.1\n";
    dir_.put("list.csv", list);
    dir_.put("EMPTY.DAT", "");
    const struct {
        std::vector<std::string> args;
        const char* file;
        std::string bytes;
        const char* err;
    } cases[] = {
        {{"--import", "list.csv", "RIR10.DAT"}, "list.csv", list,
         "rir10: list.csv is 38 bytes long, not 25,656: it is no data file; nothing was imported\n"},
        {{"--import", "EMPTY.DAT", "list.csv"}, "EMPTY.DAT", "",
         "rir10: EMPTY.DAT is 0 bytes long, not 25,656: it is no data file; nothing was imported\n"},
        {{"--merge", "list.csv", "RIR10.DAT", "B3"}, "list.csv", list,
         "rir10: list.csv is 38 bytes long, not 25,656: it is no data file; nothing was merged\n"},
    };
    for (const auto& c : cases) {
        const run_result r = run_rir10(dir_, c.args);
        EXPECT_EQ(r.status, 1) << c.err;
        EXPECT_EQ(r.out, "") << c.err;
        EXPECT_EQ(r.err, c.err);
        // The file given as DATAFILE must hold its old bytes, also when it was empty.
        EXPECT_TRUE(read_file(dir_.file(c.file)) == c.bytes) << c.err;
    }
}

// An output that is the run's own input would replace the image, the
// settings or the list being read: refused, naming both.
TEST_F(Batch, OutputNeverReplacesTheInput)
{
    // The configured report name is the data file in another letter case. This is what the
    // --report case without OUTFILE runs into.
    dir_.put("rir10.ini", "[TEXTOUT]\nrir10.DAT\n");
    ASSERT_EQ(mkfifo(dir_.file("pipe.csv").c_str(), 0600), 0);
    struct {
        std::vector<std::string> args;
        const char* err;
    } cases[] = {
        {{"--export", "RIR10.DAT", "rir10.dat"}, "rir10: can't write CSV file rir10.dat: it is the data file RIR10.DAT\n"},
        {{"--report", "rir10.dat"}, "rir10: can't write report file rir10.DAT: it is the data file rir10.dat\n"},
        {{"--report", "RIR10.DAT", "RIR10.INI"},
         "rir10: can't write report file RIR10.INI: it is the configuration file rir10.ini\n"},
        // A FIFO as the list to import would wait for ever.
        {{"--import", "RIR10.DAT", "pipe.csv"}, "rir10: can't read CSV file pipe.csv: it is a FIFO, not a file\n"},
    };
    for (const auto& c : cases) {
        const run_result r = run_rir10(dir_, c.args);
        EXPECT_EQ(r.status, 1) << c.err;
        EXPECT_EQ(r.err, c.err);
    }
    // All of the refused outputs and the refused import had RIR10.DAT as a possible victim, so one
    // check after the loop covers them.
    EXPECT_EQ(read_file(dir_.file("RIR10.DAT")), data_);
    EXPECT_EQ(dir_.listing(), "RIR10.DAT pipe.csv rir10.ini");
}

TEST_F(Batch, RefusalsSayWhyInOneLine)
{
    struct refusal {
        std::vector<std::string> args;
        const char* reason;
    };
    // The expected text is the whole error output, so each refusal is exactly one line. The
    // --write cases have wrong arguments and must end there, before any transfer to a receiver.
    const refusal cases[] = {
        {{"--frobnicate"}, "rir10: unknown option --frobnicate (rir10 --help lists the commands)\n"},
        {{"--report", "RIR10.DAT", "--export"}, "rir10: --report and --export cannot be combined\n"},
        {{"--report", "RIR10.DAT", "--verbose"}, "rir10: unknown option --verbose (rir10 --help lists the commands)\n"},
        {{"--report"}, "rir10: --report takes DATAFILE [OUTFILE]\n"},
        {{"--report", "a", "b", "c"}, "rir10: --report takes DATAFILE [OUTFILE]\n"},
        {{"--report", "NONE.DAT"}, "rir10: can't read data file NONE.DAT: No such file or directory\n"},
        {{"--report", "RIR10.DAT", "no/dir/out.txt"}, "rir10: can't write report file no/dir/out.txt: No such file or directory\n"},
        {{"--export", "RIR10.DAT", "x.csv", "0", "1", "2"},
         "rir10: --export takes DATAFILE FILE [FIRST LAST] [--format rir10|common|gqrx|sdrpp]\n"},
        {{"--export", "RIR10.DAT", "x.csv", "--format", "excel"}, "rir10: --format is rir10, common, gqrx or sdrpp\n"},
        {{"--export", "RIR10.DAT", "x.csv", "0", "1200"},
         "rir10: --export: channel 1200 is beyond C9:39 (by number, channels are 0000 to 1199); a range is a bank (B3), banks (B3-B5), channels by name (B3:00-B3:19) or by number (0120-0199)\n"},
        {{"--export", "RIR10.DAT", "x.csv", "-1", "5"}, "rir10: --export: \"-1\" is not a channel; a range is a bank (B3), banks (B3-B5), channels by name (B3:00-B3:19) or by number (0120-0199)\n"},
        {{"--export", "RIR10.DAT", "x.csv", "B5", "B3"}, "rir10: --export: the range B5 - B3 ends before it starts; a range is a bank (B3), banks (B3-B5), channels by name (B3:00-B3:19) or by number (0120-0199)\n"},
        {{"--export", "RIR10.DAT", "x.csv", "40", "0"}, "rir10: --export: the range 40 - 0 ends before it starts; a range is a bank (B3), banks (B3-B5), channels by name (B3:00-B3:19) or by number (0120-0199)\n"},
        {{"--import", "RIR10.DAT"}, "rir10: --import takes DATAFILE FILE [PLACE] [FILTERS] (rir10 --help tells them)\n"},
        {{"--import", "RIR10.DAT", "NONE.CSV"}, "rir10: can't read CSV file NONE.CSV: No such file or directory\n"},
        {{"--version", "x"}, "rir10: --version takes no arguments\n"},
        {{"--write"}, "rir10: --write takes DATAFILE [--fast [--since OLDFILE]] [--force]\n"},
        {{"--write", "RIR10.DAT", "OTHER.DAT"}, "rir10: --write takes DATAFILE [--fast [--since OLDFILE]] [--force]\n"},
        {{"--write", "RIR10.DAT", "--since", "OLD.DAT"},
         "rir10: --since works with --fast: a full write sends every record\n"},
    };
    for (const auto& c : cases) {
        const run_result r = run_rir10(dir_, c.args);
        EXPECT_EQ(r.status, 1) << c.reason;
        EXPECT_EQ(r.out, "") << c.reason;
        EXPECT_EQ(r.err, c.reason);
    }
    EXPECT_EQ(read_file(dir_.file("RIR10.DAT")), data_);
    // Neither x.csv nor a report file may be left by a command that was refused.
    EXPECT_EQ(dir_.listing(), "RIR10.DAT");
}

TEST_F(Batch, FailedSaveKeepsTheOldDataFile)
{
    dir_.put("list.csv", "header\n1,A0,145.5,,,,NEW,\n");
    // A file size limit makes the save fail even for root; the program then
    // must not die of SIGXFSZ but report and keep the old file.
    const std::string cmd = "cd " + quoted(dir_.path()) + " && trap '' XFSZ && ulimit -f 20 && exec " +
                            quoted(RIR10_BINARY_DIR "/rir10") + " --import RIR10.DAT list.csv 2>.stderr";
    // The limit counts blocks: 20 of them are 10,240 bytes at 512 each or 20,480 at 1024, both
    // below the 25,656 of an image. The ignored signal stays ignored across exec, so the write
    // fails with an error instead of ending the program.
    const int rc = std::system(cmd.c_str());
    EXPECT_TRUE(WIFEXITED(rc) && WEXITSTATUS(rc) == 1) << rc;
    EXPECT_EQ(read_file(dir_.file(".stderr")), "rir10: can't write data file RIR10.DAT: File too large\n");
    std::filesystem::remove(dir_.file(".stderr"));
    EXPECT_EQ(read_file(dir_.file("RIR10.DAT")), data_);
    // Besides the kept data file, no partly written temporary file may remain.
    EXPECT_EQ(dir_.listing(), "RIR10.DAT list.csv");
}

}  // namespace

TEST_F(Batch, DiffListsTheRecordsThatDifferAndBackupsListsNewestFirst)
{
    // The second file differs in two records. Channel 137 is A3:17, as 137 = 3 * 40 + 17. Whether
    // a field really differs depends on the random image, and the fixed seed keeps that the same
    // in every run.
    radio_image b = x10;
    insert_freq(b.channel[137].freq, 14551250);
    b.channel[137].flags |= FLAG_INUSE;
    b.vfo[0].mode = 3;
    dir_.put("B.DAT", std::string(reinterpret_cast<const char*>(&b), sizeof b));
    run_result r = run_rir10(dir_, {"--diff", "RIR10.DAT", "B.DAT"});
    EXPECT_EQ(r.status, 1);
    // There is one line for each record, however many of its fields differ, and the VFO comes
    // before the channel.
    ASSERT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 2) << r.out;
    EXPECT_EQ(r.out.substr(0, 12), "VFO A: mode ") << r.out;
    EXPECT_NE(r.out.find("\nchannel A3:17: frequency "), std::string::npos) << r.out;
    EXPECT_NE(r.out.find(", 145.5125 in B.DAT"), std::string::npos) << r.out;
    r = run_rir10(dir_, {"--diff", "RIR10.DAT", "RIR10.DAT"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "");
    r = run_rir10(dir_, {"--diff", "RIR10.DAT", "NONE.DAT"});
    // Status 1 means a difference as well as a failure; the file name in the error output tells
    // the failure apart.
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("NONE.DAT"), std::string::npos);

    r = run_rir10(dir_, {"--backups"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "No backups in backups.\n");
    std::filesystem::create_directory(dir_.file("backups"));
    // The date, time and kind are read back from the file name. The two names are two seconds
    // apart across midnight, so the order has to go by the date and not by the time alone.
    dir_.put("backups/RIR10-20261221-235959-read.DAT", data_);
    dir_.put("backups/RIR10-20261222-000001-write.DAT", "short");
    r = run_rir10(dir_, {"--backups"});
    EXPECT_EQ(r.status, 0);
    // Without a note it is not known to be complete.
    EXPECT_EQ(r.out.substr(0, r.out.find('\n')),
              "2026-12-22 00:00:01  written to the receiver  unknown     not a whole image   "
              "backups/RIR10-20261222-000001-write.DAT");
    EXPECT_NE(r.out.find("\n2026-12-21 23:59:59  read from the receiver   unknown     "), std::string::npos) << r.out;
}

namespace {

TEST_F(Batch, FindAndDuplicatesPrintTheReportsChannelLines)
{
    // A zeroed image leaves the four channels below as the only used ones, so no random channel
    // can match a query or count as a duplicate.
    std::memset(&x10, 0, sizeof x10);
    const struct {
        int chan;
        uint32_t freq;
        const char* label;
    } channels[] = {{3, 14550000, "TWO-M"}, {50, 14550000, "AGAIN"}, {60, 44600625, "PMR 1"}, {1199, 11810000, "TOWER"}};
    for (const auto& c : channels) {
        channel_rec& r = x10.channel[c.chan];
        insert_freq(r.freq, c.freq);
        r.mode = 2;
        r.step = 9;
        r.flags = FLAG_INUSE;
        // The label is copied without its closing zero; the bytes after it are zero already from
        // the clearing above.
        std::memcpy(r.label, c.label, std::strlen(c.label));
    }
    ASSERT_EQ(save_image(dir_.file("F.DAT").c_str()), 0);
    ASSERT_EQ(run_rir10(dir_, {"--report", "F.DAT", "F.OUT"}).status, 0);
    const std::string report = read_file(dir_.file("F.OUT"));
    // Builds the expected line of a channel from x10 and checks that the report written above has
    // it too. It needs x10 to be still the image saved in F.DAT.
    auto line = [&](int chan) {
        const std::string l = channel_report_line(chan) + "\n";
        EXPECT_NE(report.find(l), std::string::npos) << "the report has " << l;
        return l;
    };

    // The range 100-200 is in MHz and so also takes in TOWER at 118.1. The query pmr finds the
    // label PMR 1 in another letter case. No match and a reversed range both end with status 1.
    const struct {
        const char* query;
        int status;
        std::string out, err;
    } cases[] = {
        {"145.5", 0, line(3) + line(50), ""},
        {"100-200", 0, line(3) + line(50) + line(1199), ""},
        {"pmr", 0, line(60), ""},
        {"433", 1, "", "rir10: No channel matches 433.\n"},
        {"146-144", 1, "", "rir10: 146-144: the range starts above its end; give the lower frequency first.\n"},
    };
    for (const auto& c : cases) {
        const run_result r = run_rir10(dir_, {"--find", "F.DAT", c.query});
        EXPECT_EQ(r.status, c.status) << c.query;
        EXPECT_EQ(r.out, c.out) << c.query;
        EXPECT_EQ(r.err, c.err) << c.query;
    }

    run_result r = run_rir10(dir_, {"--duplicates", "F.DAT"});
    // Found duplicates give status 1 and none give 0, so a script can test for them without
    // reading the output.
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "145.5000 MHz in 2 channels:\n" + line(3) + line(50));
    // Channel 50 keeps its frequency but is no longer in use, which is enough for it not to count
    // as a duplicate.
    x10.channel[50].flags = 0;
    ASSERT_EQ(save_image(dir_.file("F.DAT").c_str()), 0);
    r = run_rir10(dir_, {"--duplicates", "F.DAT"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "");
    r = run_rir10(dir_, {"--duplicates", "NONE.DAT"});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("NONE.DAT"), std::string::npos);
}

}  // namespace

// A list beyond the size read names both sizes, from a file and from a
// pipe, and changes nothing.
TEST_F(Batch, ATooBigListIsToldWithItsSize)
{
    // A megabyte is 1024 * 1024 bytes here: 9540000 / 1048576 is about 9.1, the size the message
    // names.
    dir_.put("big.csv", std::string(9540000, ' '));
    run_result r = run_rir10(dir_, {"--import", "RIR10.DAT", "big.csv"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "rir10: can't read CSV file big.csv: it is 9.1 MB; files of at most 8 MB are read\n");
    // A pipe does not tell its size beforehand, so this message can only say more than 8 MB. The
    // errors of cat go to a file of their own, as it may complain when the program stops reading
    // early.
    const std::string cmd = "cd " + quoted(dir_.path()) + " && cat big.csv 2>.caterr | " +
                            quoted(RIR10_BINARY_DIR "/rir10") + " --import RIR10.DAT - 2>.stderr";
    // The status of a pipeline is that of its last command, here the program and not cat.
    EXPECT_EQ(WEXITSTATUS(std::system(cmd.c_str())), 1);
    EXPECT_EQ(read_file(dir_.file(".stderr")),
              "rir10: can't read CSV file -: it is more than 8 MB; files of at most 8 MB are read\n");
    EXPECT_EQ(read_file(dir_.file("RIR10.DAT")), data_);
}
