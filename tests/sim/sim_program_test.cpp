// The rir10-sim program: its pseudo-terminal, its link, its answers, its
// data file.
#include "platform/clock.h"
#include "platform/serial_device.h"
#include "sim/sim_memory.h"
#include "tests/support/temp_dir.h"

#include <csignal>
#include <cstdio>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The two parts are joined at compile time, so the macro has to be a string literal. Each test
// skips itself when no executable file is at this path.
const char* const sim_program = RIR10_BINARY_DIR "/rir10-sim";

// Reads from line until n bytes came or a second passed.
std::string take(serial_device& d, size_t n)
{
    std::string got;
    // One deadline covers all reads, so bytes that trickle in cannot stretch the wait.
    const int64_t end = monotonic_us() + 1000000;
    // A read may bring up to 64 bytes, so the result can be longer than n. A shorter one means the
    // time ran out or the line failed.
    while (got.size() < n && d.wait_input(end, 1) == line_wait::ready) {
        uint8_t b[64];
        const int k = d.receive(b, 64);
        if (k < 0)
            break;
        got.append(reinterpret_cast<char*>(b), size_t(k));
    }
    return got;
}

}  // namespace

TEST(SimProgram, PublishesItsPathAndPlaysTheReceiver)
{
    if (access(sim_program, X_OK) != 0)
        GTEST_SKIP() << "rir10-sim not built";
    const temp_dir dir;
    const std::string link = dir.file("ttyX10"), data = dir.file("mem.dat");
    uint8_t mem[SIM_MEMORY_SIZE];
    fill_default_memory(mem);
    // The text is padded with spaces to the full 36 bytes of the record, and no terminating zero
    // is copied.
    std::memcpy(mem + 25492, "FROM THE DATA FILE                  ", 36);
    ASSERT_TRUE(save_memory(data, mem));

    int out[2];
    ASSERT_EQ(pipe(out), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    // The child must leave through execl or _exit. Returning from here would run the remaining
    // tests a second time in the copied process.
    if (pid == 0) {
        dup2(out[1], 1);
        close(out[0]);
        execl(sim_program, sim_program, "--link", link.c_str(), "--data", data.c_str(), (char*)nullptr);
        _exit(127);
    }
    // With the parent's copy of the write end closed, fgets sees the end of the pipe if the
    // program dies early, where it would otherwise wait forever.
    close(out[1]);
    FILE* p = fdopen(out[0], "r");
    ASSERT_NE(p, nullptr);
    char path[256] = {};
    // This read also sets the order: the link is looked up right after it, so the program must
    // have made the link before it prints its path.
    ASSERT_NE(fgets(path, sizeof path, p), nullptr);
    path[strcspn(path, "\n")] = 0;
    char target[256] = {};
    // readlink adds no terminating zero. The cleared buffer and the byte held back supply it.
    ASSERT_GT(readlink(link.c_str(), target, sizeof target - 1), 0);
    EXPECT_STREQ(target, path);

    serial_device d;
    ASSERT_TRUE(d.open(link.c_str())) << d.error();
    const uint8_t start[16] = {0x02, 0x0C, 0x01, 'X', 'H', '6', '0', '5', ' ',
                               'V', '0', '0', '.', '0', '0', 0xAE};
    ASSERT_TRUE(d.send(start, 16));
    EXPECT_EQ(take(d, 32), std::string(reinterpret_cast<const char*>(start), 16) +
                               std::string(reinterpret_cast<const char*>(start), 16));
    const uint8_t banner_req[] = {0x16, 0x00, 0x01, 0x17};
    ASSERT_TRUE(d.send(banner_req, 4));
    // Four echoed bytes come first, then the answer: three of header, 36 of text and one of
    // checksum. The text therefore starts at 4 + 3 = 7.
    const std::string a = take(d, 4 + 40);
    ASSERT_EQ(a.size(), 44u);
    EXPECT_EQ(a.substr(7, 18), "FROM THE DATA FILE");
    // A written banner is in the data file after the end packet.
    uint8_t w[40] = {0x96, 0x24, 0x01};
    std::memset(w + 3, 'Z', 36);
    // The checksum is the low byte of the sum of all bytes before it. Here the header gives 187
    // and 36 times 'Z' gives 3240, together 3427, which leaves 0x63.
    unsigned s = 0;
    for (int i = 0; i < 39; i++)
        s += w[i];
    w[39] = uint8_t(s);
    const uint8_t end[] = {0x00, 0x00, 0x01, 0x01};
    ASSERT_TRUE(d.send(w, 40));
    ASSERT_TRUE(d.send(end, 4));
    // Takes in the 44 echoes of both packets; neither gets an answer.
    take(d, 44);
    uint8_t back[SIM_MEMORY_SIZE] = {};
    // The program writes its file in its own time, so the file is read again every 10 ms for up to
    // five seconds. A failed load counts as not yet.
    for (const int64_t until = monotonic_ms() + 5000; monotonic_ms() < until; usleep(10000))
        if (load_memory(data, back) && back[25492] == 'Z')
            break;
    EXPECT_EQ(back[25492], 'Z');
    d.close();
    // The program ends on SIGTERM and removes its link.
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    // The pipe stays open until the program has ended, because a write to a pipe without a reader
    // would kill it with SIGPIPE and spoil the exit status.
    fclose(p);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_NE(access(link.c_str(), F_OK), 0);
}

// --replay: the packets of a line trace are answered as the trace says; a
// file that holds no trace is refused.
TEST(SimProgram, ReplaysALineTrace)
{
    if (access(sim_program, X_OK) != 0)
        GTEST_SKIP() << "rir10-sim not built";
    const temp_dir dir;
    const std::string trace = dir.file("line.trace"), link = dir.file("ttyX10");
    FILE* t = fopen(trace.c_str(), "w");
    ASSERT_NE(t, nullptr);
    // Lines with > are what this side sends, lines with < what it gets back: here the four echoed
    // bytes and then a seven-byte answer.
    fputs("rir10 1.10 line trace, 2026-12-22 10:00:00 UTC\n"
          "# port opened: 9600 baud, 8 data bits, no parity, 1 stop bit\n"
          "     0.100 > 16 00 01 17\n"
          "     4.000 < 16 00 01 17\n"
          "    30.000 < 16 03 01 41 42 43 9e\n"
          "    80.000 > 01\n"
          "    81.000 < 01\n",
          t);
    fclose(t);
    const std::string out = dir.file("out");
    const std::string refused = std::string("'") + sim_program + "' --replay '" + dir.file("none") + "' 2>'" + out + "'";
    EXPECT_EQ(WEXITSTATUS(system(refused.c_str())), 1);

    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // The program's output goes to a file, away from the test's own. Status 126 means that
        // this redirection failed, 127 that the program could not be started.
        if (!freopen(out.c_str(), "w", stdout))
            _exit(126);
        execl(sim_program, sim_program, "--link", link.c_str(), "--replay", trace.c_str(), (char*)nullptr);
        _exit(127);
    }
    // No pipe is read here, so the link's appearance is the sign that the program is ready.
    const int64_t until = monotonic_ms() + 5000;
    while (access(link.c_str(), F_OK) != 0 && monotonic_ms() < until)
        usleep(10000);
    serial_device d;
    ASSERT_TRUE(d.open(link.c_str())) << d.error();
    const uint8_t request[] = {0x16, 0x00, 0x01, 0x17};
    ASSERT_TRUE(d.send(request, 4));
    // The length is given because the text holds a zero byte. The literal is split before ABC,
    // since those letters are hex digits and would be read as part of \x01.
    EXPECT_EQ(take(d, 11), std::string("\x16\x00\x01\x17\x16\x03\x01" "ABC\x9e", 11));
    d.close();
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

// The help names every option the program takes, and fits an 80-column
// terminal.
TEST(SimProgram, HelpNamesEveryOptionWithinEightyColumns)
{
    if (access(sim_program, X_OK) != 0)
        GTEST_SKIP() << "rir10-sim not built";
    const std::string command = std::string("'") + sim_program + "' --help 2>&1";
    FILE* p = popen(command.c_str(), "r");
    ASSERT_NE(p, nullptr);
    std::string help;
    char line[256];
    while (fgets(line, sizeof line, p)) {
        help += line;
        EXPECT_LE(strcspn(line, "\n"), 80u) << line;
    }
    // pclose returns a wait status, from which WEXITSTATUS takes the exit code. The loop above has
    // read to the end, so the program was not cut off while writing.
    EXPECT_EQ(WEXITSTATUS(pclose(p)), 0);
    for (const char* option : {"--link PATH", "--data FILE", "--pace", "--silent", "--no-echo", "--fall-silent N",
                               "--fault", "--log FILE", "--replay TRACE"})
        EXPECT_NE(help.find(option), std::string::npos) << option;
}

// A word the program does not take ends it before it opens a line, told in
// one line on standard error (an unknown option with the help after it).
TEST(SimProgram, BadWordsAreToldAndEndTheProgram)
{
    if (access(sim_program, X_OK) != 0)
        GTEST_SKIP() << "rir10-sim not built";
    temp_dir dir;
    const struct {
        // Pasted into a shell command as it stands, so the shell splits it into arguments and ''
        // becomes an empty one.
        std::string words;
        // Words that are not accepted end with 2, a log file that cannot be written with 1.
        int status;
        std::string told;   // the first line
    } cases[] = {
        {"--link", 2, "rir10-sim: --link needs a value"},
        {"--pace --fault", 2, "rir10-sim: --fault needs a value"},
        {"--fall-silent x", 2, "rir10-sim: --fall-silent takes a count, not \"x\""},
        {"--fall-silent -1", 2, "rir10-sim: --fall-silent takes a count, not \"-1\""},
        {"--turnaround 100001", 2, "rir10-sim: --turnaround takes a count, not \"100001\""},
        {"--slow-after ''", 2, "rir10-sim: --slow-after takes a count, not \"\""},
        {"--early soon", 2, "rir10-sim: --early takes ignore, garble or late, not \"soon\""},
        {"--fault drop", 2, "rir10-sim: bad fault \"drop\""},
        {"--silent --frobnicate", 2, "rir10-sim: unknown option --frobnicate"},
        {"--log '" + dir.file("no/such.log") + "'", 1, "rir10-sim: cannot write " + dir.file("no/such.log")},
    };
    for (const auto& c : cases) {
        const std::string command = std::string("'") + sim_program + "' " + c.words + " 2>&1";
        FILE* p = popen(command.c_str(), "r");
        ASSERT_NE(p, nullptr);
        char line[512] = "";
        if (!fgets(line, sizeof line, p))
            line[0] = '\0';
        // The rest of the output is read and thrown away. Closing the pipe early could end the
        // program by SIGPIPE, and its exit code would be lost.
        while (fgetc(p) != EOF) {
        }
        EXPECT_EQ(WEXITSTATUS(pclose(p)), c.status) << c.words;
        EXPECT_EQ(std::string(line, strcspn(line, "\n")), c.told) << c.words;
    }
}
