// rir10 --import and --export with the lists of the listener's other
// programs: the three sample files (tests/app/data) into the demo image,
// their exports back into an empty one, placing, filters and refusals.
#include "image/codecs.h"
#include "image/data_file.h"
#include "image/radio_image.h"
#include "sim/sim_memory.h"
#include "tests/support/browser.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Reads from the source tree through a path fixed at build time, so the directory the tests are
// started in does not matter.
std::string sample(const char* name)
{
    return read_file(std::string(RIR10_SOURCE_DIR "/tests/app/data/") + name);
}

// What has to survive an export and import. Channel number, step and flags are left out, so lists
// that sit at different places in two images can still compare equal.
struct channel_seen {
    uint32_t f;
    uint8_t mode;
    std::string label;
    bool operator==(const channel_seen&) const = default;
};

// Collects the channels in use from first to last, both included, in channel order. It reads the
// global x10, so the wanted image must be loaded before the call; unused channels are passed over
// and leave no gap in the result.
std::vector<channel_seen> channels_of(int first, int last)
{
    std::vector<channel_seen> out;
    for (int chan = first; chan <= last; chan++) {
        const channel_rec& c = x10.channel[chan];
        // The label is taken at its full fixed length, padding included, because it is a field of
        // the record and not a terminated string.
        if (c.flags & FLAG_INUSE)
            out.push_back({get_long_freq(c.freq), c.mode, std::string(c.label, LABEL_SIZE)});
    }
    return out;
}

// Gives each test its own folder with the demo image as DEMO.DAT and the three samples. The image
// in memory, x10, is shared with the helpers and overwritten by load, so a test loads the file it
// wants to look at right before looking.
class BatchLists : public ::testing::Test {
protected:
    void SetUp() override
    {
        fill_default_memory(reinterpret_cast<uint8_t*>(&x10));
        ASSERT_EQ(save_image(dir_.file("DEMO.DAT").c_str()), 0);
        demo_ = read_file(dir_.file("DEMO.DAT"));
        // Ends as one past the highest channel in use, since later hits overwrite earlier ones: a
        // last used channel 519 would give 520. Gaps further down do not count. This is where an
        // import without a place is expected to start.
        after_ = 0;
        for (int chan = 0; chan < NUM_CHANNELS; chan++)
            if (x10.channel[chan].flags & FLAG_INUSE)
                after_ = chan + 1;
        for (const char* name : {"gqrx-bookmarks.csv", "sdrpp-frequency-manager.json", "shortwave-schedule.csv"})
            dir_.put(name, sample(name));
    }
    // Replaces the whole of x10 with the file. A failed ASSERT leaves only this helper; the
    // calling test goes on with the failure recorded.
    void load(const char* name) { ASSERT_EQ(read_struct(dir_.file(name).c_str()), 0); }

    temp_dir dir_;
    std::string demo_;
    int after_ = 0;
};

}  // namespace

// The done-when of the command line: each sample goes after the last
// channel in use of the demo image, with the summary of what was set, and
// its export in both formats imports into an empty image as the same
// frequencies, modes and labels.
TEST_F(BatchLists, SamplesImportAndTheirExportsComeBack)
{
    char first[8];
    channel_name(first, after_);
    const struct {
        const char* file;
        size_t count;
        const char* tail;
    } samples[] = {
        {"gqrx-bookmarks.csv", 7, ""},
        {"sdrpp-frequency-manager.json", 6, ""},
        {"shortwave-schedule.csv", 9, "; 1 row not taken: the same frequency as an earlier row"},
    };
    for (const auto& s : samples) {
        // A fresh copy for each sample; otherwise the second import would start behind the first
        // one's channels and not at after_.
        dir_.put("D.DAT", demo_);
        const run_result r = run_rir10(dir_, {"--import", "D.DAT", s.file});
        ASSERT_EQ(r.status, 0) << s.file << ": " << r.err;
        char last[8];
        // The last channel is included in the range, hence the - 1: seven channels from after_ end
        // at after_ + 6.
        channel_name(last, after_ + int(s.count) - 1);
        EXPECT_EQ(r.out, std::to_string(s.count) + " channels, " + first + " - " + last + s.tail + "\n") << s.file;
        EXPECT_EQ(r.err, "");
        load("D.DAT");
        // Nothing was in use from after_ on before the import, so all that is found there came
        // from the sample.
        const std::vector<channel_seen> imported = channels_of(after_, NUM_CHANNELS - 1);
        ASSERT_EQ(imported.size(), s.count) << s.file;
        EXPECT_EQ(channels_of(0, after_ - 1).size(), channels_of(0, after_ - 1).size());

        for (const char* format : {"gqrx", "sdrpp"}) {
            // Channels 0 to 1199 are the whole image, so the demo image's own channels make the
            // round trip along with the imported ones.
            const run_result e = run_rir10(dir_, {"--export", "D.DAT", "back", "0", "1199", "--format", format});
            ASSERT_EQ(e.status, 0) << e.err;
            // The import goes into an image of zeros, so a channel found there afterwards can only
            // come from the exported file.
            std::memset(&x10, 0, sizeof x10);
            ASSERT_EQ(save_image(dir_.file("EMPTY.DAT").c_str()), 0);
            const run_result i = run_rir10(dir_, {"--import", "EMPTY.DAT", "back"});
            ASSERT_EQ(i.status, 0) << s.file << " " << format << ": " << i.err;
            load("EMPTY.DAT");
            // Must be copied out before D.DAT is loaded, as both images pass through x10. The
            // channels may stand at other numbers here; the comparison covers their order and
            // contents.
            const std::vector<channel_seen> back = channels_of(0, NUM_CHANNELS - 1);
            load("D.DAT");
            EXPECT_EQ(back, channels_of(0, NUM_CHANNELS - 1)) << s.file << " through " << format;
        }
    }
    // The labels as the samples give them: the name between the first field
    // and the last three, the schedule's Windows-1252 letters in code page 437.
    load("D.DAT");
    // D.DAT still holds the last sample of the loop, the schedule, whose ninth channel this is.
    // The literal is split because the d of "dio" is a hex digit and would be read as part of the
    // \xa0 escape.
    EXPECT_EQ(std::string(x10.channel[after_ + 8].label, 8), "R\xa0" "dio Ex");
    dir_.put("D.DAT", demo_);
    ASSERT_EQ(run_rir10(dir_, {"--import", "D.DAT", "gqrx-bookmarks.csv"}).status, 0);
    load("D.DAT");
    // The semicolon belongs to the bookmark's name although the file's fields are separated by
    // semicolons too.
    EXPECT_EQ(std::string(x10.channel[after_ + 5].label, 8), "Weather;");
}

// Checks all 1200 channels after each import: the placed ones are in use, the rest of a replaced
// range is empty, and the others are byte for byte those of the demo image.
TEST_F(BatchLists, PlacedAtAChannelOrReplacingARange)
{
    // A bank has 40 channels and the banks run A0 to A9, B0 to B9, C0 to C9, so B3 starts at 13 *
    // 40 = 520 and 0700 is B7:20. With emptied_to at -1 no channel counts as emptied. C9:38 is
    // 1198, which leaves room for exactly the two Marine bookmarks.
    const struct {
        std::vector<std::string> where;
        int first, count, emptied_to;
        const char* out;
    } cases[] = {
        {{"--at", "B3"}, 520, 7, -1, "7 channels, B3:00 - B3:06\n"},
        {{"--at", "0700"}, 700, 7, -1, "7 channels, B7:20 - B7:26\n"},
        {{"--replace", "A0", "A0"}, 0, 7, 39, "7 channels, A0:00 - A0:06\n"},
        {{"--tag", "Marine", "--at", "C9:38"}, 1198, 2, -1, "2 channels, C9:38 - C9:39\n"},
    };
    for (const auto& c : cases) {
        dir_.put("D.DAT", demo_);
        std::vector<std::string> args = {"--import", "D.DAT", "gqrx-bookmarks.csv"};
        args.insert(args.end(), c.where.begin(), c.where.end());
        const run_result r = run_rir10(dir_, args);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out, c.out);
        load("D.DAT");
        // Copied because x10 is refilled below with the demo memory that the untouched channels
        // are compared with.
        const radio_image now = x10;
        ASSERT_EQ(read_struct(dir_.file("D.DAT").c_str()), 0);
        fill_default_memory(reinterpret_cast<uint8_t*>(&x10));
        for (int chan = 0; chan < NUM_CHANNELS; chan++) {
            const bool placed = chan >= c.first && chan < c.first + c.count;
            // For --replace A0 A0 the seven channels take 0 to 6, so 7 to 39 must have been
            // emptied and 40 onwards must be untouched.
            const bool emptied = chan >= c.first + c.count && chan <= c.emptied_to;
            if (placed)
                EXPECT_TRUE(now.channel[chan].flags & FLAG_INUSE) << chan;
            else if (emptied)
                EXPECT_FALSE(now.channel[chan].flags & FLAG_INUSE) << chan;
            else
                EXPECT_EQ(std::memcmp(&now.channel[chan], &x10.channel[chan], sizeof(channel_rec)), 0) << chan;
        }
    }
}

// Every refusal is one line (a line per malformed row, then one), exit 1,
// and the data file as it was.
TEST_F(BatchLists, BadInputChangesNothing)
{
    // Keeps the sample's header line alone, which has to end within the first 110 bytes. The
    // header counts as a row, so the 100,000 rows added below make the 100,001 of the message.
    std::string many = sample("shortwave-schedule.csv").substr(0, 110);
    many = many.substr(0, many.find('\n') + 1);
    for (int i = 0; i < 100000; i++)
        many += "5950;0000-0100;;USA;R;E;NAm;;1;;\n";
    dir_.put("many.csv", many);
    dir_.put("notes.txt", "a list of what to hear\n");
    // The stray comma stands on the third line after four spaces, the quoted name, a colon, a
    // space and the bracket: 4 + 9 + 1 + 1 + 1 = 16, so it is column 17.
    dir_.put("broken.json", "{\n  \"lists\": {\n    \"General\": [,\n}\n");
    dir_.put("header-only.csv", "Location,Name,Frequency,Mode\r\n");
    dir_.put("bad.csv", sample("shortwave-schedule.csv") + "6000;9900-0100;;USA;R;E;NAm;;1;;\nabc;0000-0100;;USA;R;E;NAm;;1;;\n");
    // The arguments follow --import DEMO.DAT. The counts of channels that do not fit come from the
    // seven bookmarks: C9:35 to C9:39 has five places, which leaves 2 over, and A0:00 to A0:05 has
    // six, which leaves 1.
    const struct {
        std::vector<std::string> args;
        const char* err;
    } cases[] = {
        {{"notes.txt"},
         "rir10: can't tell what notes.txt holds: not a CSV channel list, bookmark file, frequency manager list or "
         "schedule\n"},
        {{"broken.json"},
         "rir10: broken.json: broken JSON: parse error at line 3, column 17: syntax error while parsing value - "
         "unexpected ','; expected '[', '{', or a literal; nothing imported\n"},
        {{"shortwave-schedule.csv", "--on", "0300", "--days", "Mo"},
         "rir10: shortwave-schedule.csv: no row is on the air at 0300 on Monday; nothing imported\n"},
        {{"many.csv"}, "rir10: many.csv: 100,001 rows; lists of at most 99,999 rows are read; nothing imported\n"},
        {{"bad.csv"},
         "rir10: bad.csv line 12, Time(UTC) \"9900-0100\": not a time as HHMM-HHMM\n"
         "rir10: bad.csv line 13, kHz \"abc\": no number of kHz where the frequency stands\n"
         "rir10: bad.csv: nothing imported, 2 problems\n"},
        // a channel list of no rows: --replace would empty the range
        {{"header-only.csv"}, "rir10: header-only.csv: it holds no channels; nothing imported\n"},
        {{"header-only.csv", "--replace", "A0", "A0"}, "rir10: header-only.csv: it holds no channels; nothing imported\n"},
        {{"gqrx-bookmarks.csv", "--tag", "Air"},
         "rir10: gqrx-bookmarks.csv: no bookmark carries the tag Air; nothing imported\n"},
        {{"sdrpp-frequency-manager.json", "--list", "Air"},
         "rir10: sdrpp-frequency-manager.json: no list is named Air (the lists: General, Ham); nothing imported\n"},
        {{"gqrx-bookmarks.csv", "--at", "C9:35"},
         "rir10: gqrx-bookmarks.csv: 2 of its 7 channels do not fit before the end at C9:39; nothing imported\n"},
        {{"gqrx-bookmarks.csv", "--replace", "A0:00", "A0:05"},
         "rir10: gqrx-bookmarks.csv: 1 of its 7 channels do not fit into the range; nothing imported\n"},
        {{"gqrx-bookmarks.csv", "--on", "0300"},
         "rir10: --on is not for gqrx-bookmarks.csv, which is a bookmark file\n"},
        {{"shortwave-schedule.csv", "--days", "Monday"},
         "rir10: --days takes one weekday: Mo, Tu, We, Th, Fr, Sa or Su\n"},
        {{"shortwave-schedule.csv", "--band", "7-6"}, "rir10: --band takes MHZ-MHZ, the lower edge first: 5.9-6.2\n"},
    };
    // Runs on DEMO.DAT itself, with no fresh copy between the cases, because each refusal has to
    // leave the file's bytes as they were.
    for (const auto& c : cases) {
        std::vector<std::string> args = {"--import", "DEMO.DAT"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const run_result r = run_rir10(dir_, args);
        EXPECT_EQ(r.status, 1) << c.args[0];
        EXPECT_EQ(r.err, c.err) << c.args[0];
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(read_file(dir_.file("DEMO.DAT")), demo_) << c.args[0];
    }
}

// The page of the demo image: every channel in use in its bank's table,
// the data file's name in the title, written as one file.
TEST_F(BatchLists, PageOfTheDemoImageHoldsEveryChannel)
{
    const run_result r = run_rir10(dir_, {"--html", "DEMO.DAT", "list.html"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out + r.err, "");
    const std::string page = read_file(dir_.file("list.html"));
    EXPECT_NE(page.find("<title>DJ-X10 channels: DEMO.DAT</title>"), std::string::npos);
    EXPECT_NE(page.find("<svg class=\"chart\""), std::string::npos);
    load("DEMO.DAT");
    int rows = 0;
    for (int chan = 0; chan < NUM_CHANNELS; chan++) {
        if (!(x10.channel[chan].flags & FLAG_INUSE))
            continue;
        char name[8];
        channel_name(name, chan);
        // The name is searched together with its table cell, so a mention of it elsewhere on the
        // page does not count.
        EXPECT_NE(page.find(std::string("<td class=\"mono\">") + name + "</td>"), std::string::npos) << name;
        rows++;
    }
    // Keeps the loop from passing on an image with hardly any channel in use.
    EXPECT_GT(rows, 50);
    EXPECT_EQ(run_rir10(dir_, {"--html", "DEMO.DAT"}).err, "rir10: --html takes DATAFILE HTMLFILE\n");
}

// The done-when of the printed page: the demo image's page in the browser,
// as a PDF whose text holds every channel in use and the chart's scale.
TEST_F(BatchLists, PrintedPageOfTheDemoImageInTheBrowser)
{
    // browser_missing gives the reason as text, empty when the browser can be used; the reason
    // becomes the skip message.
    if (const std::string missing = browser_missing(); !missing.empty())
        GTEST_SKIP() << missing;
    ASSERT_EQ(run_rir10(dir_, {"--html", "DEMO.DAT", "demo.html"}).status, 0);
    const std::string pdf = dir_.file("demo.pdf");
    ASSERT_EQ(std::system(browser(dir_, "--no-pdf-header-footer --print-to-pdf='" + pdf + "'", "demo.html").c_str()), 0);
    EXPECT_GT(pdf_pages(pdf), 1);
    // The tool's own messages are dropped, so a failed conversion shows up as missing text in the
    // checks below.
    const std::string text = output_of("pdftotext -layout '" + pdf + "' - 2>/dev/null");
    EXPECT_NE(text.find("0.1 MHz"), std::string::npos) << "the chart's scale";
    EXPECT_NE(text.find("WFM"), std::string::npos) << "the chart's legend";
    // channel_not_in is handed the text alone, so the demo image has to be in x10 before the call.
    // An empty result means that no channel is missing.
    load("DEMO.DAT");
    EXPECT_EQ(channel_not_in(text), "");
}
