// A stop signal that comes while a batch command saves a file, as the built
// program gets it: the save is finished, never left as a temporary file,
// and the command says it was stopped.
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

pid_t spawn_report(const temp_dir& dir)
{
    std::string path = RIR10_BINARY_DIR "/rir10", verb = "--report", data = "X.DAT", out = "out.txt";
    char* argv[] = {path.data(), verb.data(), data.data(), out.data(), nullptr};
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, STDERR_FILENO, dir.file("err.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    posix_spawn_file_actions_addchdir_np(&fa, dir.path().c_str());
    pid_t pid = -1;
    posix_spawn(&pid, argv[0], &fa, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&fa);
    return pid;
}

// Waits until the writer's temporary file appears in the folder.
bool temporary_made(int watch_fd)
{
    alignas(inotify_event) char buf[4096];
    for (;;) {
        pollfd p = {watch_fd, POLLIN, 0};
        if (poll(&p, 1, 10000) <= 0)
            return false;
        const ssize_t n = read(watch_fd, buf, sizeof buf);
        for (ssize_t at = 0; at < n;) {
            const auto* e = reinterpret_cast<const inotify_event*>(buf + at);
            if (e->len > 0 && std::string(e->name).rfind(".rir10-", 0) == 0)
                return true;
            at += ssize_t(sizeof(inotify_event) + e->len);
        }
    }
}

}  // namespace

TEST(BatchStop, ASignalDuringASaveFinishesItAndSaysSo)
{
    temp_dir dir;
    dir.put("X.DAT", std::string(25656, '\x5a'));
    int st = 0;
    const pid_t first = spawn_report(dir);
    ASSERT_EQ(waitpid(first, &st, 0), first);
    ASSERT_TRUE(WIFEXITED(st) && WEXITSTATUS(st) == 0) << read_file(dir.file("err.txt"));
    const std::string whole = read_file(dir.file("out.txt"));
    ASSERT_GT(whole.size(), 1000u);

    const struct {
        int sig;
        const char* name;
    } cases[] = {{SIGINT, "SIGINT"}, {SIGTERM, "SIGTERM"}, {SIGHUP, "SIGHUP"}};
    for (const auto& [sig, name] : cases) {
        SCOPED_TRACE(name);
        std::filesystem::remove(dir.file("out.txt"));
        const int watch = inotify_init1(IN_CLOEXEC);
        ASSERT_GE(watch, 0);
        ASSERT_GE(inotify_add_watch(watch, dir.path().c_str(), IN_CREATE), 0);
        const pid_t pid = spawn_report(dir);
        ASSERT_GT(pid, 0);
        const bool made = temporary_made(watch);
        kill(pid, sig);
        close(watch);
        ASSERT_TRUE(made);
        ASSERT_EQ(waitpid(pid, &st, 0), pid);
        // A signal that comes only after the command had ended (the save
        // can be that quick) ends the program as it would any other.
        if (!WIFSIGNALED(st)) {
            EXPECT_TRUE(WIFEXITED(st) && WEXITSTATUS(st) == 1) << st;
            EXPECT_EQ(read_file(dir.file("err.txt")),
                      std::string("rir10: stopped by ") + name +
                          ": --report was ended in order; no file was left half written\n");
        }
        EXPECT_EQ(read_file(dir.file("out.txt")), whole);
        EXPECT_EQ(dir.listing(), "X.DAT err.txt out.txt");
    }
}
