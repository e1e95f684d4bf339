// Backups: named by time and kind, beside the data file or in the folder
// chosen, never replacing a file.
#include "image/backups.h"

#include "base/settings.h"
#include "image/radio_image.h"
#include "tests/support/temp_dir.h"

#include <cerrno>
#include <ctime>
#include <gtest/gtest.h>

namespace {

std::time_t at(int year, int mon, int day, int h, int m, int s)
{
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = mon - 1;
    tm.tm_mday = day;
    tm.tm_hour = h;
    tm.tm_min = m;
    tm.tm_sec = s;
    tm.tm_isdst = -1;
    return std::mktime(&tm);
}

class Backups : public ::testing::Test {
protected:
    void SetUp() override { set_default_settings(); }
    temp_dir dir;
    radio_image img{};
};

TEST_F(Backups, NamedBesideTheDataFileAndNeverReplacingOne)
{
    const std::string data = dir.file("sub/MY.DAT");
    const std::time_t t = at(2026, 12, 22, 9, 5, 7);
    std::string path;
    img.bannerdata[0] = '1';
    // The folder is made, parents and all.
    ASSERT_EQ(save_backup(data.c_str(), img, "read", t, &path), 0);
    EXPECT_EQ(path, dir.file("sub/backups/RIR10-20261222-090507-read.DAT"));
    EXPECT_TRUE(read_file(path) == std::string(reinterpret_cast<char*>(&img), sizeof img));
    // The same second again, and a file in another letter case: suffixes.
    img.bannerdata[0] = '2';
    ASSERT_EQ(save_backup(data.c_str(), img, "read", t, &path), 0);
    EXPECT_EQ(path, dir.file("sub/backups/RIR10-20261222-090507-read-2.DAT"));
    dir.put("sub/backups/rir10-20261222-090507-read-3.dat", "mine");
    ASSERT_EQ(save_backup(data.c_str(), img, "read", t, &path), 0);
    EXPECT_EQ(path, dir.file("sub/backups/RIR10-20261222-090507-read-4.DAT"));
    EXPECT_EQ(read_file(dir.file("sub/backups/rir10-20261222-090507-read-3.dat")), "mine");
    EXPECT_EQ(read_file(dir.file("sub/backups/RIR10-20261222-090507-read.DAT"))[25492], '1');

    ASSERT_EQ(save_backup(data.c_str(), img, "write", at(2026, 12, 22, 9, 6, 0), &path), 0);
    const std::vector<backup_file> list = list_backups(data.c_str());
    ASSERT_EQ(list.size(), 4u);   // the foreign name is not one of them
    EXPECT_EQ(list[0].kind, "write");
    EXPECT_EQ(list[0].stamp, "2026-12-22 09:06:00");
    EXPECT_EQ(list[1].suffix, 4);
    EXPECT_EQ(list[3].path, dir.file("sub/backups/RIR10-20261222-090507-read.DAT"));
}

TEST_F(Backups, TheConfiguredFolderOrNone)
{
    std::string path;
    snprintf(backupdir, sizeof backupdir, "%s", dir.file("keep").c_str());
    ASSERT_EQ(save_backup("RIR10.DAT", img, "write", at(2027, 1, 2, 3, 4, 5), &path), 0);
    EXPECT_EQ(path, dir.file("keep/RIR10-20270102-030405-write.DAT"));
    backups = 0;
    EXPECT_EQ(save_backup("RIR10.DAT", img, "write", at(2027, 1, 2, 3, 4, 6), &path), 1);
    EXPECT_EQ(list_backups("RIR10.DAT").size(), 1u);
    // A folder that cannot be made: -1, and the path says where.
    backups = 1;
    dir.put("file", "x");
    snprintf(backupdir, sizeof backupdir, "%s", dir.file("file/below").c_str());
    errno = 0;
    EXPECT_EQ(save_backup("RIR10.DAT", img, "read", at(2027, 1, 2, 3, 4, 7), &path), -1);
    EXPECT_NE(errno, 0);
    EXPECT_EQ(path, dir.file("file/below"));
}

}  // namespace
