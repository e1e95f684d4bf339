// The writer over every kind of target a name can lead to. Each target is
// made inside the test's own folder: a faulty writer must never get the
// chance to replace anything of the machine's.
#include "base/atomic_file.h"
#include "base/file_errors.h"
#include "base/input_files.h"

#include "tests/support/file_size_limit.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr uid_t OTHER_USER = 12345;

bool is_root()
{
    return geteuid() == 0;
}

struct stat lstat_of(const std::string& path)
{
    struct stat st{};
    lstat(path.c_str(), &st);
    return st;
}

class WriteTargets : public testing::Test {
protected:
    void TearDown() override { forget_inputs(); }
    int write(const std::string& name, const std::string& text = "new")
    {
        errno = 0;
        const int rc = write_file_atomic(name.c_str(), text.data(), text.size());
        err = errno;
        return rc;
    }
    temp_dir dir;
    int err = 0;
};

// Names that lead to a regular file, through links or not: what is
// replaced, and that the link itself stays a link.
TEST_F(WriteTargets, LinksLeadToTheFileTheyNameAndStayLinks)
{
    struct {
        const char* what;
        std::function<void(const temp_dir&)> make;
        const char* name;      // written
        const char* file;      // holds the new text afterwards
        const char* link;      // still a link afterwards, or nullptr
    } cases[] = {
        {"plain file", [](const temp_dir& d) { d.put("a.out", "old"); }, "a.out", "a.out", nullptr},
        {"link in the same folder",
         [](const temp_dir& d) {
             d.put("real.out", "old");
             symlink("real.out", d.file("link.out").c_str());
         },
         "link.out", "real.out", "link.out"},
        {"relative link into a subfolder",
         [](const temp_dir& d) {
             std::filesystem::create_directory(d.file("sub"));
             d.put("sub/real.out", "old");
             symlink("sub/real.out", d.file("link.out").c_str());
         },
         "link.out", "sub/real.out", "link.out"},
        {"link to a link",
         [](const temp_dir& d) {
             d.put("real.out", "old");
             symlink("real.out", d.file("one.out").c_str());
             symlink("one.out", d.file("two.out").c_str());
         },
         "two.out", "real.out", "two.out"},
        // A dangling link: its target is created, the link stays.
        {"dangling link", [](const temp_dir& d) { symlink("made.out", d.file("link.out").c_str()); },
         "link.out", "made.out", "link.out"},
        {"link found in another letter case",
         [](const temp_dir& d) {
             d.put("real.out", "old");
             symlink("real.out", d.file("Link.Out").c_str());
         },
         "LINK.OUT", "real.out", "Link.Out"},
        {"absolute link",
         [](const temp_dir& d) {
             d.put("real.out", "old");
             symlink(d.file("real.out").c_str(), d.file("link.out").c_str());
         },
         "link.out", "real.out", "link.out"},
        {"link to a folder on the way, and dots",
         [](const temp_dir& d) {
             std::filesystem::create_directory(d.file("sub"));
             d.put("sub/real.out", "old");
             symlink("sub", d.file("folder").c_str());
         },
         "./folder/./real.out", "sub/real.out", "folder"},
        {"new file in a linked folder",
         [](const temp_dir& d) {
             std::filesystem::create_directory(d.file("sub"));
             symlink("sub", d.file("folder").c_str());
         },
         "folder/made.out", "sub/made.out", "folder"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        temp_dir d;
        c.make(d);
        ASSERT_EQ(write_file_atomic(d.file(c.name).c_str(), "new", 3), 0) << file_error_text(errno);
        EXPECT_EQ(read_file(d.file(c.file)), "new");
        if (c.link) {
            EXPECT_TRUE(S_ISLNK(lstat_of(d.file(c.link)).st_mode));
        }
        EXPECT_EQ(d.listing().find(".rir10-"), std::string::npos) << d.listing();
    }
    // Links in a circle lead nowhere: nothing is written.
    temp_dir d;
    symlink("b.out", d.file("a.out").c_str());
    symlink("a.out", d.file("b.out").c_str());
    errno = 0;
    EXPECT_NE(write_file_atomic(d.file("a.out").c_str(), "new", 3), 0);
    EXPECT_EQ(errno, ELOOP) << file_error_text(errno);
    EXPECT_EQ(d.listing().find(".rir10-"), std::string::npos) << d.listing();
}

TEST_F(WriteTargets, LinkOfAnotherUserInASharedFolderIsNotFollowed)
{
    if (!is_root())
        GTEST_SKIP() << "making a link of another user needs root";
    // The folder stands for /tmp: sticky, world-writable, owned by root.
    std::filesystem::create_directory(dir.file("shared"));
    chmod(dir.file("shared").c_str(), 01777);
    dir.put("private.dat", "root's own");
    const std::string link = dir.file("shared/rir10.out");
    ASSERT_EQ(symlink(dir.file("private.dat").c_str(), link.c_str()), 0);
    ASSERT_EQ(lchown(link.c_str(), OTHER_USER, OTHER_USER), 0);

    EXPECT_EQ(write(link), -1);
    EXPECT_EQ(err, E_FILE_LINK_REFUSED);
    EXPECT_EQ(read_file(dir.file("private.dat")), "root's own");
    EXPECT_TRUE(S_ISLNK(lstat_of(link).st_mode));

    // The same link in a folder that is not shared is followed, as open()
    // would, and so is one that belongs to the shared folder's owner.
    chmod(dir.file("shared").c_str(), 0755);
    EXPECT_EQ(write(link), 0) << file_error_text(err);
    EXPECT_EQ(read_file(dir.file("private.dat")), "new");
    chmod(dir.file("shared").c_str(), 01777);
    ASSERT_EQ(lchown(link.c_str(), 0, 0), 0);
    EXPECT_EQ(write(link, "again"), 0) << file_error_text(err);
    EXPECT_EQ(read_file(dir.file("private.dat")), "again");
}

// A FIFO is written where it is, for the program reading it; without a
// reader the write is refused at once instead of waiting for ever.
TEST_F(WriteTargets, FifoIsWrittenInPlace)
{
    const std::string fifo = dir.file("pipe.out");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(write(fifo), -1);
    EXPECT_EQ(err, E_FILE_NO_READER);

    const int rd = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(rd, 0);
    std::string got;
    std::thread reader([&] {
        char buf[4096];
        for (;;) {
            pollfd p{rd, POLLIN, 0};
            if (poll(&p, 1, 10000) <= 0)
                break;
            const ssize_t n = read(rd, buf, sizeof buf);
            if (n <= 0)
                break;
            got.append(buf, static_cast<size_t>(n));
        }
    });
    // More than a pipe holds: the writer must block and go on, not fail.
    const std::string text(200000, 'x');
    EXPECT_EQ(write(fifo, text), 0) << file_error_text(err);
    reader.join();
    close(rd);
    EXPECT_EQ(got.size(), text.size());
    EXPECT_TRUE(S_ISFIFO(lstat_of(fifo).st_mode));
    EXPECT_EQ(dir.listing(), "pipe.out");
}

// Device nodes made in the test's folder: the null device takes the text,
// the full device reports that it is full, and both stay devices.
TEST_F(WriteTargets, DeviceIsWrittenInPlaceAndItsErrorsReported)
{
    if (!is_root())
        GTEST_SKIP() << "making device nodes needs root";
    const std::string null = dir.file("mynull");
    const std::string full = dir.file("myfull");
    ASSERT_EQ(mknod(null.c_str(), S_IFCHR | 0666, makedev(1, 3)), 0);
    ASSERT_EQ(mknod(full.c_str(), S_IFCHR | 0666, makedev(1, 7)), 0);
    const int probe = open(null.c_str(), O_WRONLY);
    if (probe < 0)
        GTEST_SKIP() << "the temporary folder does not allow devices";
    close(probe);

    EXPECT_EQ(write(null), 0) << file_error_text(err);
    EXPECT_EQ(write(full, std::string(10000, 'x')), -1);
    EXPECT_EQ(err, ENOSPC);
    EXPECT_TRUE(S_ISCHR(lstat_of(null).st_mode));
    EXPECT_TRUE(S_ISCHR(lstat_of(full).st_mode));
    EXPECT_EQ(dir.listing(), "myfull mynull");
}

// Targets that are refused, each leaving everything as it was.
TEST_F(WriteTargets, RefusedTargetsStayAsTheyWere)
{
    dir.put("ro.dat", "old");
    chmod(dir.file("ro.dat").c_str(), 0444);
    std::filesystem::create_directory(dir.file("adir"));
    const int sock = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::snprintf(addr.sun_path, sizeof addr.sun_path, "%s", dir.file("sock").c_str());
    ASSERT_EQ(bind(sock, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    const std::string before = dir.listing();
    struct {
        const char* name;
        int error;
    } cases[] = {
        // Read-only for its owner: refused for root as well.
        {"ro.dat", E_FILE_READ_ONLY},
        {"adir", EISDIR},
        {"sock", E_FILE_SOCKET},
        {"no/such/dir/x", ENOENT},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(write(dir.file(c.name)), -1);
        EXPECT_EQ(err, c.error) << file_error_text(err);
    }
    close(sock);
    EXPECT_EQ(read_file(dir.file("ro.dat")), "old");
    EXPECT_TRUE(std::filesystem::is_directory(dir.file("adir")));
    EXPECT_EQ(dir.listing(), before);
}

// The check before a long task gives what the writer would give, and makes
// or opens nothing.
TEST_F(WriteTargets, CheckTellsWhatTheWriterWouldWithoutWriting)
{
    dir.put("old.out", "old");
    dir.put("ro.dat", "old");
    chmod(dir.file("ro.dat").c_str(), 0444);
    dir.put("data.dat", "image");
    std::filesystem::create_directory(dir.file("adir"));
    symlink("made.out", dir.file("dangling.out").c_str());
    ASSERT_EQ(mkfifo(dir.file("pipe").c_str(), 0600), 0);
    {
        const int fd = open(dir.file("data.dat").c_str(), O_RDONLY);
        note_input(input_role::data_file, dir.file("data.dat").c_str(), fd);
        close(fd);
    }
    const std::string before = dir.listing();
    struct {
        const char* name;
        int error;
    } cases[] = {
        {"OLD.OUT", 0},
        {"new.out", 0},
        {"dangling.out", 0},
        {"pipe", 0},   // only opening it tells whether a program reads it
        {"ro.dat", E_FILE_READ_ONLY},
        {"adir", EISDIR},
        {"no/such/dir/x", ENOENT},
        {"data.dat", E_FILE_OWN_INPUT},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int err_now = atomic_check(dir.file(c.name).c_str());
        EXPECT_EQ(err_now, c.error) << file_error_text(err_now);
    }
    const input_role data = input_role::data_file;
    EXPECT_EQ(atomic_check(dir.file("data.dat").c_str(), &data), 0);
    EXPECT_EQ(dir.listing(), before);
}

// An output never replaces the file the run took its data from; the data
// file's own writer may, and its new file is the data file from then on.
TEST_F(WriteTargets, TheRunsOwnInputIsNotReplaced)
{
    dir.put("Radio.dat", "image");
    {
        const int fd = open(dir.file("Radio.dat").c_str(), O_RDONLY);
        note_input(input_role::data_file, dir.file("RADIO.DAT").c_str(), fd);
        close(fd);
    }
    EXPECT_EQ(write(dir.file("radio.DAT")), -1);
    EXPECT_EQ(err, E_FILE_OWN_INPUT);
    EXPECT_EQ(file_error_text(err), "it is the data file " + dir.file("RADIO.DAT"));
    EXPECT_EQ(read_file(dir.file("Radio.dat")), "image");

    const input_role data = input_role::data_file;
    ASSERT_EQ(write_file_atomic(dir.file("Radio.dat").c_str(), "saved", 5, &data), 0);
    EXPECT_EQ(read_file(dir.file("Radio.dat")), "saved");
    EXPECT_EQ(write(dir.file("Radio.dat")), -1);   // the new file is guarded too
    EXPECT_EQ(err, E_FILE_OWN_INPUT);

    // Once the name leads elsewhere the file is no input any more: its
    // inode number may belong to a new file by now.
    std::filesystem::rename(dir.file("Radio.dat"), dir.file("moved.dat"));
    EXPECT_EQ(write(dir.file("moved.dat")), 0) << file_error_text(err);
}

TEST_F(WriteTargets, ReplacedFileKeepsItsOwnerGroupAndMode)
{
    if (!is_root())
        GTEST_SKIP() << "a file of another user needs root";
    dir.put("theirs.out", "old");
    chown(dir.file("theirs.out").c_str(), OTHER_USER, OTHER_USER + 1);
    chmod(dir.file("theirs.out").c_str(), 0604);
    ASSERT_EQ(write(dir.file("theirs.out")), 0) << file_error_text(err);
    const struct stat st = lstat_of(dir.file("theirs.out"));
    EXPECT_EQ(st.st_uid, OTHER_USER);
    EXPECT_EQ(st.st_gid, OTHER_USER + 1);
    EXPECT_EQ(st.st_mode & 07777, 0604u);
    EXPECT_EQ(read_file(dir.file("theirs.out")), "new");
}

// "-" is standard output, written where it points; binary data is not sent
// to a terminal, and nothing goes there while the editor draws on it.
TEST_F(WriteTargets, DashIsStandardOutput)
{
    const std::string out = dir.file("stdout");
    const int saved = dup(STDOUT_FILENO);
    const int fd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(fd, STDOUT_FILENO);
    close(fd);
    const int rc = write("-", "to stdout");
    standard_output_is_screen = true;
    const int rc_screen = write("-");
    const int err_screen = err;
    standard_output_is_screen = false;
    dup2(saved, STDOUT_FILENO);
    close(saved);

    EXPECT_EQ(rc, 0);
    EXPECT_EQ(read_file(out), "to stdout");
    EXPECT_EQ(rc_screen, -1);
    EXPECT_EQ(err_screen, E_FILE_SCREEN);
    EXPECT_EQ(dir.listing(), "stdout");
}

// The log writer (the line trace) appends where it is, with the writer's
// refusals.
TEST_F(WriteTargets, LogIsAppendedWithTheSameCare)
{
    dir.put("old.log", "old\n");
    dir.put("ro.log", "kept\n");
    chmod(dir.file("ro.log").c_str(), 0444);
    symlink("made.log", dir.file("dangling.log").c_str());
    ASSERT_EQ(mkfifo(dir.file("pipe.log").c_str(), 0600), 0);
    std::filesystem::create_directory(dir.file("adir"));
    dir.put("data.dat", "image");
    {
        const int fd = open(dir.file("data.dat").c_str(), O_RDONLY);
        note_input(input_role::data_file, dir.file("data.dat").c_str(), fd);
        close(fd);
    }
    struct {
        const char* name;
        int error;           // 0: opened
        const char* file;    // holds this afterwards
        const char* text;
    } cases[] = {
        {"OLD.LOG", 0, "old.log", "old\nnew\n"},
        {"new.log", 0, "new.log", "new\n"},
        {"dangling.log", 0, "made.log", "new\n"},
        {"ro.log", E_FILE_READ_ONLY, "ro.log", "kept\n"},
        {"pipe.log", E_FILE_NO_READER, nullptr, nullptr},
        {"adir", EISDIR, nullptr, nullptr},
        {"data.dat", E_FILE_OWN_INPUT, "data.dat", "image"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        errno = 0;
        std::FILE* fp = open_append_file(dir.file(c.name).c_str());
        if (c.error == 0) {
            ASSERT_NE(fp, nullptr) << file_error_text(errno);
            std::fputs("new\n", fp);
            EXPECT_EQ(std::fclose(fp), 0);
        } else {
            EXPECT_EQ(fp, nullptr);
            EXPECT_EQ(errno, c.error) << file_error_text(errno);
        }
        if (c.file) {
            EXPECT_EQ(read_file(dir.file(c.file)), c.text);
        }
    }
    EXPECT_TRUE(S_ISLNK(lstat_of(dir.file("dangling.log")).st_mode));
    EXPECT_TRUE(S_ISFIFO(lstat_of(dir.file("pipe.log")).st_mode));
}

// A file-size limit raises SIGXFSZ; the writer must live through it and
// remove its temporary file.
TEST_F(WriteTargets, FileSizeLimitFailsTheWriteWithoutKillingTheProgram)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    dir.put("big.dat", "old");
    const std::string name = dir.file("big.dat");
    EXPECT_EXIT(
        {
            std::signal(SIGXFSZ, SIG_DFL);
            rlimit r{};
            getrlimit(RLIMIT_FSIZE, &r);
            r.rlim_cur = 4096;
            setrlimit(RLIMIT_FSIZE, &r);
            const std::string big(100000, 'x');
            const int rc = write_file_atomic(name.c_str(), big.data(), big.size());
            std::_Exit(rc == -1 && errno == EFBIG ? 7 : 1);
        },
        testing::ExitedWithCode(7), "");
    EXPECT_EQ(read_file(name), "old");
    EXPECT_EQ(dir.listing(), "big.dat");
}

}  // namespace
