/*
 * Checks the HTML channel list as text: the escaping, the tables it holds and the file written
 * from it. Each test fills the global x10 image, takes the page from html_page as a string and
 * searches it for exact pieces of markup. empty_list_image has to come first, since x10 outlives a
 * test and channels left by an earlier one would add banks and rows to the counts.
 */
#include "report/html_list.h"

#include "image/codecs.h"
#include "image/radio_image.h"
#include "tests/support/list_image.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

size_t count(const std::string& text, const std::string& what)
{
    size_t n = 0;
    // The search goes on one character after a match, so overlapping matches would count as well;
    // the texts counted here cannot overlap themselves.
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        n++;
    return n;
}

}  // namespace

TEST(HtmlList, EveryTextIsEscaped)
{
    EXPECT_EQ(html_escaped("a<b>&\"c\"'d'"), "a&lt;b&gt;&amp;&quot;c&quot;&#39;d&#39;");
    empty_list_image();
    set_list_channel(0, 14550000, 2, "<script>");
    set_list_channel(1, 14560000, 2, "A&B \"x\"");
    const std::string page = html_page("<b>&.DAT", "2026-12-25 <now>");
    EXPECT_EQ(page.find("<script"), std::string::npos);
    EXPECT_NE(page.find("&lt;script&gt;"), std::string::npos);
    EXPECT_NE(page.find("A&amp;B &quot;x&quot;"), std::string::npos);
    EXPECT_NE(page.find("<title>DJ-X10 channels: &lt;b&gt;&amp;.DAT</title>"), std::string::npos);
    EXPECT_NE(page.find("2026-12-25 &lt;now&gt;"), std::string::npos);
}

TEST(HtmlList, SelfContainedWithATablePerBankInUse)
{
    empty_list_image();
    set_list_channel(0, 19800, 1, "LW 198  ");
    set_list_channel(39, 14550000, 2, "CALL    ");
    // Channel 445 is 11 * 40 + 5: banks A0 to A9 are 0 to 9 and B0 is 10, so this is B1:05. Its
    // 446.00625 MHz, held in units of 10 Hz, prints rounded as 446.0063.
    set_list_channel(445, 44600625, 2, "PMR 1   ");
    x10.channel[446].flags = 0;   // a channel not in use is left out
    std::memcpy(x10.channel[446].label, "UNUSED  ", 8);
    insert_freq(x10.bandplan[0].lowfreq, 0);
    x10.bandplan[0].mode = 1;
    insert_freq(x10.pms[3].lowfreq, 11800000);
    insert_freq(x10.pms[3].highfreq, 13700000);
    std::memcpy(x10.pms[3].label, "AIR     ", 8);
    const std::string page = html_page("RIR10.DAT", "2026-12-25 20:14");
    for (const char* banned : {"<script", "<link", "<img", "src=", "url(", "http:", "https:", "@import"})
        EXPECT_EQ(page.find(banned), std::string::npos) << banned;
    EXPECT_EQ(count(page, "<section class=\"bank\">"), 2u);
    EXPECT_NE(page.find("<h2>Bank A0</h2>"), std::string::npos);
    EXPECT_NE(page.find("<h2>Bank B1</h2>"), std::string::npos);
    EXPECT_NE(page.find("<td class=\"mono\">A0:39</td><td class=\"num\">145.5000</td>"), std::string::npos);
    EXPECT_NE(page.find("<td class=\"mono\">B1:05</td><td class=\"num\">446.0063</td>"), std::string::npos);
    EXPECT_EQ(page.find("UNUSED"), std::string::npos);
    EXPECT_NE(page.find("<td class=\"mono\">P3</td><td class=\"num\">118.0000</td><td class=\"num\">137.0000</td>"),
              std::string::npos);
    EXPECT_NE(page.find("<td class=\"mono\">000</td><td class=\"num\">0.0000</td>"), std::string::npos);
    // Channel cells start with a bank letter and PMS cells with P, so a mono cell starting with 0
    // is a bandplan number.
    EXPECT_EQ(count(page, "<td class=\"mono\">0"), 1u);   // one bandplan entry: the others never match
    EXPECT_EQ(count(page, "stroke-width=\"2\""), 3u);     // a mark per channel in use
    EXPECT_NE(page.find("<meta name=\"viewport\""), std::string::npos);
    EXPECT_NE(page.find("break-before: page"), std::string::npos);
}

TEST(HtmlList, WrittenWholeAndSmallForAFullTable)
{
    empty_list_image();
    // 30 banks of 40 channels, all with one label: a count of 1200 labels then shows that no
    // channel is lost or printed twice.
    for (int chan = 0; chan < NUM_CHANNELS; chan++)
        set_list_channel(chan, 10000 + uint32_t(chan) * 16000, uint8_t(1 + chan % 6), "ABCDEFGH");
    temp_dir dir;
    ASSERT_EQ(write_html_file(dir.file("RIR10.html").c_str(), "RIR10.DAT", "2026-12-25 20:14"), 0);
    const std::string page = read_file(dir.file("RIR10.html"));
    EXPECT_EQ(page, html_page("RIR10.DAT", "2026-12-25 20:14"));
    EXPECT_LT(page.size(), 1000000u);
    EXPECT_EQ(count(page, "<section class=\"bank\">"), 30u);
    EXPECT_EQ(count(page, "ABCDEFGH"), 1200u);
}
