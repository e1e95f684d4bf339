/*
 * Checks how lists made by other programs become channels of the receiver. tell_list_kind() picks
 * a format from the text, read_foreign_list() reads it under optional filters, and the result is a
 * foreign_list with channels, counts of rows not taken by reason, row problems and an error text.
 * Refusals return -1, with the cause either in problems or in error. The step comes from the
 * bandplan in the global image x10, so tests that compare steps call bandplan_image() first. The
 * later tests cover the helpers for times, days, dates and text encoding.
 */
#include "report/foreign_list.h"
#include "report/schedule_times.h"

#include "base/settings.h"
#include "image/codecs.h"
#include "image/radio_image.h"
#include "platform/cp1252.h"
#include "tests/support/list_image.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// An image with a bandplan of three bands: from 0 Hz 9 kHz steps, from
// 100 MHz 100 kHz, from 400 MHz 12.5 kHz; the other entries never match.
void bandplan_image()
{
    empty_list_image();
    const struct { uint32_t f; uint8_t step; } bands[] = {{0, 7}, {10000000, 15}, {40000000, 9}};
    for (int i = 0; i < 3; i++) {
        insert_freq(x10.bandplan[i].lowfreq, bands[i].f);
        x10.bandplan[i].step = bands[i].step;
    }
    rir10t = 0;
}

std::string label_of(const channel_rec& c)
{
    return std::string(c.label, LABEL_SIZE);
}

struct expected {
    uint32_t f;
    uint8_t mode, step;
    const char* label;
};

// The flags must equal FLAG_INUSE exactly, so an extra bit fails too. A failed ASSERT_EQ leaves
// just this helper, and the calling test goes on.
void expect_channels(const foreign_list& list, const std::vector<expected>& want)
{
    ASSERT_EQ(list.channels.size(), want.size());
    for (size_t i = 0; i < want.size(); i++) {
        const channel_rec& c = list.channels[i];
        EXPECT_EQ(get_long_freq(c.freq), want[i].f) << "channel " << i;
        EXPECT_EQ(c.mode, want[i].mode) << "channel " << i;
        EXPECT_EQ(c.step, want[i].step) << "channel " << i;
        EXPECT_EQ(c.flags, FLAG_INUSE) << "channel " << i;
        EXPECT_EQ(label_of(c), want[i].label) << "channel " << i;
    }
}

const char* const bookmarks =
    "# Tag name          ;  color\n"
    "Untagged            ; #c0c0c0\n"
    "Marine              ; #0080ff\n"
    "\n"
    "# Frequency ; Name                     ; Modulation          ;  Bandwidth; Tags\n"
    "      198000; Longwave 198             ; AM                  ;       9000; Untagged\n"
    "    94600000; Local FM                 ; WFM (stereo)        ;     160000; Untagged\n"
    "   162550000; Weather; coastal         ; Narrow FM           ;      12500; Marine,Untagged\n"
    "    14230000; SSTV                     ; USB                 ;       2800; Untagged\n"
    "     7030000; CW                       ; CW-L                ;        500; Marine\n"
    "   100000000; IQ                       ; Raw I/Q             ;     200000; Untagged\n"
    "  2400000000; WiFi                     ; AM                  ;       9000; Untagged\n"
    "   446006250; PMR Ü 1                  ; Narrow FM           ;      12500; Untagged\n";

// Zulu stands before Alpha and 40 m before 30 m, so a reader that sorted the names would give
// another order than the file's. Mode numbers here differ from the receiver's: 2 becomes 1, 6
// becomes 5, and 3 becomes 1 as well.
const char* const freq_manager = R"({
  "bookmarkDisplayMode": 1,
  "lists": {
    "General": {
      "showOnWaterfall": true,
      "bookmarks": {
        "Zulu": { "frequency": 198000.0, "bandwidth": 9000.0, "mode": 2 },
        "Alpha": { "frequency": 94600000.0, "bandwidth": 150000.0, "mode": 1 },
        "IQ": { "frequency": 100000000, "bandwidth": 150000, "mode": 7 }
      }
    },
    "Ham": {
      "bookmarks": {
        "40 m LSB": { "frequency": 7100000, "bandwidth": 2700, "mode": 6 },
        "30 m CW": { "frequency": 10110000, "bandwidth": 500, "mode": 5 },
        "DSB": { "frequency": 3500000, "bandwidth": 500, "mode": 3 },
        "FM": { "frequency": 145500000, "bandwidth": 12500, "mode": 0 }
      }
    }
  }
})";

// Names eleven columns, each followed by a colon and a number; the tests' rows have to supply all
// eleven fields.
const char* const schedule_header =
    "kHz:75;Time(UTC):93;Days:59;ITU:49;Station:201;Lng:49;Target:62;Remarks:135;P:35;Start:60;Stop:60;\r\n";

}  // namespace

TEST(ForeignList, KindIsToldFromTheContents)
{
    // The start of a text can be enough: the JSON cases break off after "lists" and are still
    // recognised. A byte order mark before the first line is passed over. A tag table without the
    // "# Frequency" line does not make a bookmark file, and an empty text counts as the program's
    // own CSV.
    const struct {
        std::string text;
        list_kind kind;
    } cases[] = {
        {bookmarks, list_kind::bookmarks},
        {"\xEF\xBB\xBF# Frequency ; Name ; Modulation ; Bandwidth; Tags\n1;a;AM;1;x\n", list_kind::bookmarks},
        {freq_manager, list_kind::freq_manager},
        {"  {\"lists\": ", list_kind::freq_manager},
        {"\r\n\n\t{\"lists\": ", list_kind::freq_manager},   // JSON may begin with blank lines
        {std::string(schedule_header) + "5950;0000-0100;;USA;R;E;NAm;;1;;\n", list_kind::schedule},
        {"Location,Name,Frequency,Mode\n0,A,145.5,FM\n", list_kind::common_csv},
        {"ch,x,freq,a,b,c,label,\n1,,145.5,,,,ABC,\n", list_kind::rir10_csv},
        {"", list_kind::rir10_csv},
        {"just some notes\nabout radio\n", list_kind::unknown},
        {"# Tag name ; color\nno table here\n", list_kind::unknown},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tell_list_kind(c.text), c.kind) << c.text;
    EXPECT_EQ(unknown_kind_text("X.TXT"),
              "can't tell what X.TXT holds: not a CSV channel list, bookmark file, frequency manager list or schedule");
}

TEST(ForeignList, BookmarksBecomeChannelsWithTheBandplansStep)
{
    bandplan_image();
    foreign_list list;
    ASSERT_EQ(read_foreign_list(bookmarks, list_kind::bookmarks, {}, list), 0) << list.error;
    // Hz are divided by ten: 162550000 becomes 16255000, which lies in the band from 100 MHz and
    // gets step 15. Labels are cut or padded with blanks to eight characters, and the UTF-8 letter
    // in the last name becomes the single byte 0x9a.
    expect_channels(list, {
                              {19800, 1, 7, "Longwave"},
                              {9460000, 3, 7, "Local FM"},
                              {16255000, 2, 15, "Weather;"},
                              {1423000, 4, 7, "SSTV    "},
                              {703000, 6, 7, "CW      "},
                              {44600625, 2, 9, "PMR \x9a 1 "},
                          });
    EXPECT_EQ(list.not_taken[NO_SUCH_MODE], 1);
    EXPECT_EQ(list.not_taken[OUT_OF_RANGE], 1);
    EXPECT_EQ(not_taken_text(list), "2 rows not taken: 1 outside 0.1-2000 MHz, 1 a mode the receiver lacks");

    // A bandplan that holds nothing gives the automatic step.
    for (bandplan_rec& b : x10.bandplan)
        std::memset(b.lowfreq, 0xFF, 4);
    ASSERT_EQ(read_foreign_list(bookmarks, list_kind::bookmarks, {}, list), 0);
    EXPECT_EQ(list.channels[0].step, 0);

    // With the DJ-X10T the cellular bands are left out too.
    rir10t = 1;
    const std::string cell = std::string(bookmarks) + "   870000000; Cell ; Narrow FM ; 12500; Untagged\n";
    ASSERT_EQ(read_foreign_list(cell, list_kind::bookmarks, {}, list), 0);
    EXPECT_EQ(list.not_taken[X10T_BAND], 1);
    // rir10t is global and outlives the test.
    rir10t = 0;
}

TEST(ForeignList, BookmarksOfOneTag)
{
    bandplan_image();
    list_filters f;
    f.tag = "Marine";
    foreign_list list;
    // The first match carries "Marine,Untagged", so one tag out of several is enough. A tag that
    // no row has is an error rather than an empty list.
    ASSERT_EQ(read_foreign_list(bookmarks, list_kind::bookmarks, f, list), 0);
    ASSERT_EQ(list.channels.size(), 2u);
    EXPECT_EQ(label_of(list.channels[0]), "Weather;");
    EXPECT_EQ(label_of(list.channels[1]), "CW      ");

    f.tag = "Air band";
    EXPECT_EQ(read_foreign_list(bookmarks, list_kind::bookmarks, f, list), -1);
    EXPECT_EQ(list.error, "no bookmark carries the tag Air band");
}

TEST(ForeignList, MalformedRowsAreAllListedAndNothingIsKept)
{
    bandplan_image();
    const std::string text = std::string(bookmarks) + "  abc; Bad ; AM ; 9000; Untagged\n" + "   5000; Short ; AM\n";
    foreign_list list;
    EXPECT_EQ(read_foreign_list(text, list_kind::bookmarks, {}, list), -1);
    ASSERT_EQ(list.problems.size(), 2u);
    EXPECT_EQ(problem_text(list.problems[0]), "line 14, Frequency \"abc\": no number of Hz where the frequency stands");
    EXPECT_EQ(list.problems[1].line, 15);

    // The first row is sound, and the result is still -1 because of the others. Four kinds of
    // fault follow: hour 25, a frequency that is no number, five fields of eleven, and day 32 in a
    // DDMM date.
    const std::string sched = std::string(schedule_header) + "5950;0000-0100;;USA;Ok;E;NAm;;1;;\n" +
                              "6000;2500-0100;;USA;Bad hour;E;NAm;;1;;\n" + "x;0000-0100;;USA;Bad;E;NAm;;1;;\n" +
                              "6010;0000-0100;;USA;Short\n" + "6020;0000-0100;;USA;Date;E;NAm;;1;3202;\n";
    EXPECT_EQ(read_foreign_list(sched, list_kind::schedule, {}, list), -1);
    ASSERT_EQ(list.problems.size(), 4u);
    EXPECT_EQ(problem_text(list.problems[0]), "line 3, Time(UTC) \"2500-0100\": not a time as HHMM-HHMM");
    EXPECT_EQ(problem_text(list.problems[1]), "line 4, kHz \"x\": no number of kHz where the frequency stands");
    EXPECT_EQ(problem_text(list.problems[2]), "line 5: too few fields: 5 of 11");
    EXPECT_EQ(problem_text(list.problems[3]), "line 6, Start \"3202\": not a date as DDMM");
}

TEST(ForeignList, BookmarksWithoutTheirTableOrWithShortRowsAreRefused)
{
    const char* const table = "# Frequency ; Name ; Modulation ; Bandwidth ; Tags\n";
    foreign_list list;
    for (const char* text : {"", "# Tag name ; color\nUntagged ; #c0c0c0\n"}) {
        list = {};
        EXPECT_EQ(read_bookmarks(text, {}, list), -1) << text;
        EXPECT_EQ(list.error, "no \"# Frequency\" line above the bookmarks") << text;
    }
    list = {};
    // The first row is complete; the second has three fields and a CR at its end. A bad row goes
    // into problems and leaves error empty, while an absent table, as above, sets error.
    EXPECT_EQ(read_bookmarks(std::string(table) + "7074000 ; FT8 ; USB ; 2800 ; Ham\n  7040000 ; WSPR ; USB \r\n", {},
                             list),
              -1);
    ASSERT_EQ(list.problems.size(), 1u);
    EXPECT_EQ(problem_text(list.problems[0]),
              "line 3: too few fields: Frequency, Name, Modulation, Bandwidth and Tags are five");
    EXPECT_EQ(list.problems[0].value, "7040000 ; WSPR ; USB");   // trimmed, its CR left out
    EXPECT_TRUE(list.error.empty());
}

TEST(ForeignList, ScheduleWithoutAHeaderIsRefusedWhole)
{
    // A header must name kHz, Time(UTC) and Station. The third text lacks the time column and the
    // fourth the frequency, and the row below the third does not help it. A byte order mark alone
    // counts as empty.
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"", "no schedule header"},
        {"\xEF\xBB\xBF", "no schedule header"},
        {"kHz:75;Days:59;Station:201;\n5950;Mo;USA\n", "a schedule header without kHz, Time(UTC) and Station"},
        {"Time(UTC):93;Station:201;\n", "a schedule header without kHz, Time(UTC) and Station"},
    };
    for (const auto& c : cases) {
        foreign_list list;
        EXPECT_EQ(read_schedule(c.text, {}, list), -1) << c.text;
        EXPECT_EQ(list.error, c.error) << c.text;
        EXPECT_TRUE(list.channels.empty()) << c.text;
    }
}

TEST(ForeignList, FrequencyManagerListsInFileOrder)
{
    bandplan_image();
    foreign_list list;
    // Of the seven bookmarks the one with mode 7 is dropped, and the lists follow each other in
    // file order.
    ASSERT_EQ(read_foreign_list(freq_manager, list_kind::freq_manager, {}, list), 0) << list.error;
    expect_channels(list, {
                              {19800, 1, 7, "Zulu    "},
                              {9460000, 3, 7, "Alpha   "},
                              {710000, 5, 7, "40 m LSB"},
                              {1011000, 6, 7, "30 m CW "},
                              {350000, 1, 7, "DSB     "},
                              {14550000, 2, 15, "FM      "},
                          });
    EXPECT_EQ(not_taken_text(list), "1 row not taken: a mode the receiver lacks");

    list_filters f;
    f.list = "Ham";
    ASSERT_EQ(read_foreign_list(freq_manager, list_kind::freq_manager, f, list), 0);
    EXPECT_EQ(list.channels.size(), 4u);
    f.list = "Air";
    EXPECT_EQ(read_foreign_list(freq_manager, list_kind::freq_manager, f, list), -1);
    EXPECT_EQ(list.error, "no list is named Air (the lists: General, Ham)");
}

TEST(ForeignList, BrokenJsonGivesTheLibrarysPositionAndMessage)
{
    foreign_list list;
    EXPECT_EQ(read_foreign_list("{\n  \"lists\": {,\n}", list_kind::freq_manager, {}, list), -1);
    EXPECT_EQ(list.error.rfind("broken JSON: parse error at line 2, column 13: ", 0), 0u) << list.error;

    EXPECT_EQ(read_foreign_list(R"({"lists": {"A": {"bookmarks": {"x": {"frequency": "7", "mode": 1}}}}})",
                                list_kind::freq_manager, {}, list),
              -1);
    ASSERT_EQ(list.problems.size(), 1u);
    // The quoted "7" is a JSON string, not a number. JSON problems are located by list and
    // bookmark name instead of by line.
    EXPECT_EQ(list_problem_text(list.problems[0]),
              "list A, bookmark \"x\", frequency \"7\": no number of Hz where the frequency stands");
    EXPECT_EQ(read_foreign_list(R"({"other": 1})", list_kind::freq_manager, {}, list), -1);
    EXPECT_EQ(list.error, "JSON without the frequency manager's \"lists\"");

    // A number too big for a double is refused by the library as it parses.
    foreign_list huge;
    EXPECT_EQ(read_foreign_list(R"({"lists": {"A": {"bookmarks": {"x": {"frequency": 1e400, "mode": 1}}}}})",
                                list_kind::freq_manager, {}, huge),
              -1);
    EXPECT_EQ(huge.error, "broken JSON: number overflow parsing '1e400'");
}

TEST(ScheduleTimes, DayFormsAsTheScheduleWritesThem)
{
    // Monday is bit 0 and Sunday bit 6. "1245" names days by digit from Monday as 1, so it sets 1
    // + 2 + 8 + 16 = 0x1B. "sa-mo" runs over the end of the week and gives 0x20 + 0x40 + 0x01 =
    // 0x61. Days that cannot be read make parse_days() return false, and the value is then not
    // compared.
    const struct {
        const char* text;
        bool known;
        uint8_t days;
    } cases[] = {
        {"", true, EVERY_DAY}, {"Mo-Fr", true, 0x1F}, {"Sa,Su", true, 0x60}, {"1245", true, 0x1B},
        {"Su", true, 0x40},    {"sa-mo", true, 0x61}, {"Mo,We-Fr", true, 0x1D}, {"irr", false, 0},
        {"Ram", false, 0},     {"8", false, 0},       {"Mo-", false, 0},
    };
    for (const auto& c : cases) {
        uint8_t days = 0;
        EXPECT_EQ(parse_days(c.text, days), c.known) << c.text;
        if (c.known) {
            EXPECT_EQ(days, c.days) << c.text;
        }
    }
}

TEST(ScheduleTimes, OnTheAirAcrossMidnight)
{
    // Weekday 0 is Monday. The part of a broadcast after midnight belongs to the day it began:
    // 0030 on Saturday (5) is still Friday's 2300-0100, while 0030 on Monday would be Sunday's,
    // which Mo-Fr excludes. The start minute counts as on the air and the end minute does not.
    const struct {
        const char* time;
        const char* days;
        int weekday;
        const char* at;
        bool on;
    } cases[] = {
        {"2300-0100", "Mo-Fr", 0, "2330", true},  {"2300-0100", "Mo-Fr", 1, "0030", true},
        {"2300-0100", "Mo-Fr", 0, "0030", false}, {"2300-0100", "Mo-Fr", 5, "0030", true},
        {"2300-0100", "Mo-Fr", 5, "2330", false}, {"2300-0100", "", 3, "0100", false},
        {"0000-2400", "Sa", 5, "2359", true},     {"0000-2400", "Sa", 6, "0000", false},
        {"1600-1700", "", 2, "1600", true},       {"1600-1700", "", 2, "1700", false},
    };
    for (const auto& c : cases) {
        air_time t;
        uint8_t days = 0;
        ASSERT_TRUE(parse_air_time(c.time, t)) << c.time;
        ASSERT_TRUE(parse_days(c.days, days));
        EXPECT_EQ(on_air(t, days, c.weekday, parse_hhmm(c.at)), c.on)
            << c.time << " " << c.days << " day " << c.weekday << " at " << c.at;
    }
    // 2400 is accepted as an end time but not as a start. The others fail for minute 60, a
    // three-digit time, a blank instead of the dash, and an end after 2400.
    for (const char* bad : {"2400-0100", "0060-0100", "000-0100", "0000 0100", "0000-2401"}) {
        air_time t;
        EXPECT_FALSE(parse_air_time(bad, t)) << bad;
    }
    // Dates are DDMM and have to be compared by month first: 0106 is 1 June, inside 5 January to
    // 30 October, although 106 is less than 501. In the last case the season runs over the new
    // year, from 25 October to 29 March, and 2 January lies inside it.
    EXPECT_TRUE(in_dates(parse_ddmm("0106"), parse_ddmm("0501"), parse_ddmm("3010")));
    EXPECT_FALSE(in_dates(parse_ddmm("3110"), parse_ddmm("0501"), parse_ddmm("3010")));
    EXPECT_TRUE(in_dates(parse_ddmm("0201"), parse_ddmm("2510"), parse_ddmm("2903")));
}

TEST(ForeignList, ScheduleFilteredForAnHourAndADay)
{
    bandplan_image();
    // The literal is split after \xe1 because a hex escape takes in all hex digits that follow,
    // and the d of "dio" is one. Two of the eight rows share 5950 kHz, so seven channels come out,
    // the earlier row keeping its place.
    const std::string text = std::string(schedule_header) +
                             "5950;0000-0100;;USA;Radio Example International;E;NAm;;1;;\r\n"
                             "5950;2300-0100;Mo-Fr;USA;Second on 5950;S;CAm;;1;;\r\n"
                             "6005;1600-1700;;D;Kurzwelle Beispiel;G;Eu;;1;;\r\n"
                             "7365;0800-1000;Sa,Su;USA;Example Gospel Radio;E;NAm;;1;;\r\n"
                             "9630;0000-2400;;ALG;Radio Exemple Mondiale;F;NAf;;1;0501;3010\r\n"
                             "9700;0000-2400;irr;ALG;Irregular;F;NAf;;1;;\r\n"
                             "4885;2200-2300;;B;R\xe1" "dio Exemplo do Par\xe1;P;B;;1;;\r\n"
                             "17895.5;2030-2100;Sa;HOL;Stichting Voorbeeld Test;D;WEu;;1;;\r\n";
    foreign_list list;
    ASSERT_EQ(read_foreign_list(text, list_kind::schedule, {}, list), 0) << list.error;
    ASSERT_EQ(list.channels.size(), 7u);
    EXPECT_EQ(list.not_taken[SAME_FREQUENCY], 1);
    EXPECT_EQ(label_of(list.channels[0]), "Radio Ex");
    EXPECT_EQ(label_of(list.channels[5]), "R\xa0" "dio Ex");   // Windows-1252 a acute, CP437 0xA0
    EXPECT_EQ(get_long_freq(list.channels[6].freq), 1789550u);
    EXPECT_EQ(list.channels[6].mode, 1);

    // Tuesday 00:30 UTC, 1 June: the Monday evening broadcast still runs.
    list_filters f;
    // The first row runs daily and is on the air; the second counts as well, through Monday, but
    // repeats 5950 kHz. "irr" is no known day form, so that row is kept and counted in
    // unknown_days instead of being dropped.
    f.on = parse_hhmm("0030");
    f.today = {1, 1, 6};
    ASSERT_EQ(read_foreign_list(text, list_kind::schedule, f, list), 0) << list.error;
    ASSERT_EQ(list.channels.size(), 3u);
    EXPECT_EQ(label_of(list.channels[0]), "Radio Ex");
    EXPECT_EQ(label_of(list.channels[1]), "Radio Ex");   // 9630, inside its dates
    EXPECT_EQ(label_of(list.channels[2]), "Irregula");
    EXPECT_EQ(list.unknown_days, 1);
    // Banks have 40 channels, so indexes 40 to 42 are A1:00 to A1:02.
    EXPECT_EQ(list_summary(list, 40, 42),
              "3 channels, A1:00 - A1:02; 1 row not taken: the same frequency as an earlier row; "
              "1 row kept with days not understood");

    // 1 November: 9630 has stopped for the season.
    f.today = {1, 1, 11};
    ASSERT_EQ(read_foreign_list(text, list_kind::schedule, f, list), 0);
    EXPECT_EQ(list.channels.size(), 2u);

    const std::string two = std::string(schedule_header) + "5950;0000-0100;;USA;A;E;NAm;;1;;\n" +
                            "6005;1600-1700;;D;B;G;Eu;;1;;\n";
    f.on = parse_hhmm("0300");
    // today still says weekday 1, and the message names Monday, so a weekday set in the filter
    // goes before today's.
    f.weekday = 0;
    EXPECT_EQ(read_foreign_list(two, list_kind::schedule, f, list), -1);
    EXPECT_EQ(list.error, "no row is on the air at 0300 on Monday");
    f.language = "E";
    EXPECT_EQ(read_foreign_list(two, list_kind::schedule, f, list), -1);
    EXPECT_EQ(list.error, "no row is on the air at 0300 on Monday, in language E");
}

TEST(ForeignList, ScheduleLanguageTargetAndBand)
{
    bandplan_image();
    const std::string text = std::string(schedule_header) + "5950;0000-0100;;USA;English;E;NAm;;1;;\n" +
                             "6005;1600-1700;;D;German;G;Eu;;1;;\n" + "7365;0800-1000;;USA;Both;E,G;Eu;;1;;\n";
    // The third row has "E,G" and counts for both languages, and "g" matches without regard to
    // case. Language and target must both fit when both are given. Band limits are in units of 10
    // Hz and both included, so 600500 to 600500 still finds 6005 kHz; 0 and 0 set no limit.
    const struct {
        const char* language;
        const char* target;
        uint32_t low, high;
        size_t count;
    } cases[] = {
        {"E", "", 0, 0, 2}, {"g", "", 0, 0, 2}, {"", "Eu", 0, 0, 2}, {"E", "Eu", 0, 0, 1},
        {"", "", 590000, 610000, 2}, {"", "", 600500, 600500, 1},
    };
    for (const auto& c : cases) {
        list_filters f;
        f.language = c.language;
        f.target = c.target;
        f.band_low = c.low;
        f.band_high = c.high;
        foreign_list list;
        ASSERT_EQ(read_foreign_list(text, list_kind::schedule, f, list), 0) << c.language << c.target;
        EXPECT_EQ(list.channels.size(), c.count) << c.language << "/" << c.target << "/" << c.low;
    }
}

TEST(ForeignList, SummaryAndLimits)
{
    foreign_list list;
    list.channels.resize(212);
    list.not_taken[OUT_OF_RANGE] = 37;
    // Index 400 is the first channel of bank B0, ten banks of 40 after A0. 611 is 211 further on,
    // which is five banks and 11 channels: B5:11.
    EXPECT_EQ(list_summary(list, 400, 611), "212 channels, B0:00 - B5:11; 37 rows not taken: outside 0.1-2000 MHz");

    std::string big = schedule_header;
    for (int i = 0; i < LIST_ROWS_MAX; i++)
        big += "5950;0000-0100;;USA;R;E;NAm;;1;;\n";
    // The limit is the first count refused, one above the 99,999 the message allows. The empty
    // problems list shows that no single row is blamed.
    EXPECT_EQ(read_foreign_list(big, list_kind::schedule, {}, list), -1);
    EXPECT_EQ(list.error, "100,000 rows; lists of at most 99,999 rows are read");
    EXPECT_TRUE(list.problems.empty());

    // Every row outside what the receiver holds: nothing to import.
    const std::string far = std::string(schedule_header) + "50;0000-0100;;USA;R;E;NAm;;1;;\n";
    EXPECT_EQ(read_foreign_list(far, list_kind::schedule, {}, list), -1);
    EXPECT_EQ(list.error, "nothing to import: 1 row not taken: outside 0.1-2000 MHz");
}

TEST(Cp1252, IntoUtf8)
{
    // Byte 0x80 is the euro sign in Windows-1252 and 0x93 and 0x94 are curly quotes, which take
    // three bytes each in UTF-8.
    EXPECT_EQ(cp1252_to_utf8("Par\xe1 \x80 \x93x\x94"), "Par\xc3\xa1 \xe2\x82\xac \xe2\x80\x9cx\xe2\x80\x9d");
    EXPECT_TRUE(is_utf8("Par\xc3\xa1"));
    EXPECT_FALSE(is_utf8("Par\xe1"));
    // The refused sequences are an overlong form of zero, a surrogate (U+D800) and a two-byte
    // character cut off after its first byte.
    EXPECT_FALSE(is_utf8("\xc0\x80"));
    EXPECT_FALSE(is_utf8("\xed\xa0\x80"));
    EXPECT_FALSE(is_utf8("x\xc3"));
}
