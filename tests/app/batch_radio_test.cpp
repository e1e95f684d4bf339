// rir10 --read and --write on the COM slot RIR10.INI names, against the
// simulated receiver on a pseudo-terminal.
#include "app/batch.h"
#include "base/settings.h"
#include "image/radio_image.h"
#include "sim/sim_pty.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <unistd.h>

namespace {

struct BatchRadio : ::testing::Test {
    sim_server sim;
    char dir[32] = "/tmp/rir10_batch_XXXXXX";
    std::string old_cwd;

    void SetUp() override
    {
        ASSERT_TRUE(sim.start());
        ASSERT_NE(mkdtemp(dir), nullptr);
        char cwd[512];
        ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
        old_cwd = cwd;
        ASSERT_EQ(chdir(dir), 0);
        std::ofstream ini("RIR10.INI");
        ini << "[COMPORT]\nCOM3\n[COM3]\n" << sim.path() << "\n[READDELAY]\n0\n[WRITEDELAY]\n0\n[NOISY]\nNO\n";
    }
    void TearDown() override
    {
        ASSERT_EQ(chdir(old_cwd.c_str()), 0);
        std::string rm = std::string("rm -rf ") + dir;
        ASSERT_EQ(system(rm.c_str()), 0);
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
    EXPECT_EQ(run({"--write", "new.dat", "--since", "old.dat"}), 1);    // needs --fast
    EXPECT_EQ(run({"--write", "new.dat", "--fast", "--since", "gone.dat"}), 1);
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

// Only a whole image goes into the receiver: an empty file or a report
// would overwrite its memory with whatever they hold.
TEST_F(BatchRadio, WriteRefusesAFileThatIsNoImage)
{
    struct {
        const char* name;
        size_t size;
    } cases[] = {{"empty.dat", 0}, {"report.out", 938}, {"long.dat", 25657}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        {
            std::ofstream f(c.name, std::ios::binary);
            f << std::string(c.size, 'R');
        }
        testing::internal::CaptureStderr();
        EXPECT_EQ(run({"--write", c.name}), 1);
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "rir10: " + std::string(c.name) + " is " + std::to_string(c.size) +
                      " bytes long, not 25,656: it is no data file; nothing was sent\n");
    }
    sim.locked([](sim_receiver& r) { EXPECT_TRUE(r.packets.empty()); });
}
