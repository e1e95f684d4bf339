// The printed channel list as a real browser shows it: headless Chromium
// renders the page to PDF (on Letter, and on A4 by the page's own size)
// and to a phone-sized screenshot, with the fonts the page names; the PDF
// has the pages expected of the fixture, and its text every channel.
#include "report/html_list.h"

#include "image/codecs.h"
#include "image/radio_image.h"
#include "tests/support/browser.h"
#include "tests/support/list_image.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>

namespace {

// A full bank A0, five channels in B2, one in C9, three bandplan bands and
// one PMS range.
void fixture()
{
    empty_list_image();
    const uint32_t edges[3] = {0, 8800000, 11800000};
    for (int i = 0; i < 3; i++) {
        insert_freq(x10.bandplan[i].lowfreq, edges[i]);
        x10.bandplan[i].mode = uint8_t(1 + i);
    }
    for (int i = 0; i < 40; i++) {
        char label[9];
        std::snprintf(label, sizeof label, "CH%02d    ", i);
        set_list_channel(i, 14500000 + uint32_t(i) * 1250, 2, label);
    }
    for (int i = 0; i < 5; i++) {
        char label[9];
        std::snprintf(label, sizeof label, "AIR%d    ", i);
        set_list_channel(80 + i, 11800000 + uint32_t(i) * 250000, 1, label);
    }
    set_list_channel(1199, 1423000, 4, "SSTV    ");
    insert_freq(x10.pms[0].lowfreq, 11800000);
    insert_freq(x10.pms[0].highfreq, 13700000);
}

}  // namespace

TEST(HtmlBrowser, PrintsEveryChannelOnTheExpectedPages)
{
    if (const std::string missing = browser_missing(); !missing.empty())
        GTEST_SKIP() << missing;
    fixture();
    temp_dir dir;
    ASSERT_EQ(write_html_file(dir.file("RIR10.html").c_str(), "RIR10.DAT", "2026-12-25 20:14"), 0);
    // The same page for A4.
    std::string a4 = read_file(dir.file("RIR10.html"));
    a4.replace(a4.find("@page {"), 7, "@page { size: A4;");
    dir.put("A4.html", a4);

    // Title and chart, then a page per bank (A0, B2, C9), then the PMS
    // ranges and the bandplan; A4 is tall enough for bank A0 below the chart.
    const struct {
        const char* page;
        const char* size;
        int pages;
    } papers[] = {{"RIR10.html", "612 x 792 pts (letter)", 5}, {"A4.html", "pts (A4)", 4}};
    for (const auto& paper : papers) {
        const char* page = paper.page;
        const std::string pdf = dir.file(std::string(page) + ".pdf");
        ASSERT_EQ(std::system(browser(dir, "--no-pdf-header-footer --print-to-pdf='" + pdf + "'", page).c_str()), 0)
            << page;
        EXPECT_EQ(pdf_pages(pdf), paper.pages) << page;
        EXPECT_NE(output_of("pdfinfo '" + pdf + "'").find(paper.size), std::string::npos) << page;
        const std::string text = output_of("pdftotext -layout '" + pdf + "' - 2>/dev/null");
        EXPECT_NE(text.find("DJ-X10 channels: RIR10.DAT"), std::string::npos) << page;
        EXPECT_EQ(channel_not_in(text), "") << page;
    }
    // On a phone's width: a picture, the page as the phone shows it.
    ASSERT_EQ(std::system(browser(dir, "--window-size=390,844 --screenshot='" + dir.file("phone.png") + "'",
                                  "RIR10.html")
                              .c_str()),
              0);
    EXPECT_EQ(read_file(dir.file("phone.png")).substr(0, 8), "\x89PNG\r\n\x1a\n");
}
