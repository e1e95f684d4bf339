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
    const backup_note read_note{backup_kind::read, true, {}};
    const backup_note write_note{backup_kind::write, false, {}};
};

TEST_F(Backups, NamedBesideTheDataFileAndNeverReplacingOne)
{
    const std::string data = dir.file("sub/MY.DAT");
    const std::time_t t = at(2026, 12, 22, 9, 5, 7);
    std::string path;
    img.bannerdata[0] = '1';
    // The folder is made, parents and all.
    ASSERT_EQ(save_backup(data.c_str(), img, read_note, t, &path), 0);
    EXPECT_EQ(path, dir.file("sub/backups/RIR10-20261222-090507-read.DAT"));
    EXPECT_TRUE(read_file(path) == std::string(reinterpret_cast<char*>(&img), sizeof img));
    // The same second again, and a file in another letter case: suffixes.
    img.bannerdata[0] = '2';
    ASSERT_EQ(save_backup(data.c_str(), img, read_note, t, &path), 0);
    EXPECT_EQ(path, dir.file("sub/backups/RIR10-20261222-090507-read-2.DAT"));
    dir.put("sub/backups/rir10-20261222-090507-read-3.dat", "mine");
    ASSERT_EQ(save_backup(data.c_str(), img, read_note, t, &path), 0);
    EXPECT_EQ(path, dir.file("sub/backups/RIR10-20261222-090507-read-4.DAT"));
    EXPECT_EQ(read_file(dir.file("sub/backups/rir10-20261222-090507-read-3.dat")), "mine");
    EXPECT_EQ(read_file(dir.file("sub/backups/RIR10-20261222-090507-read.DAT"))[25492], '1');

    ASSERT_EQ(save_backup(data.c_str(), img, write_note, at(2026, 12, 22, 9, 6, 0), &path), 0);
    const std::vector<backup_file> list = list_backups(data.c_str());
    ASSERT_EQ(list.size(), 4u);   // the foreign name is not one of them
    EXPECT_EQ(list[0].kind, backup_kind::write);
    EXPECT_EQ(list[0].stamp, "2026-12-22 09:06:00");
    EXPECT_EQ(list[1].suffix, 4);
    EXPECT_EQ(list[3].path, dir.file("sub/backups/RIR10-20261222-090507-read.DAT"));
    // Each with its note beside it.
    EXPECT_TRUE(list[3].noted);
    EXPECT_TRUE(list[3].receiver_image());
    EXPECT_EQ(read_file(dir.file("sub/backups/RIR10-20261222-090507-read-2.txt")),
              "rir10 backup\nkind: read\ncomplete: yes\n");
    EXPECT_FALSE(list[0].receiver_image());   // a write not yet noted complete
}

// The note as it is written and read back, and what makes a backup the
// receiver's image: a read or write noted complete, with no failed record.
TEST_F(Backups, TheNoteSaysKindCompletenessAndTheFailedRecords)
{
    const struct {
        const char* what;
        backup_note note;
        const char* text;   // the note as written
        bool receiver_image;
    } cases[] = {
        {"complete read", {backup_kind::read, true, {}}, "rir10 backup\nkind: read\ncomplete: yes\n", true},
        {"lost receiver",
         {backup_kind::read, false, {{"channels", 137, "channel B3:17"}, {"PMS pass lists", 1999, "PMS pass p9 slot 99"}}},
         "rir10 backup\nkind: read\ncomplete: no\nfailed: channels 137: channel B3:17\n"
         "failed: PMS pass lists 1999: PMS pass p9 slot 99\n",
         false},
        {"write before its first packet", {backup_kind::write, false, {}}, "rir10 backup\nkind: write\ncomplete: no\n",
         false},
        {"write at its end", {backup_kind::write, true, {}}, "rir10 backup\nkind: write\ncomplete: yes\n", true},
        {"unsaved edits", {backup_kind::unsaved, false, {}}, "rir10 backup\nkind: unsaved\n", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string path;
        snprintf(backupdir, sizeof backupdir, "%s", dir.file(c.what).c_str());
        ASSERT_EQ(save_backup("RIR10.DAT", img, c.note, at(2027, 1, 2, 3, 4, 5), &path), 0);
        EXPECT_EQ(path, dir.file(c.what) + "/RIR10-20270102-030405-" + backup_kind_word(c.note.kind) + ".DAT");
        EXPECT_EQ(read_file(backup_note_path(path)), c.text);
        const std::vector<backup_file> list = list_backups("RIR10.DAT");
        ASSERT_EQ(list.size(), 1u);
        EXPECT_EQ(list[0].kind, c.note.kind);
        EXPECT_EQ(list[0].receiver_image(), c.receiver_image);
        ASSERT_EQ(list[0].note.failed.size(), c.note.failed.size());
        for (size_t i = 0; i < c.note.failed.size(); i++) {
            EXPECT_EQ(list[0].note.failed[i].section, c.note.failed[i].section);
            EXPECT_EQ(list[0].note.failed[i].record, c.note.failed[i].record);
            EXPECT_EQ(list[0].note.failed[i].name, c.note.failed[i].name);
        }
    }
    // A note that says complete but names a failed record, one of another
    // kind than the name, and none at all: never the receiver's image.
    backup_file b;
    dir.put("x/RIR10-20270102-030405-read.DAT", "");
    dir.put("x/RIR10-20270102-030405-read.txt", "rir10 backup\nkind: read\ncomplete: yes\nfailed: banner 0: banner\n");
    ASSERT_TRUE(backup_at(dir.file("x/RIR10-20270102-030405-read.DAT"), b));
    EXPECT_FALSE(b.receiver_image());
    dir.put("x/RIR10-20270102-030406-read.DAT", "");
    dir.put("x/RIR10-20270102-030406-read.txt", "rir10 backup\nkind: write\ncomplete: yes\n");
    ASSERT_TRUE(backup_at(dir.file("x/RIR10-20270102-030406-read.DAT"), b));
    EXPECT_FALSE(b.noted);
    dir.put("x/RIR10-20270102-030407-write.DAT", "");
    ASSERT_TRUE(backup_at(dir.file("x/RIR10-20270102-030407-write.DAT"), b));
    EXPECT_FALSE(b.noted);
    EXPECT_FALSE(backup_at(dir.file("x/RIR10.DAT"), b));
}

TEST_F(Backups, TheConfiguredFolderOrNone)
{
    std::string path;
    snprintf(backupdir, sizeof backupdir, "%s", dir.file("keep").c_str());
    ASSERT_EQ(save_backup("RIR10.DAT", img, write_note, at(2027, 1, 2, 3, 4, 5), &path), 0);
    EXPECT_EQ(path, dir.file("keep/RIR10-20270102-030405-write.DAT"));
    backups = 0;
    EXPECT_EQ(save_backup("RIR10.DAT", img, write_note, at(2027, 1, 2, 3, 4, 6), &path), 1);
    EXPECT_EQ(list_backups("RIR10.DAT").size(), 1u);
    // A folder that cannot be made: -1, and the path says where.
    backups = 1;
    dir.put("file", "x");
    snprintf(backupdir, sizeof backupdir, "%s", dir.file("file/below").c_str());
    errno = 0;
    EXPECT_EQ(save_backup("RIR10.DAT", img, read_note, at(2027, 1, 2, 3, 4, 7), &path), -1);
    EXPECT_NE(errno, 0);
    EXPECT_EQ(path, dir.file("file/below"));
}

}  // namespace
