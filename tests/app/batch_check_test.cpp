// rir10 --check DATAFILE: each problem planted in an image that has none,
// the line it prints, and all of them at once in one fixture file.
#include "image/codecs.h"
#include "image/data_file.h"
#include "image/radio_image.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// No problem anywhere: an empty PMR list, every bandplan entry unused but
// the first, the priority channel A0:00 in use at 145.5 MHz on its 12.5 kHz
// grid, the PMS ranges and pass slots all zero.
void clean_image()
{
    std::memset(&x10, 0, sizeof x10);
    std::memset(x10.pmrdata, 0xFF, sizeof x10.pmrdata);
    x10.pmrdata[0] = pmr_entry{{0, 0}};
    for (bandplan_rec& b : x10.bandplan)
        insert_freq(b.lowfreq, 0xFFFFFFFF);
    insert_freq(x10.bandplan[0].lowfreq, 10000);
    channel_rec& c = x10.channel[0];
    insert_freq(c.freq, 14550000);
    c.step = 9;
    c.flags = FLAG_INUSE;
}

// List position p (1..100) naming bank code and place.
void list_at(int p, uint8_t code, uint8_t place)
{
    x10.pmrdata[NUM_PMR + 1 - p] = pmr_entry{{code, place}};
}

const struct {
    void (*plant)();
    const char* lines;
} problems[] = {
    {[] { insert_freq(x10.pms[3].lowfreq, 15000000), insert_freq(x10.pms[3].highfreq, 14000000); },
     "P3 low edge: 150.0000, above the high edge 140.0000\n"},
    {[] {
         insert_freq(x10.pms[12].lowfreq, 11800000), insert_freq(x10.pms[12].highfreq, 13700000);
         insert_freq(x10.pmspass[12 * PASS_PER_BANK + 7].freq, 30000000);
         insert_freq(x10.pmspass[12 * PASS_PER_BANK + 8].freq, 12000000);    // inside
     },
     "p2 pass slot 07: 300.0000, outside the range 118.0000 - 137.0000\n"},
    {[] { insert_freq(x10.bandplan[1].lowfreq, 10800000), insert_freq(x10.bandplan[2].lowfreq, 8800000); },
     "bandplan entry 002: 88.0000, not above entry 001 (108.0000)\n"},
    // An unused entry between two equal edges is passed over.
    {[] { insert_freq(x10.bandplan[4].lowfreq, 10800000), insert_freq(x10.bandplan[6].lowfreq, 10800000); },
     "bandplan entry 006: 108.0000, not above entry 004 (108.0000)\n"},
    {[] { list_at(1, 0x00, 0), list_at(2, 0x00, 0); }, "PMR position 02: A0-00, also at position 01\n"},
    {[] { list_at(3, 0x13, 17); }, "PMR position 03: B3-17, names an empty channel\n"},
    {[] { list_at(1, 0x2A, 5); }, "PMR position 01: 2A 05, names no channel\n"},
    {[] { x10.prio.priobank = 0x13, x10.prio.priochan = 17; }, "priority channel: B3:17, is empty\n"},
    {[] { x10.prio.priobank = 0x13, x10.prio.priochan = 40; }, "priority channel: 13 28, names no channel\n"},
    {[] { insert_freq(x10.channel[0].freq, 14550300); },
     "channel A0:00: 145.5030, off the 12.5 KHz grid of its step\n"},
};

TEST(BatchCheck, EachPlantedProblemIsOneLineAndExitStatusOne)
{
    temp_dir dir;
    clean_image();
    ASSERT_EQ(save_image(dir.file("F.DAT").c_str()), 0);
    run_result r = run_rir10(dir, {"--check", "F.DAT"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "");
    for (const auto& p : problems) {
        clean_image();
        p.plant();
        ASSERT_EQ(save_image(dir.file("F.DAT").c_str()), 0);
        r = run_rir10(dir, {"--check", "F.DAT"});
        EXPECT_EQ(r.status, 1) << p.lines;
        EXPECT_EQ(r.out, p.lines);
    }
}

TEST(BatchCheck, AFixtureWithEveryProblemListsThemAllInTheImagesOrder)
{
    temp_dir dir;
    clean_image();
    std::string want;
    // The sections' order in the image: PMR list, priority, channels, PMS, bandplan.
    for (int i : {4, 5, 7, 9, 0, 1, 2})
        problems[i].plant(), want += problems[i].lines;
    ASSERT_EQ(save_image(dir.file("F.DAT").c_str()), 0);
    const run_result r = run_rir10(dir, {"--check", "F.DAT"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, want);
    EXPECT_EQ(run_rir10(dir, {"--check"}).status, 1);
    EXPECT_EQ(run_rir10(dir, {"--check", "NONE.DAT"}).status, 1);
}

}  // namespace
