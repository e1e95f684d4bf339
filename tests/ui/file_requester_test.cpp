/*
 * Drives file_requester() with keys queued on a test console, then checks the rows it drew, its
 * return value and the name it leaves in infspc. Every fixture test fills a fresh current
 * directory and queues its keys, up to the closing Enter or Esc, before the call, since nothing
 * can be pressed while it runs. Enter on a file returns 0 and stores its name; Esc, or an empty
 * list, returns -1 and leaves infspc alone. The last test needs no screen and checks the unpacking
 * of a packed date and time.
 */
#include "base/settings.h"
#include "ui/file_requester.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <set>
#include <vector>

#include "tests/support/temp_dir.h"
#include "tests/winlib/screen_fixture.h"
#include "winlib/wdefs.h"

namespace {

namespace fs = std::filesystem;

// Runs in a fresh temporary directory that becomes the current one.
class file_requester_test : public window_screen_test {
protected:
    temp_dir dir;
    // Declared after dir, so it is destroyed first: the process leaves the folder before dir
    // removes it.
    in_directory cwd{dir.path()};

    void SetUp() override
    {
        window_screen_test::SetUp();
        open_window(WIN_MAIN25);
        // A known name to start from, so that a test can see whether a cancelled call left it
        // unchanged.
        std::snprintf(infspc, FSPC_SIZE, "%s", "RIR10.DAT");
    }

    // Makes an empty file whose modification time is the given local time; mon counts from 1.
    static void touch(const std::string& name, int year = 2020, int mon = 1, int day = 2,
                      int hour = 3, int min = 4)
    {
        FILE* f = std::fopen(name.c_str(), "w");
        ASSERT_NE(f, nullptr);
        std::fclose(f);
        struct tm tm {};
        tm.tm_year = year - 1900;
        tm.tm_mon = mon - 1;
        tm.tm_mday = day;
        tm.tm_hour = hour;
        tm.tm_min = min;
        // Lets mktime work out daylight saving for that date; a fixed 0 could shift a summer time
        // such as 07/04/1985 00:00 by an hour.
        tm.tm_isdst = -1;
        fs::last_write_time(name, fs::file_time_type::clock::from_sys(
                                      std::chrono::system_clock::from_time_t(std::mktime(&tm))));
    }

    // The names shown on the window rows, without their padding.
    std::vector<std::string> shown(int rows)
    {
        std::vector<std::string> names;
        for (int r = 0; r < rows; r++) {
            // The name field is 13 cells wide from column 12, and the first file is on row 3.
            // Names are right-aligned, so only leading blanks need to go; a row of blanks becomes
            // an empty string.
            std::string s = con.text_at(12, 3 + r, 13);
            s.erase(0, s.find_first_not_of(' '));
            names.push_back(s);
        }
        return names;
    }

    // Names in the order the directory gives them: the list keeps it.
    std::vector<std::string> directory_order()
    {
        // Takes every entry without a filter, so it matches the list only in tests whose folder
        // holds nothing but files the requester shows.
        std::vector<std::string> names;
        for (auto& e : fs::directory_iterator("."))
            names.push_back(e.path().filename().string());
        return names;
    }
};

TEST_F(file_requester_test, lists_ordinary_dat_files_of_any_case_with_date_and_time)
{
    touch("RIR10.DAT", 1999, 3, 15, 9, 5);
    touch("lower.dat");
    touch("Mixed.Dat");
    // None of these may be listed: another extension, a name without a dot, a hidden file, and a
    // directory despite its .DAT name.
    touch("notes.txt");
    touch("DAT");
    touch(".hidden.dat");
    fs::create_directory("FOLDER.DAT");
    con.push_key("Esc");
    EXPECT_EQ(file_requester(), -1);
    // The window is gone; read what it showed from the last present.
    std::set<std::string> names;
    for (int r = 0; r < 20; r++) {
        std::string s = con.text_at(12, 3 + r, 13);
        s.erase(0, s.find_first_not_of(' '));
        if (!s.empty())
            names.insert(s);
    }
    // Compared as a set because the order in which a directory gives its entries is not fixed.
    EXPECT_EQ(names, (std::set<std::string>{"RIR10.DAT", "lower.dat", "Mixed.Dat"}));
    int row = 0;
    // Finds the row that holds the file, which may be any of the three; without a match row ends
    // at 3 and the assertion stops the test.
    while (row < 3 && con.text_at(12, 3 + row, 13) != "    RIR10.DAT")
        row++;
    ASSERT_LT(row, 3);
    EXPECT_EQ(con.text_at(11, 3 + row, 33), "     RIR10.DAT  03/15/1999  09:05");
    EXPECT_STREQ(infspc, "RIR10.DAT");
}

TEST_F(file_requester_test, row_format)
{
    // The name field holds 13 characters: shorter names are padded on the left, and a longer one
    // keeps its first 12 followed by a tilde.
    struct {
        const char* name;
        int year, mon, day, hour, min;
        const char* row;
    } cases[] = {
        {"RIR10TST.DAT", 2001, 12, 1, 23, 59, "  RIR10TST.DAT  12/01/2001  23:59"},
        {"A.DAT", 1985, 7, 4, 0, 0, "         A.DAT  07/04/1985  00:00"},
        {"a-rather-long-name.dat", 2020, 1, 2, 3, 4, " a-rather-lon~  01/02/2020  03:04"},
    };
    for (auto& c : cases) {
        touch(c.name, c.year, c.mon, c.day, c.hour, c.min);
        con.push_key("Esc");
        file_requester();
        EXPECT_EQ(con.text_at(11, 3, 33), std::string(c.row).substr(0, 33)) << c.name;
        // Leaves the folder empty, so the next case's file is again on the first row.
        fs::remove(c.name);
    }
}

TEST_F(file_requester_test, scrolling_through_25_files)
{
    // 25 files in 20 rows leave 5 to scroll, so the offset runs from 0 to 5.
    for (int i = 0; i < 25; i++) {
        char name[16];
        std::snprintf(name, sizeof name, "F%02d.DAT", i);
        touch(name);
    }
    const std::vector<std::string> order = directory_order();
    auto window = [&](int offset) {
        return std::vector<std::string>(order.begin() + offset, order.begin() + offset + 20);
    };
    // offset is the first file shown and y the highlighted row, so the choice is order[offset +
    // y]. End goes to row 19 without scrolling, and each Down from there scrolls by one until
    // offset 5 stops it. PageDn is held to the same limit and keeps the highlight on its row.
    struct {
        std::vector<const char*> keys;
        int offset;
        int y;
    } cases[] = {
        {{}, 0, 0},
        {{"End"}, 0, 19},
        {{"End", "Down"}, 1, 19},
        {{"End", "Down", "Down", "Down", "Down", "Down", "Down", "Down"}, 5, 19},
        {{"PageDn"}, 5, 0},
        {{"PageDn", "PageUp"}, 0, 0},
        {{"PageDn", "Up"}, 4, 0},
        {{"Down", "Down", "Up"}, 0, 1},
        {{"Down", "Home"}, 0, 0},
    };
    // infspc still holds the previous case's choice, yet each call is expected to start at offset
    // 0, row 0.
    for (auto& c : cases) {
        for (const char* k : c.keys)
            con.push_key(k);
        con.push_key("Enter");
        EXPECT_EQ(file_requester(), 0);
        EXPECT_EQ(shown(20), window(c.offset)) << c.keys.size();
        EXPECT_EQ(std::string(infspc), order[size_t(c.offset + c.y)]) << c.keys.size();
        // The highlight covers the name field of row y only, in colour 2.
        for (int r = 0; r < 20; r++) {
            // Columns 12 and 24 are the ends of the name field, and 25 is the first cell past it.
            EXPECT_EQ(con.attr_at(12, 3 + r), r == c.y ? 12 : 113) << r;
            EXPECT_EQ(con.attr_at(24, 3 + r), r == c.y ? 12 : 113) << r;
            EXPECT_EQ(con.attr_at(25, 3 + r), 113) << r;
        }
    }
}

TEST_F(file_requester_test, few_files_page_keys_change_nothing)
{
    touch("A.DAT");
    touch("B.DAT");
    touch("C.DAT");
    const std::vector<std::string> order = directory_order();
    // Three files fit in the window, so paging has nowhere to go; End stops at the last file, not
    // at the last row.
    con.push_key("PageDn");
    con.push_key("PageUp");
    con.push_key("End");
    con.push_key("Enter");
    EXPECT_EQ(file_requester(), 0);
    EXPECT_EQ(shown(3), order);
    EXPECT_EQ(std::string(infspc), order[2]);
}

TEST_F(file_requester_test, nothing_to_choose)
{
    // With no files, Enter has nothing to pick and the result is the same as for Esc.
    con.push_key("Down");
    con.push_key("Enter");
    EXPECT_EQ(file_requester(), -1);
    EXPECT_STREQ(infspc, "RIR10.DAT");
}

TEST_F(file_requester_test, at_most_80_files)
{
    for (int i = 0; i < 85; i++) {
        char name[16];
        std::snprintf(name, sizeof name, "N%02d.DAT", i);
        touch(name);
    }
    const std::vector<std::string> order = directory_order();
    // With 80 files kept, the last window starts at 60 and End adds 19, giving order[79]. If all
    // 85 were kept, the same keys would reach order[84].
    con.push_key("PageDn");
    con.push_key("PageDn");
    con.push_key("PageDn");
    con.push_key("PageDn");
    con.push_key("End");
    con.push_key("Enter");
    EXPECT_EQ(file_requester(), 0);
    EXPECT_EQ(std::string(infspc), order[79]);
}

TEST(insert_day_time, splits_the_directory_encoding)
{
    int day, month, year, min, hour;
    // The year is counted from 1980, so 19 means 1999. The time word's low five bits, 7 here, hold
    // seconds in steps of two, for which there is no output.
    insert_day_time(uint16_t((19 << 9) | (3 << 5) | 15), uint16_t((9 << 11) | (5 << 5) | 7), &day,
                    &month, &year, &min, &hour);
    EXPECT_EQ(day, 15);
    EXPECT_EQ(month, 3);
    EXPECT_EQ(year, 1999);
    EXPECT_EQ(min, 5);
    EXPECT_EQ(hour, 9);
}

}  // namespace
