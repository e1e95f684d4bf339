// rir10 --read and --write on the COM slot RIR10.INI names, against the
// simulated receiver on a pseudo-terminal.
#include "app/batch.h"
#include "base/settings.h"
#include "image/radio_image.h"
#include "sim/sim_pty.h"
#include "tests/support/temp_dir.h"

#include <algorithm>
#include <filesystem>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <set>
#include <string>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

namespace {

struct BatchRadio : ::testing::Test {
    sim_server sim;
    temp_dir dir;
    std::string old_cwd;

    void SetUp() override
    {
        ASSERT_TRUE(sim.start());
        char cwd[512];
        ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
        old_cwd = cwd;
        ASSERT_EQ(chdir(dir.path().c_str()), 0);
        std::ofstream ini("RIR10.INI");
        // The other slots name paths in the test's folder, never a port of
        // the machine.
        ini << "[COMPORT]\nCOM3\n[COM3]\n" << sim.path() << "\n[READDELAY]\n0\n[WRITEDELAY]\n0\n[NOISY]\nNO\n";
        for (int slot : {1, 2, 4})
            ini << "[COM" << slot << "]\n" << dir.file("no-port-" + std::to_string(slot)) << "\n";
    }
    void TearDown() override
    {
        ASSERT_EQ(chdir(old_cwd.c_str()), 0);
        sim.stop();
    }

    int run(std::vector<std::string> words)
    {
        words.insert(words.begin(), "rir10");
        std::vector<char*> argv;
        for (auto& w : words)
            argv.push_back(w.data());
        argv.push_back(nullptr);
        return run_batch(int(words.size()), argv.data());
    }

    static std::string file(const char* name)
    {
        std::ifstream f(name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    }
};

}  // namespace

TEST_F(BatchRadio, ReadSavesTheImageAndWriteSendsItBack)
{
    sim.locked([](sim_receiver& r) { std::memcpy(r.mem + 25492, "BANNER FROM THE SIMULATED RECEIVER!!", 36); });
    ASSERT_EQ(run({"--read", "got.dat"}), 0);
    std::string got = file("got.dat");
    ASSERT_EQ(got.size(), 25656u);
    sim.locked([&](sim_receiver& r) { EXPECT_EQ(0, std::memcmp(got.data(), r.mem, 25528)); });

    got[25492] = 'X';
    {
        std::ofstream f("edit.dat", std::ios::binary);
        f.write(got.data(), std::streamsize(got.size()));
    }
    ASSERT_EQ(run({"--write", "edit.dat", "--fast"}), 0);
    sim.locked([](sim_receiver& r) {
        EXPECT_EQ(r.mem[25492], 'X');
        EXPECT_EQ(r.records_written, 2426);   // a loaded file flags every section
    });
}

TEST_F(BatchRadio, SinceSendsOnlyTheRecordsThatDifferFromTheOldFile)
{
    ASSERT_EQ(run({"--read", "old.dat"}), 0);
    std::string img = file("old.dat");
    img[252 + 16 * 1199 + 8] ^= 0x20;   // the label of C9:39
    img[7 + 4] ^= 1;                     // the mode of VFO B
    {
        std::ofstream f("new.dat", std::ios::binary);
        f.write(img.data(), std::streamsize(img.size()));
    }
    sim.locked([](sim_receiver& r) { r.packets.clear(); });
    ASSERT_EQ(run({"--write", "new.dat", "--fast", "--since", "old.dat"}), 0);
    sim.locked([&](sim_receiver& r) {
        ASSERT_EQ(r.packets.size(), 5u);   // two start packets, VFO B, C9:39, the end
        EXPECT_EQ(r.packets[2][0], 0x91);
        EXPECT_EQ(r.packets[3][0], 0xBD);
        EXPECT_EQ(r.packets[3][2], 0x01);
        EXPECT_EQ(0, std::memcmp(img.data(), r.mem, 25528));
    });
    // Nothing differs: the session sends no record and says so.
    sim.locked([](sim_receiver& r) { r.packets.clear(); });
    testing::internal::CaptureStderr();
    ASSERT_EQ(run({"--write", "new.dat", "--fast", "--since", "new.dat"}), 0);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("rir10: No record had changed: nothing was written.\n"),
              std::string::npos);
    sim.locked([](sim_receiver& r) { EXPECT_EQ(r.packets.size(), 3u); });
    EXPECT_EQ(run({"--write", "new.dat", "--since", "old.dat"}), 1);    // needs --fast
    EXPECT_EQ(run({"--write", "new.dat", "--fast", "--since", "gone.dat"}), 1);
}

TEST_F(BatchRadio, ReadAndWriteLeaveBackupsAndVerifyFindsWhatTheReceiverChanged)
{
    ASSERT_EQ(run({"--read", "got.dat"}), 0);
    const std::string got = file("got.dat");
    ASSERT_EQ(run({"--write", "got.dat"}), 0);
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator("backups"))
        if (e.path().extension() == ".DAT")   // each has its note beside it
            names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[0].substr(0, 6), "RIR10-");
    EXPECT_EQ(names[0].substr(names[0].size() - 9), "-read.DAT");
    EXPECT_EQ(names[1].substr(names[1].size() - 10), "-write.DAT");
    EXPECT_TRUE(file(("backups/" + names[0]).c_str()) == got);
    EXPECT_TRUE(file(("backups/" + names[1]).c_str()) == got);

    ASSERT_EQ(run({"--verify", "got.dat"}), 0);
    sim.locked([](sim_receiver& r) { r.mem[252 + 16 * 137 + 8] ^= 0x20; });   // the label of A3:17
    testing::internal::CaptureStdout();
    EXPECT_EQ(run({"--verify", "got.dat"}), 1);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out.substr(0, 22), "channel A3:17: label \"") << out;
    EXPECT_NE(out.find("in the file, \""), std::string::npos) << out;
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << out;
    // [VERIFY] YES: the write reads back what it wrote, and says it matched.
    {
        std::ofstream ini("RIR10.INI", std::ios::app);
        ini << "[VERIFY]\nYES\n[BACKUPS]\nNO\n";
    }
    EXPECT_EQ(run({"--write", "got.dat", "--fast"}), 0);
    EXPECT_EQ(run({"--verify", "got.dat"}), 0);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("backups"), {}), 4);   // with their notes
}

// Only a whole image is what a read starts from: the bytes of a report or a
// longer file would stay in the sections the read does not bring.
TEST_F(BatchRadio, ReadStartsFromZerosOverAFileThatIsNoImage)
{
    {
        std::ofstream f("long.dat", std::ios::binary);
        f << std::string(25657, 'R');
    }
    ASSERT_EQ(run({"--read", "long.dat"}), 0);
    const std::string got = file("long.dat");
    ASSERT_EQ(got.size(), 25656u);
    EXPECT_EQ(got.substr(25528), std::string(128, '\0'));
}

TEST_F(BatchRadio, FailuresGiveExitStatusOne)
{
    {
        // The file the read starts from: its banner and link table are the
        // parts the read does not bring.
        std::string old(25656, '\0');
        old.replace(25492, 36, std::string(36, 'O'));
        old.replace(25528, 4, "LINK");
        std::ofstream f("part.dat", std::ios::binary);
        f.write(old.data(), std::streamsize(old.size()));
    }
    sim.locked([](sim_receiver& r) { r.faults = {{sim_fault::drop, 0x16, 0x01, 0}}; });
    EXPECT_EQ(run({"--read", "part.dat"}), 1);
    const std::string part = file("part.dat");
    ASSERT_EQ(part.size(), 25656u);                // saved all the same
    EXPECT_EQ(part.substr(25492, 36), std::string(36, 'O'));   // the failed banner kept
    EXPECT_EQ(part.substr(25528, 4), "LINK");
    sim.locked([&](sim_receiver& r) { EXPECT_EQ(0, std::memcmp(part.data(), r.mem, 25492)); });
    sim.locked([](sim_receiver& r) {
        r.faults.clear();
        r.silent = true;
    });
    EXPECT_EQ(run({"--read", "none.dat"}), 1);
    EXPECT_NE(access("none.dat", F_OK), 0);        // no receiver, no file
    EXPECT_EQ(run({"--write", "missing.dat"}), 1);
    EXPECT_EQ(run({"--read"}), 1);
    EXPECT_EQ(run({"--write", "a", "b"}), 1);
}

// A read takes minutes: a data file it could not save afterwards is told
// before anything is sent.
TEST_F(BatchRadio, ReadRefusesADataFileItCouldNotSaveBeforeReading)
{
    ASSERT_EQ(mkdir("adir", 0700), 0);
    {
        std::ofstream f("ro.dat", std::ios::binary);
        f << std::string(25656, 'R');
    }
    ASSERT_EQ(chmod("ro.dat", 0444), 0);
    struct {
        const char* name;
        const char* err;
    } cases[] = {
        {"no/dir/got.dat", "rir10: can't write data file no/dir/got.dat: No such file or directory; nothing was read\n"},
        {"adir", "rir10: can't write data file adir: Is a directory; nothing was read\n"},
        {"RO.DAT", "rir10: can't write data file RO.DAT: the file is read-only; nothing was read\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing::internal::CaptureStderr();
        EXPECT_EQ(run({"--read", c.name}), 1);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.err);
    }
    sim.locked([](sim_receiver& r) { EXPECT_TRUE(r.packets.empty()); });
    EXPECT_EQ(file("ro.dat"), std::string(25656, 'R'));
}

// A receiver that falls silent halfway: the data file keeps what it held,
// the status is 1, and the user is told where the records that came went.
TEST_F(BatchRadio, ReadThatLostTheReceiverSavesNothing)
{
    const std::string old(25656, 'O');
    {
        std::ofstream f("kept.dat", std::ios::binary);
        f << old;
    }
    sim.locked([](sim_receiver& r) { r.answer_records = 50; });
    testing::internal::CaptureStderr();
    EXPECT_EQ(run({"--read", "kept.dat"}), 1);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("The receiver stopped answering at "), std::string::npos) << err;
    EXPECT_NE(err.find(" On " + sim.path() + " the cable still echoed: is the receiver still switched on and in "
                       "clone mode?\n"),
              std::string::npos)
        << err;
    EXPECT_NE(err.find("rir10: kept.dat was not saved: the read did not get to the end; the records that came "
                       "are in a backup in backups\n"),
              std::string::npos)
        << err;
    EXPECT_EQ(file("kept.dat"), old);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("backups"), {}), 2);   // the backup and its note
}

// Only a whole image goes into the receiver: an empty file or a report
// would overwrite its memory with whatever they hold.
TEST_F(BatchRadio, WriteRefusesAFileThatIsNoImage)
{
    struct {
        const char* name;
        size_t size;
        const char* told;   // the size as the message gives it
    } cases[] = {{"empty.dat", 0, "0"}, {"report.out", 938, "938"}, {"long.dat", 25657, "25,657"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        {
            std::ofstream f(c.name, std::ios::binary);
            f << std::string(c.size, 'R');
        }
        testing::internal::CaptureStderr();
        EXPECT_EQ(run({"--write", c.name}), 1);
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "rir10: " + std::string(c.name) + " is " + c.told +
                      " bytes long, not 25,656: it is no data file; nothing was sent\n");
        // Nor is such a file taken for what the receiver holds.
        {
            std::ofstream f("whole.dat", std::ios::binary);
            f << std::string(25656, 'W');
        }
        testing::internal::CaptureStderr();
        EXPECT_EQ(run({"--write", "whole.dat", "--fast", "--since", c.name}), 1);
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "rir10: " + std::string(c.name) + " is " + c.told +
                      " bytes long, not 25,656: it is no data file; nothing was sent\n");
    }
    sim.locked([](sim_receiver& r) { EXPECT_TRUE(r.packets.empty()); });
}

// Each backup's note says whether it is what the receiver holds: --backups
// shows it, --since takes only a complete read or write, and --since last
// the newest of them, saying which.
TEST_F(BatchRadio, OnlyACompleteBackupIsTakenForWhatTheReceiverHolds)
{
    struct row {
        const char* what;
        std::vector<std::string> run;
        int answer_records;   // the receiver falls silent after so many (-1: never; 0: a packet is lost)
        const char* listed;   // kind and state as --backups shows them
        bool taken;           // by --since
        std::string path;     // the backup it left
    } rows[] = {
        {"complete read", {"--read", "got.dat"}, -1, "read from the receiver   complete  ", true, ""},
        {"lost receiver", {"--read", "lost.dat"}, 50, "read from the receiver   incomplete", false, ""},
        {"write", {"--write", "got.dat"}, -1, "written to the receiver  complete  ", true, ""},
        {"write with a lost packet", {"--write", "got.dat"}, 0, "written to the receiver  incomplete", false, ""},
    };
    auto names = [] {
        std::set<std::string> n;
        if (std::filesystem::exists("backups"))
            for (const auto& e : std::filesystem::directory_iterator("backups"))
                n.insert("backups/" + e.path().filename().string());
        return n;
    };
    for (row& r : rows) {
        const std::set<std::string> before = names();
        sim.locked([&](sim_receiver& rx) {
            rx.answer_records = r.answer_records > 0 ? r.answer_records : -1;
            // The banner's packet loses its last byte on the way: no echo.
            if (r.answer_records == 0)
                rx.faults = {{sim_fault::drop, 0x96, 0x01, 0}};
        });
        testing::internal::CaptureStderr();
        run(r.run);
        testing::internal::GetCapturedStderr();
        std::set<std::string> made;
        for (const std::string& n : names())
            if (!before.count(n))
                made.insert(n);
        ASSERT_EQ(made.size(), 2u) << r.what;   // the backup and its note
        r.path = *made.begin();
        ASSERT_EQ(r.path.substr(r.path.size() - 4), ".DAT") << r.what;
    }
    sim.locked([&](sim_receiver& rx) {
        rx.answer_records = -1;
        rx.faults.clear();
    });
    // The notes name what failed, for reading it again.
    auto note = [&](const row& r) { return file((r.path.substr(0, r.path.size() - 4) + ".txt").c_str()); };
    EXPECT_EQ(note(rows[0]), "rir10 backup\nkind: read\ncomplete: yes\n");
    EXPECT_EQ(note(rows[1]).substr(0, 54), "rir10 backup\nkind: read\ncomplete: no\nfailed: PMR list ") << note(rows[1]);
    EXPECT_EQ(note(rows[2]), "rir10 backup\nkind: write\ncomplete: yes\n");
    EXPECT_EQ(note(rows[3]), "rir10 backup\nkind: write\ncomplete: no\nfailed: banner 0: banner\n");
    // The edits a signal saved: listed, never taken.
    {
        std::ofstream f("backups/RIR10-20000101-000000-unsaved.DAT", std::ios::binary);
        f << file("got.dat");
    }

    testing::internal::CaptureStdout();
    ASSERT_EQ(run({"--backups", "got.dat"}), 0);
    const std::string listing = testing::internal::GetCapturedStdout();
    for (const row& r : rows) {
        const size_t at = listing.find(r.path);
        ASSERT_NE(at, std::string::npos) << r.what << "\n" << listing;
        const std::string line = listing.substr(listing.rfind('\n', at) + 1, at - listing.rfind('\n', at) - 1);
        EXPECT_EQ(line.substr(21, 35), r.listed) << r.what << "\n" << listing;
    }
    EXPECT_NE(listing.find("unsaved edits"), std::string::npos) << listing;

    const std::string newest_complete = rows[2].path;
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        sim.locked([](sim_receiver& rx) { rx.packets.clear(); });
        testing::internal::CaptureStderr();
        EXPECT_EQ(run({"--write", "got.dat", "--fast", "--since", r.path}), r.taken ? 0 : 1);
        const std::string err = testing::internal::GetCapturedStderr();
        if (!r.taken) {
            EXPECT_NE(err.find("rir10: " + r.path + " is incomplete: "), std::string::npos) << err;
            EXPECT_NE(err.find("; nothing was sent; the newest complete backup is " + newest_complete + "\n"),
                      std::string::npos)
                << err;
            sim.locked([](sim_receiver& rx) { EXPECT_TRUE(rx.packets.empty()); });
        }
    }
    testing::internal::CaptureStderr();
    EXPECT_EQ(run({"--write", "got.dat", "--fast", "--since", rows[3].path}), 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "rir10: " + rows[3].path + " is incomplete: 1 record failed, the first banner; nothing was sent; the "
                                         "newest complete backup is " + newest_complete + "\n");
    testing::internal::CaptureStderr();
    EXPECT_EQ(run({"--write", "got.dat", "--fast", "--since", "backups/RIR10-20000101-000000-unsaved.DAT"}), 1);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("holds unsaved edits, not what the receiver holds"),
              std::string::npos);

    // The backups of the writes above are newer, and complete: remove them
    // and their notes, and --since last takes the first write's.
    for (const std::string& n : names())
        if (!std::any_of(std::begin(rows), std::end(rows),
                         [&](const row& r) { return n.substr(0, n.size() - 4) == r.path.substr(0, r.path.size() - 4); }) &&
            n.find("unsaved") == std::string::npos)
            std::filesystem::remove(n);
    testing::internal::CaptureStderr();
    EXPECT_EQ(run({"--write", "got.dat", "--fast", "--since", "last"}), 0);
    const std::string told = testing::internal::GetCapturedStderr();
    EXPECT_EQ(told.substr(0, told.find('\n') + 1),
              "rir10: --since last: " + newest_complete + ", written to the receiver on " +
                  listing.substr(listing.rfind('\n', listing.find(newest_complete)) + 1, 19) + ".\n");
    std::filesystem::remove_all("backups");
    testing::internal::CaptureStderr();
    EXPECT_EQ(run({"--write", "got.dat", "--fast", "--since", "last"}), 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "rir10: --since last: no complete read or write backup in backups; nothing was sent\n");
}

// A cable that gives no echo: the receiver answers, but the transfers
// cannot work. The failed handshake says so, naming the device, from what
// it saw itself: one read of VFO A and the end packet, no second handshake.
TEST_F(BatchRadio, ACableWithoutEchoIsToldByTheHandshakeThatFailed)
{
    sim.locked([](sim_receiver& r) { r.no_echo = true; });
    testing::internal::CaptureStderr();
    EXPECT_EQ(run({"--read", "got.dat"}), 1);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err, "rir10: The cable gives no echo. The receiver answers on " + sim.path() +
                       ", but the cable gives back nothing of what is sent, and the transfers need that echo: use a "
                       "clone cable made for the DJ-X10.\n");
    EXPECT_NE(access("got.dat", F_OK), 0);
    sim.locked([](sim_receiver& r) {
        ASSERT_EQ(r.packets.size(), 4u);
        EXPECT_EQ(r.packets[0][0], 0x02);
        EXPECT_EQ(r.packets[1][0], 0x02);
        EXPECT_EQ(r.packets[2][0], 0x10);   // VFO A
        EXPECT_EQ(r.packets[3][0], 0x00);   // the end packet
        EXPECT_EQ(r.records_written, 0);
    });
}

// An image of zero bytes only erases the receiver: a command refuses it
// before the handshake unless told --force.
TEST_F(BatchRadio, WriteOfAnAllZeroImageNeedsForce)
{
    {
        std::ofstream f("Z.DAT", std::ios::binary);
        f << std::string(25656, '\0');
    }
    for (const std::vector<std::string>& words :
         {std::vector<std::string>{"--write", "Z.DAT"}, {"--write", "Z.DAT", "--fast"}}) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(run(words), 1);
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "rir10: Z.DAT holds nothing but zero bytes: written, it would erase the receiver's channels, "
                  "bandplan and settings; nothing was sent (--force writes it all the same)\n");
    }
    sim.locked([](sim_receiver& r) {
        EXPECT_TRUE(r.packets.empty());
        EXPECT_EQ(r.sessions, 0);
    });
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), {}), 2);   // no backups folder

    ASSERT_EQ(run({"--write", "Z.DAT", "--force"}), 0);
    sim.locked([](sim_receiver& r) {
        EXPECT_EQ(r.records_written, 2426);
        EXPECT_EQ(std::count(r.mem, r.mem + 25528, 0), 25528);
    });
}

namespace {

// Where the spawned program's standard error goes.
constexpr int ERR_TO_FILE = -1;   // err.txt
constexpr int ERR_CLOSED = -2;    // closed, as `2>&-` leaves it

// Runs the built program with words in the current folder, its standard
// error into err.txt (or closed, or onto the descriptor err); returns its
// pid.
pid_t spawn_rir10(const std::vector<std::string>& words, int err = ERR_TO_FILE)
{
    std::vector<std::string> all = {RIR10_BINARY_DIR "/rir10"};
    all.insert(all.end(), words.begin(), words.end());
    std::vector<char*> argv;
    for (auto& w : all)
        argv.push_back(w.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    if (err == ERR_TO_FILE)
        posix_spawn_file_actions_addopen(&fa, STDERR_FILENO, "err.txt", O_WRONLY | O_CREAT | O_TRUNC, 0600);
    else if (err == ERR_CLOSED)
        posix_spawn_file_actions_addclose(&fa, STDERR_FILENO);
    else
        posix_spawn_file_actions_adddup2(&fa, err, STDERR_FILENO);
    posix_spawn_file_actions_addopen(&fa, STDIN_FILENO, "RIR10.INI", O_RDONLY, 0);
    pid_t pid = -1;
    posix_spawn(&pid, argv[0], &fa, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&fa);
    return pid;
}

// The exit status of pid, waited for up to a deadline; -1 when it did not
// end (it is then killed).
int wait_status(pid_t pid, int seconds)
{
    for (int i = 0; i < seconds * 100; i++) {
        int st = 0;
        if (waitpid(pid, &st, WNOHANG) == pid)
            return WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
        usleep(10000);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    return -1;
}

bool same_settings(const termios& a, const termios& b)
{
    return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag && a.c_lflag == b.c_lflag &&
           std::memcmp(a.c_cc, b.c_cc, sizeof a.c_cc) == 0;
}

}  // namespace

// A signal in the middle of a transfer ends it in order: the end packet
// goes out, the line gets its settings back, nobody holds the port, and
// the user is told. The next run can use the port at once.
TEST_F(BatchRadio, SignalEndsTheTransferAndGivesThePortBack)
{
    const int pty = open(sim.path().c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    ASSERT_GE(pty, 0);
    termios before{};
    ASSERT_EQ(tcgetattr(pty, &before), 0);
    {
        std::ofstream f("edit.dat", std::ios::binary);
        f << std::string(25492, '\0') << std::string(36, 'E') << std::string(128, '\0');
    }
    struct {
        const char* verb;
        int sig;
        const char* told;
    } cases[] = {
        {"--read", SIGINT, "rir10: stopped by SIGINT: the transfer was ended and "},
        {"--write", SIGTERM, "rir10: stopped by SIGTERM: the transfer was ended and "},
        {"--read", SIGHUP, "rir10: stopped by SIGHUP: the transfer was ended and "},
        {"--write", SIGQUIT, "rir10: stopped by SIGQUIT: the transfer was ended and "},
        {"--read", SIGUSR1, "rir10: stopped by SIGUSR1: the transfer was ended and "},
        {"--write", SIGUSR2, "rir10: stopped by SIGUSR2: the transfer was ended and "},
        {"--read", SIGALRM, "rir10: stopped by SIGALRM: the transfer was ended and "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.verb + std::string(" ") + c.told);
        int sessions = 0;
        size_t packets = 0;
        sim.locked([&](sim_receiver& r) {
            sessions = r.sessions;
            packets = r.packets.size();
        });
        const char* data = std::strcmp(c.verb, "--read") == 0 ? "got.dat" : "edit.dat";
        const pid_t pid = spawn_rir10({c.verb, data});
        ASSERT_GT(pid, 0);
        // Well into the transfer: some hundred records.
        bool under_way = false;
        for (int i = 0; i < 2000 && !under_way; i++) {
            sim.locked([&](sim_receiver& r) { under_way = r.packets.size() >= packets + 300; });
            if (!under_way)
                usleep(5000);
        }
        ASSERT_TRUE(under_way);
        kill(pid, c.sig);
        EXPECT_EQ(wait_status(pid, 30), 1);
        const std::string err = file("err.txt");
        EXPECT_NE(err.find(c.told + sim.path() + " released; "), std::string::npos) << err;
        EXPECT_NE(err.find("The transfer was stopped at "), std::string::npos) << err;
        EXPECT_NE(access("got.dat", F_OK), 0);   // half an image is not saved
        sim.locked([&](sim_receiver& r) {
            EXPECT_EQ(r.sessions, sessions + 1);   // the end packet came
            EXPECT_FALSE(r.in_session);
        });
        termios after{};
        ASSERT_EQ(tcgetattr(pty, &after), 0);
        EXPECT_TRUE(same_settings(before, after));
        int exclusive = -1;
        ASSERT_EQ(ioctl(pty, TIOCGEXCL, &exclusive), 0);
        EXPECT_EQ(exclusive, 0);
    }
    close(pty);
    EXPECT_EQ(wait_status(spawn_rir10({"--read", "got.dat"}), 60), 0) << file("err.txt");
    EXPECT_EQ(file("got.dat").size(), 25656u);
}

// Started with standard error closed, as a script's `2>&-` leaves it, the
// program must not take the serial port for descriptor 2: the progress
// lines would go out on the clone line among the records.
TEST_F(BatchRadio, ClosedStandardErrorSendsNothingStrayToTheReceiver)
{
    ASSERT_EQ(run({"--read", "base.dat"}), 0);
    std::string img = file("base.dat");
    for (int c = 0; c < 1200; c++)
        std::memcpy(&img[252 + 16 * c + 8], "CLOSED 2", 8);   // every label
    {
        std::ofstream f("new.dat", std::ios::binary);
        f.write(img.data(), std::streamsize(img.size()));
    }
    sim.locked([](sim_receiver& r) { r.stray_bytes = 0; });
    EXPECT_EQ(wait_status(spawn_rir10({"--write", "new.dat"}, ERR_CLOSED), 120), 0);
    sim.locked([&](sim_receiver& r) {
        EXPECT_EQ(r.stray_bytes, 0);
        EXPECT_EQ(0, std::memcmp(img.data(), r.mem, 25528));
    });
}

// A reader that goes away (`2>&1 | head -1`) must not end the transfer
// between records: the write goes on to its end packet and the receiver
// holds the whole file.
TEST_F(BatchRadio, ClosedPipeOnStandardErrorLetsTheWriteFinish)
{
    ASSERT_EQ(run({"--read", "base.dat"}), 0);
    std::string img = file("base.dat");
    for (int c = 0; c < 1200; c++)
        std::memcpy(&img[252 + 16 * c + 8], "PIPE END", 8);
    {
        std::ofstream f("new.dat", std::ios::binary);
        f.write(img.data(), std::streamsize(img.size()));
    }
    int sessions = 0;
    sim.locked([&](sim_receiver& r) { sessions = r.sessions; });
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t pid = spawn_rir10({"--write", "new.dat"}, fds[1]);
    close(fds[1]);
    char c = 0;
    while (read(fds[0], &c, 1) == 1 && c != '\n') {
    }
    close(fds[0]);   // as head does after its line
    EXPECT_EQ(wait_status(pid, 120), 0);
    sim.locked([&](sim_receiver& r) {
        EXPECT_EQ(r.sessions, sessions + 1);
        EXPECT_EQ(0, std::memcmp(img.data(), r.mem, 25528));
    });
}

// A FIFO as the data file is refused before the first packet when nothing
// reads from it, instead of after the whole read; with a reader it gets
// the image.
TEST_F(BatchRadio, ReadIntoAFifoChecksForItsReaderFirst)
{
    ASSERT_EQ(mkfifo("out.fifo", 0600), 0);
    sim.locked([](sim_receiver& r) { r.packets.clear(); });
    testing::internal::CaptureStderr();
    EXPECT_EQ(run({"--read", "out.fifo"}), 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "rir10: can't write data file out.fifo: it is a FIFO that no program reads from; nothing was read\n");
    sim.locked([](sim_receiver& r) { EXPECT_TRUE(r.packets.empty()); });

    const int reader = open("out.fifo", O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    EXPECT_EQ(run({"--read", "out.fifo"}), 0);
    std::string got(30000, '\0');
    const ssize_t n = read(reader, got.data(), got.size());
    close(reader);
    ASSERT_EQ(n, 25656);
    sim.locked([&](sim_receiver& r) { EXPECT_EQ(0, std::memcmp(got.data(), r.mem, 25528)); });
}

// The line trace is an output like the others: never appended to the data
// file in use (even by the probe, which does not load it) or to the
// configuration.
TEST_F(BatchRadio, TheTraceIsNeverAppendedToAnInput)
{
    {
        std::ofstream f("RIR10.DAT", std::ios::binary);
        f << std::string(25656, 'D');
    }
    const std::string ini = file("RIR10.INI");
    for (const char* trace : {"RIR10.DAT", "rir10.dat", "RIR10.INI"}) {
        SCOPED_TRACE(trace);
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        run({"--probe", "--trace", trace});
        testing::internal::GetCapturedStdout();
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find(std::string("The line trace cannot be written to ") + trace + ": it is the "),
                  std::string::npos)
            << err;
        EXPECT_EQ(file("RIR10.DAT"), std::string(25656, 'D'));
        EXPECT_EQ(file("RIR10.INI"), ini);
    }
    run({"--probe", "--trace", "probe.txt"});
    EXPECT_NE(file("probe.txt").find(" line trace, "), std::string::npos);
}

namespace {

// Everything the spawned program writes onto fd until it closes, each
// read(2) as it came.
std::vector<std::string> chunks_until_closed(int fd)
{
    std::vector<std::string> chunks;
    char b[4096];
    ssize_t n;
    while ((n = read(fd, b, sizeof b)) > 0)
        chunks.emplace_back(b, size_t(n));
    return chunks;
}

std::string joined(const std::vector<std::string>& chunks)
{
    std::string all;
    for (const std::string& c : chunks)
        all += c;
    return all;
}

}  // namespace

// Not on a terminal: a line at every tenth of the read and the closing
// line, each handed over whole (a reader of the pipe never sees half a
// line), no bar and no control bytes.
TEST_F(BatchRadio, ProgressOnAPipeIsALineEveryTenthAndAClosingLine)
{
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t pid = spawn_rir10({"--read", "got.dat"}, fds[1]);
    close(fds[1]);
    const std::vector<std::string> chunks = chunks_until_closed(fds[0]);
    close(fds[0]);
    EXPECT_EQ(wait_status(pid, 120), 0);
    const std::string err = joined(chunks);
    for (const std::string& c : chunks)
        EXPECT_EQ(c.back(), '\n') << c;
    std::vector<std::string> lines;
    for (size_t at = 0, nl; (nl = err.find('\n', at)) != std::string::npos; at = nl + 1)
        lines.push_back(err.substr(at, nl - at));
    ASSERT_EQ(lines.size(), 11u) << err;
    for (int t = 1; t <= 10; t++)
        EXPECT_EQ(lines[size_t(t - 1)].rfind(std::to_string(t * 10) + " %  ", 0), 0u) << lines[size_t(t - 1)];
    EXPECT_EQ(lines[9].rfind("100 %  2,426/2,426 records  ", 0), 0u) << lines[9];
    EXPECT_NE(lines[5].find(" left"), std::string::npos) << lines[5];
    EXPECT_EQ(lines[10].rfind("Read 2,426 records in ", 0), 0u) << lines[10];
    EXPECT_EQ(lines[10].substr(lines[10].size() - 16), "; saved got.dat.");
    EXPECT_EQ(err.find_first_of("\r\033"), std::string::npos);
}

// On a terminal: one bar line redrawn in place, ended by a newline when the
// read is over, then the closing line.
TEST_F(BatchRadio, ProgressOnATerminalIsOneBarLineAndAClosingLine)
{
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(master, 0);
    ASSERT_EQ(grantpt(master), 0);
    ASSERT_EQ(unlockpt(master), 0);
    const int slave = open(ptsname(master), O_RDWR | O_NOCTTY);
    ASSERT_GE(slave, 0);
    termios raw;
    ASSERT_EQ(tcgetattr(slave, &raw), 0);
    cfmakeraw(&raw);
    ASSERT_EQ(tcsetattr(slave, TCSANOW, &raw), 0);
    const pid_t pid = spawn_rir10({"--read", "got.dat"}, slave);
    close(slave);
    const std::string err = joined(chunks_until_closed(master));   // EIO once the program is gone
    close(master);
    EXPECT_EQ(wait_status(pid, 120), 0);
    const size_t bar_end = err.find('\n');
    ASSERT_NE(bar_end, std::string::npos) << err;
    const std::string bar = err.substr(0, bar_end);
    const std::string closing = err.substr(bar_end + 1);
    EXPECT_EQ(closing.rfind("Read 2,426 records in ", 0), 0u) << closing;
    EXPECT_EQ(closing.substr(closing.size() - 17), "; saved got.dat.\n") << closing;
    // Each redraw starts at the line's start and clears what the last left;
    // none is wider than an 80-column terminal.
    ASSERT_EQ(bar.rfind("\r[", 0), 0u);
    for (size_t at = 0; at < bar.size();) {
        const size_t next = bar.find('\r', at + 1);
        const std::string draw = bar.substr(at, next == std::string::npos ? std::string::npos : next - at);
        EXPECT_EQ(draw.rfind("\r[", 0), 0u) << draw;
        EXPECT_EQ(draw.substr(draw.size() - 3), "\033[K") << draw;
        EXPECT_LE(draw.size(), 1 + 79 + 3u) << draw;
        at = next == std::string::npos ? bar.size() : next;
    }
    const std::string last = bar.substr(bar.rfind('\r'));
    EXPECT_EQ(last.rfind("\r[####################] 2,426/2,426  100 %  ", 0), 0u) << last;
}

// --again reads only what the last read missed and merges it: after
// dropped records into the data file the read saved, after a receiver that
// fell silent into the read's backup (the data file was left as it was);
// either way the file ends up holding what the receiver holds.
TEST_F(BatchRadio, AgainReadsWhatTheLastReadMissedIntoTheFile)
{
    testing::internal::CaptureStderr();
    EXPECT_EQ(run({"--read", "got.dat", "--again"}), 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "rir10: Nothing to read again: no read backup lists records that failed.\n");

    const std::string old(25656, 'O');
    struct {
        const char* name;
        void (*fault)(sim_receiver&);
        const char* asked;
    } const cases[] = {
        {"dropped", [](sim_receiver& r) { r.faults = {{sim_fault::drop, 0x16, 0x01, 0}, {sim_fault::drop, 0x21, 0x03, 0}}; }, "2"},
        {"silent", [](sim_receiver& r) { r.answer_records = 50; }, "2,376"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string data = std::string(c.name) + ".dat";
        {
            std::ofstream f(data, std::ios::binary);
            f << old;
        }
        sim.locked(c.fault);
        EXPECT_EQ(run({"--read", data}), 1);
        sim.locked([](sim_receiver& r) {
            r.faults.clear();
            r.answer_records = -1;
            r.packets.clear();
        });
        testing::internal::CaptureStderr();
        EXPECT_EQ(run({"--read", data, "--again"}), 0);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find(std::string("rir10: All ") + c.asked + " records came.\n"), std::string::npos) << err;
        EXPECT_NE(err.find("; saved " + data + ".\n"), std::string::npos) << err;
        const std::string got = file(data.c_str());
        ASSERT_EQ(got.size(), 25656u);
        sim.locked([&](sim_receiver& r) {
            EXPECT_EQ(0, std::memcmp(got.data(), r.mem, 25528));
            // Two start packets, the records asked for, the end packet.
            if (std::strcmp(c.asked, "2") == 0) {
                EXPECT_EQ(r.packets.size(), 5u);
            }
        });
        EXPECT_EQ(got.substr(25528), old.substr(25528));   // the link table is not read
        // The read again left nothing missing.
        testing::internal::CaptureStderr();
        EXPECT_EQ(run({"--read", data, "--again"}), 1);
        EXPECT_NE(testing::internal::GetCapturedStderr().find("Nothing to read again"), std::string::npos);
    }
}
