/*
 * Checks that a file is replaced wholly or not at all, both through the one-call writers and
 * through a stream that is opened, written and then committed. Each test works in its own temp_dir
 * and compares the contents and the directory listing afterwards. The listing matters as much as
 * the contents, since a temporary file left behind would show up there as an extra name.
 */
#include "base/atomic_file.h"
#include "base/file_errors.h"

#include "tests/support/file_size_limit.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <sys/stat.h>

namespace {

TEST(AtomicFile, WritesWholeFileAndLeavesNoTemporary)
{
    temp_dir dir;
    // The old text is longer than the new, so a write over it in place would leave its tail behind
    // and be noticed.
    dir.put("out.txt", "old contents that are longer than the new");
    const std::string name = dir.file("out.txt");
    ASSERT_EQ(write_file_atomic(name.c_str(), "new", 3), 0);
    EXPECT_EQ(read_file(name), "new");
    EXPECT_EQ(dir.listing(), "out.txt");
}

TEST(AtomicFile, ExistingFileKeepsItsCaseAndMode)
{
    temp_dir dir;
    dir.put("Report.Out", "old");
    chmod(dir.file("Report.Out").c_str(), 0640);
    // The name asked for differs from the one on disk only in case; a listing of Report.Out alone
    // proves that no second file was made.
    ASSERT_EQ(write_file_atomic(dir.file("REPORT.OUT").c_str(), "new", 3), 0);
    EXPECT_EQ(dir.listing(), "Report.Out");
    EXPECT_EQ(read_file(dir.file("Report.Out")), "new");
    struct stat st;
    ASSERT_EQ(stat(dir.file("Report.Out").c_str(), &st), 0);
    // The mask drops the file type bits from st_mode and leaves the permissions to compare.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST(AtomicFile, SymbolicLinkStaysAndItsTargetIsReplaced)
{
    temp_dir dir;
    dir.put("real.dat", "old");
    std::filesystem::create_symlink("real.dat", dir.file("link.dat"));
    // Renaming a new file over link.dat itself would turn the link into a plain file and leave
    // real.dat old.
    ASSERT_EQ(write_file_atomic(dir.file("link.dat").c_str(), "new", 3), 0);
    EXPECT_TRUE(std::filesystem::is_symlink(dir.file("link.dat")));
    EXPECT_EQ(read_file(dir.file("real.dat")), "new");
}

// A new file never replaces anything: not a file in another letter case,
// not a dangling link, not one another run makes while this one writes.
TEST(AtomicFile, NewFileNeverReplacesWhatHasItsName)
{
    temp_dir dir;
    dir.put("taken.dat", "theirs");
    std::filesystem::create_symlink("nowhere.dat", dir.file("link.dat"));
    for (const char* name : {"TAKEN.DAT", "link.dat"}) {
        // Cleared first, so that an EEXIST left from the round before cannot satisfy the check.
        errno = 0;
        EXPECT_EQ(write_new_file_atomic(dir.file(name).c_str(), "mine", 4), -1) << name;
        EXPECT_EQ(errno, EEXIST) << name;
    }
    EXPECT_EQ(read_file(dir.file("taken.dat")), "theirs");
    EXPECT_EQ(dir.listing(), "link.dat taken.dat");

    atomic_file f;
    // The name is still free here, so the open succeeds; the clash arises only afterwards and has
    // to be caught by atomic_commit.
    std::FILE* fp = atomic_open_new(f, dir.file("race.dat").c_str());
    ASSERT_NE(fp, nullptr);
    std::fputs("mine", fp);
    dir.put("race.dat", "theirs");   // made meanwhile
    errno = 0;
    EXPECT_EQ(atomic_commit(f), -1);
    EXPECT_EQ(f.error, EEXIST);
    EXPECT_EQ(read_file(dir.file("race.dat")), "theirs");
    EXPECT_EQ(dir.listing(), "link.dat race.dat taken.dat");

    ASSERT_EQ(write_new_file_atomic(dir.file("free.dat").c_str(), "mine", 4), 0);
    EXPECT_EQ(read_file(dir.file("free.dat")), "mine");
}

TEST(AtomicFile, FailedWriteLeavesOldFile)
{
    temp_dir dir;
    dir.put("big.dat", "old");
    const std::string big(100000, 'x');
    {
        file_size_limit limit(4096);
        // 100000 bytes against a limit of 4096 make the write fail partway, not at the start.
        // errno is checked inside the block, before the destructor of limit can change it.
        EXPECT_EQ(write_file_atomic(dir.file("big.dat").c_str(), big.data(), big.size()), -1);
        EXPECT_EQ(errno, EFBIG);
    }
    EXPECT_EQ(read_file(dir.file("big.dat")), "old");
    EXPECT_EQ(dir.listing(), "big.dat");
}

TEST(AtomicFile, FailsWhereNoFileCanBeMade)
{
    temp_dir dir;
    std::filesystem::create_directory(dir.file("adir"));
    EXPECT_EQ(write_file_atomic(dir.file("no/such/dir/x").c_str(), "x", 1), -1);
    // Here the directory that would hold the file is fine, but the name itself belongs to a
    // directory, which must survive.
    EXPECT_EQ(write_file_atomic(dir.file("adir").c_str(), "x", 1), -1);
    EXPECT_TRUE(std::filesystem::is_directory(dir.file("adir")));
    EXPECT_EQ(dir.listing(), "adir");
}

TEST(AtomicFile, ReadOnlyDirectoryOrFileRefusesAndKeepsOldFile)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes into read-only directories and files";
    temp_dir dir;
    dir.put("keep.dat", "old");
    chmod(dir.path().c_str(), 0555);
    EXPECT_EQ(write_file_atomic(dir.file("keep.dat").c_str(), "new", 3), -1);
    // Write permission is given back before the next step, so that the second refusal can come
    // only from the mode of the file.
    chmod(dir.path().c_str(), 0755);
    EXPECT_EQ(read_file(dir.file("keep.dat")), "old");
    // Renaming over a file needs write permission on the directory, not on the file, so the system
    // alone would let this replacement through; the refusal rests on a check of the file's own
    // mode.
    chmod(dir.file("keep.dat").c_str(), 0444);
    EXPECT_EQ(write_file_atomic(dir.file("keep.dat").c_str(), "new", 3), -1);
    EXPECT_EQ(errno, E_FILE_READ_ONLY);
    EXPECT_EQ(read_file(dir.file("keep.dat")), "old");
    EXPECT_EQ(dir.listing(), "keep.dat");
}

TEST(AtomicFile, StreamWritesAreCheckedAtCommit)
{
    temp_dir dir;
    dir.put("r.out", "old");
    atomic_file f;
    {
        file_size_limit limit(4096);
        std::FILE* fp = atomic_open(f, dir.file("r.out").c_str());
        ASSERT_NE(fp, nullptr);
        // The results of fprintf are ignored on purpose: 2000 lines of at least 19 bytes pass the
        // 4096 limit, and the error must still come out at the commit.
        for (int i = 0; i < 2000; i++)
            std::fprintf(fp, "line %d of a report\n", i);
        EXPECT_EQ(atomic_commit(f), -1);
    }
    EXPECT_EQ(read_file(dir.file("r.out")), "old");
    EXPECT_EQ(dir.listing(), "r.out");
}

}  // namespace
