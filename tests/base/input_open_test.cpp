// The readers' way in over every kind of input a name can lead to: only a
// regular file is opened, and nothing else makes the program wait.
#include "base/input_open.h"
#include "base/file_errors.h"

#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <functional>
#include <sys/inotify.h>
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
    // What is refused is not even opened: opening a serial device raises
    // its DTR line, opening a FIFO releases a program waiting to write.
    const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    ASSERT_GE(inotify_add_watch(watch, dir.path().c_str(), IN_OPEN), 0);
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
    std::string opened;
    alignas(inotify_event) char events[4096];
    for (ssize_t n; (n = read(watch, events, sizeof events)) > 0;) {
        for (char* p = events; p < events + n;) {
            const auto* e = reinterpret_cast<const inotify_event*>(p);
            if (e->len > 0)   // not the folder itself, listed for the letter case
                opened += std::string(" ") + e->name;
            p += sizeof(inotify_event) + e->len;
        }
    }
    EXPECT_EQ(opened, " Data.Dat Data.Dat");
    close(watch);
    close(writer);
    close(reader);
}

}  // namespace
