// Links on the way to an output, as the built program follows them: a
// folder link another user made in a shared sticky folder is not followed,
// the user's own links are.
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr uid_t OTHER_USER = 12345;

std::string quoted(const std::string& word)
{
    std::string q = "'";
    for (char c : word)
        q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// Makes the link as OTHER_USER, in a child that switches to that user.
bool link_as_other_user(const std::string& to, const std::string& link)
{
    const pid_t pid = fork();
    if (pid == 0) {
        if (setgid(OTHER_USER) != 0 || setuid(OTHER_USER) != 0)
            _exit(2);
        _exit(symlink(to.c_str(), link.c_str()) == 0 ? 0 : 1);
    }
    int st = 0;
    return pid > 0 && waitpid(pid, &st, 0) == pid && WIFEXITED(st) && WEXITSTATUS(st) == 0;
}

int report(const temp_dir& dir, const std::string& out)
{
    const std::string cmd = "cd " + quoted(dir.path()) + " && " + quoted(RIR10_BINARY_DIR "/rir10") +
                            " --report X.DAT " + quoted(out) + " 2>err.txt";
    const int rc = std::system(cmd.c_str());
    return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}

}  // namespace

TEST(BatchLinks, AnotherUsersFolderLinkInASharedFolderIsNotFollowed)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "switching to another user needs root";
    temp_dir dir;
    chmod(dir.path().c_str(), 0755);   // the other user must reach the shared folder
    dir.put("X.DAT", std::string(25656, '\0'));
    // S stands for /tmp: sticky, world-writable, root's; mine is root's.
    std::filesystem::create_directory(dir.file("S"));
    chmod(dir.file("S").c_str(), 01777);
    std::filesystem::create_directory(dir.file("mine"));
    dir.put("mine/victim.txt", "root's own");
    if (!link_as_other_user(dir.file("mine"), dir.file("S/evildir")))
        GTEST_SKIP() << "cannot switch to another user here";

    EXPECT_EQ(report(dir, "S/evildir/victim.txt"), 1);
    EXPECT_EQ(read_file(dir.file("err.txt")), "rir10: can't write report file S/evildir/victim.txt: it is a link "
                                              "another user made in a shared folder; it is not followed\n");
    EXPECT_EQ(read_file(dir.file("mine/victim.txt")), "root's own");

    // The user's own link there is followed, to a folder and to a file.
    ASSERT_EQ(symlink(dir.file("mine").c_str(), dir.file("S/own").c_str()), 0);
    EXPECT_EQ(report(dir, "S/own/report.txt"), 0) << read_file(dir.file("err.txt"));
    EXPECT_NE(read_file(dir.file("mine/report.txt")).size(), 0u);
    ASSERT_EQ(symlink("own/victim.txt", dir.file("S/file-link").c_str()), 0);
    EXPECT_EQ(report(dir, "S/file-link"), 0) << read_file(dir.file("err.txt"));
    EXPECT_NE(read_file(dir.file("mine/victim.txt")), "root's own");
}
