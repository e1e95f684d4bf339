/*
 * Runs parse_import_options on lists of words and checks either the options it fills in or the
 * status and message it gives back. Building a parsed object makes the call, so its status, err
 * and options can be read as soon as it exists. Accepted words must give status 0, and refused
 * ones status 1 with one line on stderr.
 */
#include "app/import_options.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// The words parsed, what came of them and what was told. The options
// point into the words: the struct stays where it was made.
struct parsed {
    std::vector<std::string> words;
    int status = -1;
    std::string err;
    import_options options;

    // The pointers in argv are taken from the member words, not from the argument w, because
    // options goes on using them after argv itself is gone.
    explicit parsed(std::vector<std::string> w) : words(std::move(w))
    {
        std::vector<char*> argv;
        for (std::string& word : words)
            argv.push_back(word.data());
        testing::internal::CaptureStderr();
        // A fixed day in place of the clock gives the same result on every run; its weekday, 2, is
        // looked for in filters.today.
        status = parse_import_options(int(argv.size()), argv.data(), utc_day{2, 25, 12}, options);
        err = testing::internal::GetCapturedStderr();
    }
    // The pointers in a copied options would still lead into the words of the object it was copied
    // from.
    parsed(const parsed&) = delete;
};

TEST(ImportOptions, EachOptionTakesItsValue)
{
    // LIST.CSV comes after --at and its value, so the second file name has to be found between
    // options.
    const parsed p({"A.DAT", "--at", "B3:07", "LIST.CSV", "--tag", "Air", "--on", "0830", "--days", "Mo",
                            "--language", "E", "--target", "NAm", "--band", "5.9-6.2", "--list", "Ham"});
    ASSERT_EQ(p.status, 0) << p.err;
    const import_options& o = p.options;
    EXPECT_STREQ(o.datafile, "A.DAT");
    EXPECT_STREQ(o.file, "LIST.CSV");
    EXPECT_TRUE(o.placed);
    EXPECT_EQ(o.where.how, place_how::at_channel);
    EXPECT_EQ(o.filters.tag, "Air");
    EXPECT_EQ(o.filters.list, "Ham");
    // The time is kept as minutes after midnight: 0830 gives 510.
    EXPECT_EQ(o.filters.on, 8 * 60 + 30);
    EXPECT_EQ(o.filters.weekday, 0);
    EXPECT_EQ(o.filters.today.weekday, 2);
    EXPECT_EQ(o.filters.language, "E");
    EXPECT_EQ(o.filters.target, "NAm");
    // The band edges are in steps of 10 Hz, so 5.9 MHz, or 5,900,000 Hz, becomes 590000.
    EXPECT_EQ(o.filters.band_low, 590000u);
    EXPECT_EQ(o.filters.band_high, 620000u);
    EXPECT_STREQ(o.bookmark_option, "--tag");
    EXPECT_STREQ(o.manager_option, "--list");
    EXPECT_STREQ(o.schedule_option, "--on");   // the first of its kind

    const parsed r({"A.DAT", "LIST.CSV", "--replace", "A0:00", "A0:05"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.options.where.how, place_how::replace_range);
    EXPECT_FALSE(r.options.append);
    const parsed a({"A.DAT", "-", "--append"});
    ASSERT_EQ(a.status, 0) << a.err;
    EXPECT_STREQ(a.options.file, "-");
    EXPECT_TRUE(a.options.append);
    EXPECT_FALSE(a.options.placed);
}

TEST(ImportOptions, EveryMistakeIsToldInOneLine)
{
    const std::string usage = "rir10: --import takes DATAFILE FILE [PLACE] [FILTERS] (rir10 --help tells them)\n";
    const struct {
        std::vector<std::string> words;
        std::string err;
    } cases[] = {
        {{"A.DAT"}, usage},
        {{"A.DAT", "B.CSV", "C.CSV"}, usage},
        {{"A.DAT", "B.CSV", "--new"}, usage},
        {{"A.DAT", "B.CSV", "--append", "--at", "A0:00"}, usage},
        {{"A.DAT", "B.CSV", "--at"},
         "rir10: --import --at: FIRST is needed; a channel is B3:07, 0127, or a bank (B3) for its first channel\n"},
        {{"A.DAT", "B.CSV", "--replace", "A0:00"},
         "rir10: --import --replace: FIRST and LAST are needed; "},
        {{"A.DAT", "B.CSV", "--tag"}, "rir10: --tag takes a NAME\n"},
        {{"A.DAT", "B.CSV", "--list", ""}, "rir10: --list takes a NAME\n"},
        {{"A.DAT", "B.CSV", "--on", "2400"}, "rir10: --on takes a time in UTC as HHMM, 0000 to 2359\n"},
        {{"A.DAT", "B.CSV", "--on"}, "rir10: --on takes a time in UTC as HHMM, 0000 to 2359\n"},
        {{"A.DAT", "B.CSV", "--days"}, "rir10: --days takes one weekday: Mo, Tu, We, Th, Fr, Sa or Su\n"},
        {{"A.DAT", "B.CSV", "--target", ""}, "rir10: --target takes a CODE as the schedule writes it\n"},
        {{"A.DAT", "B.CSV", "--language"}, "rir10: --language takes a CODE as the schedule writes it\n"},
        {{"A.DAT", "B.CSV", "--band", "6.2"}, "rir10: --band takes MHZ-MHZ, the lower edge first: 5.9-6.2\n"},
    };
    for (const auto& c : cases) {
        const parsed p(c.words);
        EXPECT_EQ(p.status, 1) << c.words.back();
        // Only as many characters as c.err holds are compared, so the --replace case can give just
        // the start of its message.
        EXPECT_EQ(p.err.substr(0, c.err.size()), c.err) << c.words.back();
        // The first newline must also be the last character, which rules out a second line. An
        // empty err would pass here, npos being equal to size() - 1, but not the check before.
        EXPECT_EQ(p.err.find('\n'), p.err.size() - 1) << c.words.back();
    }
}

}  // namespace
