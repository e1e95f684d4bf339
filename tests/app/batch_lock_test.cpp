// Two runs that change one data file at once, as the built program: the
// lock beside the file keeps either change from being lost.
#include "base/file_lock.h"
#include "image/data_file.h"
#include "image/radio_image.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Makes one shell word of any text. A quote inside closes the word, adds an escaped quote and
// opens it again: it's becomes 'it'\''s'. The result can be quoted once more, as the command pair
// below needs.
std::string quoted(const std::string& word)
{
    std::string q = "'";
    for (char c : word)
        q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// Reads the label from the file's bytes without touching x10. Channel records are 16 bytes from
// offset 252 with the label at byte 8, so channel 1's starts at 252 + 16 + 8 = 276. Six characters
// are the length of "FROM A". substr throws on a file that is too short, hence the size check
// before the calls.
std::string label_of(const std::string& image, int channel)
{
    return image.substr(252 + 16 * channel + 8, 6);
}

// Starts from an all-zero image and two lists that set different channels, A0:00 and A0:01, so
// both changes fit into one file and a lost one can be seen.
struct BatchLock : ::testing::Test {
    temp_dir dir;
    std::string blank;

    void SetUp() override
    {
        x10 = radio_image{};
        ASSERT_EQ(save_image(dir.file("D.DAT").c_str()), 0);
        blank = read_file(dir.file("D.DAT"));
        dir.put("a.csv", "CH,BANK,FREQ,MODE,STEP,SKIP,LABEL,\n1,A0,145.5,,,,FROM A,\n");
        dir.put("b.csv", "CH,BANK,FREQ,MODE,STEP,SKIP,LABEL,\n2,A0,145.6,,,,FROM B,\n");
    }
};

}  // namespace

// Each run that says it saved has its change in the file; one that could
// not get the lock in time says who holds it and changed nothing.
TEST_F(BatchLock, ImportsAtOnceLoseNoChange)
{
    const std::string rir10 = quoted(RIR10_BINARY_DIR "/rir10");
    // Both imports run in the background and leave their exit status in a file; the wait holds the
    // shell until both have ended.
    const std::string pair = "cd " + quoted(dir.path()) + " && { (" + rir10 +
                             " --import D.DAT a.csv 2>a.err; echo $? >a.rc) & (" + rir10 +
                             " --import D.DAT b.csv 2>b.err; echo $? >b.rc) & wait; }";
    int both = 0;
    for (int i = 0; i < 60; i++) {
        // Without the blank image a label from an earlier round would hide a lost change.
        dir.put("D.DAT", blank);
        ASSERT_EQ(std::system(("sh -c " + quoted(pair)).c_str()), 0);
        const std::string image = read_file(dir.file("D.DAT"));
        ASSERT_EQ(image.size(), 25656u);
        const bool a = read_file(dir.file("a.rc")) == "0\n", b = read_file(dir.file("b.rc")) == "0\n";
        for (const auto& [saved, err, label, chan] :
             {std::tuple{a, "a.err", "FROM A", 0}, std::tuple{b, "b.err", "FROM B", 1}}) {
            if (saved) {
                EXPECT_EQ(label_of(image, chan), label) << i;
            } else {
                EXPECT_NE(read_file(dir.file(err)).find("rir10: D.DAT is being changed by another rir10 (pid "),
                          std::string::npos)
                    << read_file(dir.file(err));
            }
        }
        both += a && b;
    }
    // At least one round must have saved both changes; if one run were refused each time, the loop
    // would pass without showing that changes are merged.
    EXPECT_GT(both, 0);
    EXPECT_FALSE(dir.exists(".D.DAT.lock"));
}

// A run that holds the lock past the wait keeps the other from saving; a
// stop signal ends the wait at once, and nothing is changed.
TEST_F(BatchLock, AHeldLockIsToldAndAStopEndsTheWait)
{
    // The test process holds the lock itself, which is why the message is expected to name
    // getpid().
    file_lock held;
    int holder = 0;
    ASSERT_EQ(lock_for_change(dir.file("D.DAT").c_str(), held, &holder), 0);
    ASSERT_TRUE(dir.exists(".D.DAT.lock"));
    const std::string cmd = "cd " + quoted(dir.path()) + " && " + quoted(RIR10_BINARY_DIR "/rir10") +
                            " --import D.DAT a.csv 2>a.err";
    EXPECT_EQ(WEXITSTATUS(std::system(cmd.c_str())), 1);
    EXPECT_EQ(read_file(dir.file("a.err")),
              "rir10: D.DAT is being changed by another rir10 (pid " + std::to_string(getpid()) + ")\n");
    EXPECT_EQ(read_file(dir.file("D.DAT")), blank);

    // argv needs writable strings. The program is spawned without a shell, so pid is its own and
    // the signal reaches it directly.
    std::string path = RIR10_BINARY_DIR "/rir10", verb = "--import", data = "D.DAT", csv = "a.csv";
    char* argv[] = {path.data(), verb.data(), data.data(), csv.data(), nullptr};
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    // Opened without O_CREAT: a.err exists from the run above and is emptied here.
    posix_spawn_file_actions_addopen(&fa, STDERR_FILENO, dir.file("a.err").c_str(), O_WRONLY | O_TRUNC, 0);
    char cwd[4096];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    // The child inherits the working directory, and its file names are relative to it.
    ASSERT_EQ(chdir(dir.path().c_str()), 0);
    pid_t pid = -1;
    ASSERT_EQ(posix_spawn(&pid, argv[0], &fa, nullptr, argv, environ), 0);
    posix_spawn_file_actions_destroy(&fa);
    ASSERT_EQ(chdir(cwd), 0);
    // Half the lock wait, in microseconds, so that the signal arrives while the run is still
    // waiting.
    usleep(LOCK_WAIT_MS * 1000 / 2);
    kill(pid, SIGTERM);
    int st = 0;
    ASSERT_EQ(waitpid(pid, &st, 0), pid);
    // An exit with status 1, as opposed to death by the signal, shows that the run ended itself.
    EXPECT_TRUE(WIFEXITED(st) && WEXITSTATUS(st) == 1) << st;
    EXPECT_NE(read_file(dir.file("a.err")).find("rir10: stopped by SIGTERM: --import was ended in order; "),
              std::string::npos)
        << read_file(dir.file("a.err"));
    EXPECT_EQ(read_file(dir.file("D.DAT")), blank);
    unlock_change(held);
    EXPECT_FALSE(dir.exists(".D.DAT.lock"));
}
