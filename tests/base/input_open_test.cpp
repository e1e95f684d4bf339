// The readers' way in over every kind of input a name can lead to: only a
// regular file is opened, and nothing else makes the program wait.
#include "base/input_open.h"
#include "base/file_errors.h"

#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

TEST(InputOpen, OnlyRegularFilesAreOpenedAndNothingBlocks)
{
    temp_dir dir;
    dir.put("Data.Dat", "bytes");
    std::filesystem::create_directory(dir.file("adir"));
    ASSERT_EQ(mkfifo(dir.file("idle.fifo").c_str(), 0600), 0);
    ASSERT_EQ(mkfifo(dir.file("fed.fifo").c_str(), 0600), 0);
    // A FIFO with a writer that never writes: a blocking read would hang.
    const int reader = open(dir.file("fed.fifo").c_str(), O_RDONLY | O_NONBLOCK);
    const int writer = open(dir.file("fed.fifo").c_str(), O_WRONLY);
    ASSERT_GE(writer, 0);
    const bool nodes = geteuid() == 0 && mknod(dir.file("zero").c_str(), S_IFCHR | 0666, makedev(1, 5)) == 0;
    struct {
        const char* name;
        int error;   // 0: opened
    } cases[] = {
        {"Data.Dat", 0},
        {"DATA.DAT", 0},
        {"none.dat", ENOENT},
        {"adir", EISDIR},
        {"idle.fifo", E_FILE_FIFO},
        {"fed.fifo", E_FILE_FIFO},
        {"zero", nodes ? E_FILE_DEVICE : ENOENT},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        errno = 0;
        std::FILE* fp = open_input_file(dir.file(c.name).c_str());
        if (c.error == 0) {
            ASSERT_NE(fp, nullptr) << file_error_text(errno);
            char buf[8] = {};
            EXPECT_EQ(std::fread(buf, 1, sizeof buf, fp), 5u);
            std::fclose(fp);
        } else {
            EXPECT_EQ(fp, nullptr);
            EXPECT_EQ(errno, c.error) << file_error_text(errno);
        }
    }
    close(writer);
    close(reader);
}

}  // namespace
