// rir10 --probe against the simulated receiver on a pseudo-terminal, named
// by the RIR10.INI of a temporary folder.
#include "app/batch.h"
#include "sim/sim_pty.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

namespace {

// Puts a simulated receiver behind slot COM3 and runs the probe against it in process. SetUp
// starts the simulator before it writes the configuration, which needs the simulator's path. A
// test may then change the receiver or the configuration before it calls run and checks the exit
// status and the printed report.
struct BatchProbe : ::testing::Test {
    sim_server sim;
    temp_dir dir;
    // Declared after dir, so it is destroyed before the folder it entered.
    std::unique_ptr<in_directory> cwd;

    void SetUp() override
    {
        ASSERT_TRUE(sim.start());
        cwd = std::make_unique<in_directory>(dir.path());
        dir.put("RIR10.INI", "[COMPORT]\nCOM3\n[COM3]\n" + sim.path() + "\n[READDELAY]\n0\n[NOISY]\nNO\n");
    }
    void TearDown() override { sim.stop(); }

    int run(std::vector<std::string> words, std::string* out)
    {
        words.insert(words.begin(), "rir10");
        words.insert(words.begin() + 1, "--probe");
        // The pointers are taken only after both inserts, which may move the strings. With --trace
        // probe.trace the count passed is 4, as the closing null is left out of it.
        std::vector<char*> argv;
        for (auto& w : words)
            argv.push_back(w.data());
        argv.push_back(nullptr);
        testing::internal::CaptureStdout();
        const int status = run_batch(int(words.size()), argv.data());
        *out = testing::internal::GetCapturedStdout();
        return status;
    }
};

}  // namespace

TEST_F(BatchProbe, ReceiverFoundWithATraceOfTheTest)
{
    std::string out;
    EXPECT_EQ(run({"--trace", "probe.trace"}, &out), 0);
    EXPECT_NE(out.find("Device:   " + sim.path() + " (COM3)\n"), std::string::npos) << out;
    EXPECT_NE(out.find("It is:    a pseudo-terminal"), std::string::npos) << out;
    EXPECT_NE(out.find("Line:     9600 baud, 8 data bits, no parity, 1 stop bit, no flow control"),
              std::string::npos)
        << out;
    // The configuration turns off neither DTR nor RTS, and the report then leaves this line out.
    EXPECT_EQ(out.find("\nLines:"), std::string::npos) << out;
    EXPECT_NE(out.find("\nVerdict:  Receiver found: ready for a full read.\n"), std::string::npos) << out;
    const std::string trace = read_file(dir.file("probe.trace"));
    // A backward search from position 0 can match only at the very start, so this checks how the
    // trace opens.
    EXPECT_EQ(trace.rfind("rir10 " RIR10_VERSION " line trace, ", 0), 0u) << trace;
    EXPECT_NE(trace.find(" > 10 00 01 11\n"), std::string::npos) << trace;   // the one read request
    EXPECT_EQ(trace.find(" > 90"), std::string::npos) << trace;              // nothing written
    sim.locked([](sim_receiver& r) { EXPECT_EQ(r.records_written, 0); });
}

TEST_F(BatchProbe, NoReceiverEndsWithStatus1)
{
    sim.locked([](sim_receiver& r) { r.silent = true; });
    std::string out;
    EXPECT_EQ(run({}, &out), 1);
    EXPECT_NE(out.find("Verdict:  The cable answers but the receiver does not"), std::string::npos) << out;
    EXPECT_EQ(run({"--trace"}, &out), 1);
}

TEST_F(BatchProbe, SaysWhichLinesDtrAndRtsDropped)
{
    // This stands in for the whole configuration, so the slot and path are given again. RTS is not
    // named and stays on.
    dir.put("RIR10.INI", "[COMPORT]\nCOM3\n[COM3]\n" + sim.path() + "\n[READDELAY]\n0\n[DTR]\nNO\n");
    std::string out;
    EXPECT_EQ(run({}, &out), 0);
    EXPECT_NE(out.find("\nLines:    DTR off ([DTR] NO), RTS on\n"), std::string::npos) << out;
}
