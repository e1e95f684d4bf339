/*
 * Checks that save_image and read_struct carry the global image x10 to a file and back unchanged,
 * and what they leave behind when they cannot. Each test gets its own temporary folder and an
 * image zeroed and unmarked by the fixture, then compares raw bytes, change marks or the folder's
 * listing. A successful load marks the areas as changed, a save does not, and a failed load leaves
 * both image and marks as they were.
 */
#include "image/change_record.h"
#include "image/data_file.h"

#include "base/notice.h"
#include "image/radio_image.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <random>

namespace {

std::string image_bytes()
{
    return std::string(reinterpret_cast<const char*>(&x10), sizeof x10);
}

std::string random_bytes(size_t n, unsigned seed)
{
    std::mt19937 gen(seed);
    std::string s(n, '\0');
    for (auto& c : s)
        c = static_cast<char>(gen());
    return s;
}

uint8_t all_flags()
{
    // Relies on area_changed giving 0 or 1: the bitwise and is 1 only if each listed area is
    // marked, and the or in any_flag is 0 only if none is.
    return area_changed(area_vfo) & area_changed(area_pmr) & area_changed(area_prio) & area_changed(area_system) & area_changed(area_chan) & area_changed(area_pms) & area_changed(area_bandplan) &
           area_changed(area_banner) & area_changed(area_linktable);
}

uint8_t any_flag()
{
    return area_changed(area_vfo) | area_changed(area_pmr) | area_changed(area_prio) | area_changed(area_system) | area_changed(area_chan) | area_changed(area_pms) | area_changed(area_bandplan) |
           area_changed(area_banner) | area_changed(area_linktable);
}

std::string last_notice;
void catch_notice(const char* text)
{
    last_notice = text;
}

class DataFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::memset(&x10, 0, sizeof x10);
        forget_changes();
        last_notice.clear();
        // Kept so that TearDown can put it back; otherwise later tests would still send their
        // notices to last_notice.
        old_handler_ = set_notice_handler(catch_notice);
    }
    void TearDown() override { set_notice_handler(old_handler_); }

    temp_dir dir_;
    notice_handler old_handler_ = nullptr;
};

TEST_F(DataFile, AnyImageSavesAndLoadsBackByteForByte)
{
    for (unsigned seed : {1u, 2u, 3u}) {
        const std::string bytes = random_bytes(IMAGE_SIZE, seed);
        std::memcpy(&x10, bytes.data(), IMAGE_SIZE);
        const std::string name = dir_.file("RIR10.DAT");
        ASSERT_EQ(save_image(name.c_str()), 0);
        EXPECT_EQ(read_file(name), bytes);
        // Wiped so that a load that read nothing would fail. From the second seed on, the save
        // also replaces an existing file.
        std::memset(&x10, 0, sizeof x10);
        ASSERT_EQ(read_struct(name.c_str()), 0);
        EXPECT_EQ(image_bytes(), bytes) << "seed " << seed;
    }
    EXPECT_EQ(last_notice, "");
}

TEST_F(DataFile, AllZeroImageSavesAsZeroBytesAndLeavesFlags)
{
    const std::string name = dir_.file("zero.dat");
    ASSERT_EQ(save_image(name.c_str()), 0);
    EXPECT_EQ(read_file(name), std::string(IMAGE_SIZE, '\0'));
    EXPECT_EQ(any_flag(), 0);
}

TEST_F(DataFile, LoadSetsEveryChangeFlag)
{
    dir_.put("a.dat", std::string(IMAGE_SIZE, '\x11'));
    ASSERT_EQ(read_struct(dir_.file("a.dat").c_str()), 0);
    EXPECT_EQ(all_flags(), 1);
}

TEST_F(DataFile, MissingFileChangesNothing)
{
    std::memset(&x10, 0x5A, sizeof x10);
    mark_area(area_chan);
    EXPECT_EQ(read_struct(dir_.file("none.dat").c_str()), -1);
    EXPECT_EQ(image_bytes(), std::string(IMAGE_SIZE, '\x5A'));
    EXPECT_EQ(area_changed(area_chan), 1);
    EXPECT_EQ(area_changed(area_vfo), 0);
}

TEST_F(DataFile, DirectoryInsteadOfFileChangesNothing)
{
    // On Linux a directory can be opened for reading and fails only at the read, so checking the
    // open alone would not be enough.
    std::filesystem::create_directory(dir_.file("d.dat"));
    std::memset(&x10, 0x5A, sizeof x10);
    EXPECT_EQ(read_struct(dir_.file("d.dat").c_str()), -1);
    EXPECT_EQ(image_bytes(), std::string(IMAGE_SIZE, '\x5A'));
    EXPECT_EQ(any_flag(), 0);
}

TEST_F(DataFile, ShortFileFillsFromStartAndLongFileIsCut)
{
    struct size_case {
        size_t file_size;
        size_t taken;
    };
    const size_case cases[] = {{0, 0}, {100, 100}, {IMAGE_SIZE - 1, IMAGE_SIZE - 1}, {IMAGE_SIZE + 500, IMAGE_SIZE}};
    for (const auto& c : cases) {
        std::memset(&x10, 0x77, sizeof x10);
        forget_changes();
        const std::string content = random_bytes(c.file_size, 9);
        dir_.put("f.dat", content);
        ASSERT_EQ(read_struct(dir_.file("f.dat").c_str()), 0) << c.file_size;
        // Bytes the file does not supply keep their old value: with 100 bytes, 0 to 99 come from
        // the file and the rest stay 0x77. Even an empty file counts as a load and sets the flags.
        const std::string expect = content.substr(0, c.taken) + std::string(IMAGE_SIZE - c.taken, '\x77');
        EXPECT_EQ(image_bytes(), expect) << c.file_size;
        EXPECT_EQ(all_flags(), 1) << c.file_size;
    }
}

TEST_F(DataFile, NameIsFoundWhateverItsCase)
{
    dir_.put("rir10.dat", std::string(IMAGE_SIZE, '\x42'));
    ASSERT_EQ(read_struct(dir_.file("RIR10.DAT").c_str()), 0);
    EXPECT_EQ(x10.vfo[0].freq[0], 0x42);
    x10.vfo[0].freq[0] = 0x43;
    ASSERT_EQ(save_image(dir_.file("RIR10.DAT").c_str()), 0);
    // A single name shows that the save wrote to the existing file instead of adding a second one
    // in capitals.
    EXPECT_EQ(dir_.listing(), "rir10.dat");
    EXPECT_EQ(read_file(dir_.file("rir10.dat"))[0], '\x43');
}

TEST_F(DataFile, FailedSaveKeepsOldFileAndSaysWhy)
{
    dir_.put("RIR10.DAT", "old");
    int result, err;
    {
        // The limit is below the image size, so the write cannot complete. errno is copied inside
        // the block because the limit's destructor could overwrite it.
        file_size_limit limit(1000);
        errno = 0;
        result = save_image(dir_.file("RIR10.DAT").c_str());
        err = errno;
    }

    EXPECT_EQ(result, -1);
    EXPECT_EQ(err, EFBIG);
    EXPECT_EQ(read_file(dir_.file("RIR10.DAT")), "old");
    // No partly written file may remain beside the old one.
    EXPECT_EQ(dir_.listing(), "RIR10.DAT");
}

TEST_F(DataFile, UncreatableFileSaysWhy)
{
    errno = 0;
    EXPECT_EQ(save_image(dir_.file("missing/dir/RIR10.DAT").c_str()), -1);
    EXPECT_EQ(errno, ENOENT);
}

}  // namespace
