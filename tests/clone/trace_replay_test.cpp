// A line trace recorded from a read, played back by the simulated receiver:
// the program reads the same image from the replay as from the receiver.
#include "clone/read_radio.h"
#include "clone/session.h"
#include "clone_fixture.h"
#include "serial/line_trace.h"
#include "sim/sim_replay.h"
#include "tests/support/temp_dir.h"

#include <sstream>

using TraceReplay = CloneOnSimLine;

TEST_F(TraceReplay, RecordedReadReplaysToTheSameImage)
{
    temp_dir dir;
    const std::string file = dir.file("line.trace");
    std::snprintf(tracefspc, sizeof tracefspc, "%s", file.c_str());
    // The trace holds a retry and a late answer as well.
    rx.faults = {{sim_fault::drop, 0x21, 0x23, 1}, {sim_fault::delay, 0x15, 0x64, 1, 400}};
    ASSERT_EQ(read_radio(), 0);
    ASSERT_EQ(session.retried, 1);
    trace_close();
    tracefspc[0] = '\0';
    const std::string recorded(reinterpret_cast<const char*>(&x10), sizeof x10);

    std::istringstream lines(read_file(file));
    std::string first, second, third;
    std::getline(lines, first);
    std::getline(lines, second);
    EXPECT_EQ(first.rfind("rir10 " RIR10_VERSION " line trace, ", 0), 0u) << first;
    // Every byte each way with its time in milliseconds.
    EXPECT_EQ(second.substr(10), " > 02 0c 01 58 48 36 30 35 20 56 30 30 2e 30 30 ae") << second;
    std::getline(lines, third);
    EXPECT_EQ(third.substr(10, 2), " <") << third;

    sim_replay replay;
    std::string error;
    ASSERT_TRUE(replay.load(file, &error)) << error;
    sim_receiver player;
    fill_pattern(player.mem, 99);   // its own memory plays no part
    player.replay = &replay;
    sim_line replay_line{player, clk};
    attach_comline(&replay_line);
    std::memset(&x10, 0, sizeof x10);
    ui.messages.clear();
    EXPECT_EQ(read_radio(), 0);
    EXPECT_EQ(session_failures(), 0);
    EXPECT_TRUE(ui.messages.empty()) << ui.messages[0];
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&x10), sizeof x10), recorded);
    attach_comline(&line);
}

TEST_F(TraceReplay, FilesThatHoldNoTraceAreRefused)
{
    temp_dir dir;
    dir.put("empty", "");
    dir.put("text", "rir10 1.10 line trace, 2026-12-22\n# port opened\nhello\n");
    sim_replay replay;
    std::string error;
    for (const char* name : {"empty", "text", "missing"}) {
        EXPECT_FALSE(replay.load(dir.file(name), &error)) << name;
        EXPECT_NE(error.find(dir.file(name)), std::string::npos) << error;
    }
}
