// A user's session with rir10 --demo in a real terminal: tmux runs the
// program with the simulated receiver behind its COM slot, keys go in with
// send-keys and the screen comes back with capture-pane. Each test has its
// own tmux server (-L) and its own directory; every wait has a deadline.
// One session reads the rir10-sim program on a pseudo-terminal instead.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "tests/e2e/tmux_session.h"
#include "tests/support/temp_dir.h"
#include "clone/read_again.h"
#include "clone/record_attempts.h"
#include "image/data_file.h"
#include "image/radio_image.h"
#include "sim/sim_memory.h"

namespace {

class demo_session : public tmux_test {
protected:
    demo_session() : tmux_test(20) {}

    // The configuration: the slots not in use on devices that do not exist
    // (COM1 on com1 when one is given), and the given extra lines.
    void config(const std::string& extra, const std::string& com1 = "")
    {
        std::ofstream f(dir / "RIR10.INI");
        for (int i = 1; i <= 4; i++)
            f << "[COM" << i << "]\n"
              << (i == 1 && !com1.empty() ? com1 : (dir / ("no-such-com" + std::to_string(i))).string()) << "\n";
        f << extra;
    }

    // The program with words in an 80 x 25 terminal. A marker line before it shows
    // what the terminal showed first; the terminal's modes are kept before
    // and after it, and its exit status is printed. An empty folder stands
    // for the root, so that no USB adapter of the machine is ever found.
    void start(const std::string& words = "--demo")
    {
        std::filesystem::create_directory(dir / "sysroot");
        std::filesystem::create_directory(dir / "tmp");
        std::string program = std::string(RIR10_BINARY_DIR) + "/rir10";
        std::string script = "cd " + shell_quote(dir.string()) + " && stty -g > modes.before && echo BEFORE-RIR10 && " +
                             "RIR10_DEMO_WIRE=instant RIR10_SYSROOT=" + shell_quote((dir / "sysroot").string()) +
                             " TMPDIR=" + shell_quote((dir / "tmp").string()) + " " + shell_quote(program) +
                             " " + words + "; echo \"status=$?\"; stty -g > modes.after; sleep 120";
        open(script);
    }

    // The screen line that shows channel name ("A0:00").
    std::string channel_line(const std::string& name)
    {
        std::string s = screen();
        size_t at = s.find(name);
        if (at == std::string::npos)
            return "";
        return s.substr(at, s.find('\n', at) - at);
    }

    bool wait_line(const std::string& name, const std::string& text, int seconds = 60)
    {
        return wait_until([&] { return channel_line(name).find(text) != std::string::npos; }, seconds);
    }

    // From the title screen to the idle channel screen.
    void past_title()
    {
        ASSERT_TRUE(wait_for("Press a key to continue")) << screen();
        keys("Enter");
        ASSERT_TRUE(wait_for("Interface Status: Idle")) << screen();
    }

    // A transfer from its key: the question, Y, for a write the count of
    // records written, then the idle status again. unsaved: the edits would
    // be lost, so the editor asks that first.
    void transfer(const char* key, bool unsaved = false)
    {
        keys(key);
        if (unsaved) {
            ASSERT_TRUE(wait_for("Changes not saved. Read anyway? (Y/N)")) << screen();
            keys("y");
        }
        ASSERT_TRUE(wait_for("Do you want to do this? (Y/N)")) << screen();
        keys("y");
        if (std::string(key) == "F10") {
            ASSERT_TRUE(wait_for("2,426 records written to the DJ-X10.", 120)) << screen();
            keys("Enter");
        }
        ASSERT_TRUE(wait_gone("STAND BY", 120)) << screen();
        ASSERT_TRUE(wait_for("Interface Status: Idle")) << screen();
    }
};

TEST_F(demo_session, edit_save_write_read_export_import_and_quit)
{
    config("[READDELAY]\n0\n[WRITEDELAY]\n0\n[ACKDELAY]\n0\n");
    start();
    past_title();

    // A frequency and a label for A0:00.
    keys("1 4 5 . 5 2 5");
    ASSERT_TRUE(wait_line("A0:00", "145.5250")) << screen();
    keys("Left");
    keys("E 2 E");
    ASSERT_TRUE(wait_line("A0:00", "E2E")) << screen();

    // Saved under the data file's name.
    keys("F8");
    ASSERT_TRUE(wait_for("RIR10.DAT written.")) << screen();
    keys("Enter");
    std::string saved = read_file(dir / "RIR10.DAT");
    ASSERT_EQ(saved.size(), 25656u);
    EXPECT_EQ(saved.substr(252, 4), std::string("\x00\xde\x0d\xb4", 4));   // 14,552,500
    EXPECT_EQ(saved.substr(260, 3), "E2E");

    // Into the receiver, then changed here, then read back from it.
    transfer("F10");
    keys("Right");
    keys("4 3 3 . 1 2 5");
    ASSERT_TRUE(wait_line("A0:00", "433.1250")) << screen();
    transfer("F9", true);
    ASSERT_TRUE(wait_line("A0:00", "145.5250")) << screen();
    EXPECT_NE(channel_line("A0:00").find("E2E"), std::string::npos) << screen();
    // The backups of the simulated receiver are in a folder of the run's
    // own, with their notes; none is among the user's.
    std::vector<std::filesystem::path> runs(std::filesystem::directory_iterator(dir / "tmp"), {});
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].filename().string().substr(0, 11), "rir10-demo-");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(runs[0]), {}), 4);
    EXPECT_FALSE(std::filesystem::exists(dir / "backups"));

    // SHIFT/CTRL/ALT-E: a terminal sends Ctrl+Alt+E for it. ENTER takes
    // rir10's own lines.
    keys("C-M-e");
    ASSERT_TRUE(wait_for("Press R, C, G, S or ESC")) << screen();
    keys("Enter");
    ASSERT_TRUE(wait_for("exported to EXPORT.CSV")) << screen();
    keys("Enter");
    std::string csv = read_file(dir / "export.csv");
    EXPECT_NE(csv.find(" 145.5250,"), std::string::npos) << csv;
    EXPECT_NE(csv.find("E2E"), std::string::npos) << csv;

    {
        std::ofstream in(dir / "IMPORT.CSV");
        in << "CHANNEL,X,FREQ,X,X,X,LABEL,\n2,x,433.125,x,x,x,IMPORTED,\n";
    }
    keys("C-M-i");
    ASSERT_TRUE(wait_for("Import the list in file (ENTER: IMPORT.CSV):")) << screen();
    keys("Enter");
    ASSERT_TRUE(wait_for("IMPORT.CSV imported successfully.")) << screen();
    keys("Enter");
    ASSERT_TRUE(wait_line("A0:01", "IMPORTED")) << screen();
    EXPECT_NE(channel_line("A0:01").find("433.1250"), std::string::npos) << screen();

    // The import is neither saved nor written.
    keys("M-f");
    keys("x");
    ASSERT_TRUE(wait_for("Changes not saved. Quit anyway? (Y/N)")) << screen();
    keys("y");
    ASSERT_TRUE(wait_for("status=0")) << screen();
    EXPECT_NE(screen().find("BEFORE-RIR10"), std::string::npos);
    EXPECT_EQ(read_file(dir / "modes.before"), read_file(dir / "modes.after"));
    EXPECT_TRUE(std::filesystem::is_empty(dir / "tmp"));   // gone with the program
    EXPECT_FALSE(std::filesystem::exists(dir / "backups"));
}

// A channel list in the common format, as a user brings one: Ctrl+Alt+I
// with L puts each row at its Location, the export's C writes it back in
// the 21 columns, and a list with a bad row changes nothing and says why.
TEST_F(demo_session, a_common_channel_list_imports_and_exports)
{
    config("");
    start();
    past_title();
    {
        std::ofstream in(dir / "IMPORT.CSV", std::ios::binary);
        in << "\xEF\xBB\xBFLocation;Name;Frequency;Duplex;Offset;Tone;Mode;TStep;Skip;Callsign\r\n"
              "3;\"Tower; main\";118,700000;;0,000000;;AM;25,00;S;EGLL\r\n";
    }
    keys("C-M-i");
    ASSERT_TRUE(wait_for("Import the list in file (ENTER: IMPORT.CSV):")) << screen();
    keys("Enter");
    ASSERT_TRUE(wait_for("Press L, A, R or ESC")) << screen();
    keys("l");
    ASSERT_TRUE(wait_for("1 channel set, A0:03 - A0:03.")) << screen();
    keys("Enter");
    ASSERT_TRUE(wait_line("A0:03", "118.7000")) << screen();
    EXPECT_NE(channel_line("A0:03").find("AM    25 KHz   Yes"), std::string::npos) << channel_line("A0:03");
    EXPECT_NE(channel_line("A0:03").find("Tower; m"), std::string::npos) << channel_line("A0:03");

    keys("C-M-e");
    ASSERT_TRUE(wait_for("Press R, C, G, S or ESC")) << screen();
    keys("c");
    ASSERT_TRUE(wait_for("exported to EXPORT.CSV")) << screen();
    keys("Enter");
    EXPECT_EQ(read_file(dir / "export.csv"),
              "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,RxDtcsCode,"
              "CrossMode,Mode,TStep,Skip,Power,Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE\n"
              "3,\"Tower; m\",118.700000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,AM,25.00,S,,,,,,\n");

    {
        std::ofstream in(dir / "IMPORT.CSV", std::ios::binary);
        in << "Location,Name,Frequency,Mode\n3,Other,145.500000,FM\n4,D-STAR,145.375000,DV\n";
    }
    keys("C-M-i");
    ASSERT_TRUE(wait_for("Import the list in file (ENTER: IMPORT.CSV):")) << screen();
    keys("Enter");
    ASSERT_TRUE(wait_for("Press L, A, R or ESC")) << screen();
    keys("l");
    ASSERT_TRUE(wait_for("Nothing was imported: 1 row problem in IMPORT.CSV.")) << screen();
    EXPECT_NE(screen().find("line 3, Mode \"DV\": not AM, FM, NFM, WFM, USB, LSB, CW or Auto"), std::string::npos)
        << screen();
    keys("Enter");
    ASSERT_TRUE(wait_gone("Nothing was imported")) << screen();
    EXPECT_NE(channel_line("A0:03").find("118.7000"), std::string::npos) << screen();

    keys("M-f");
    keys("x");
    ASSERT_TRUE(wait_for("Changes not saved. Quit anyway? (Y/N)")) << screen();
    keys("y");
    ASSERT_TRUE(wait_for("status=0")) << screen();
}

// The simulated receiver stands behind every slot: a slot chosen with F2
// reads it too, instead of the device RIR10.INI names for that slot.
TEST_F(demo_session, another_slot_chosen_with_f2_still_reaches_the_simulated_receiver)
{
    config("[READDELAY]\n0\n[WRITEDELAY]\n0\n[ACKDELAY]\n0\n");
    start();
    past_title();
    keys("F2");
    ASSERT_TRUE(wait_for("1-4: COM slot")) << screen();
    keys("1");
    ASSERT_TRUE(wait_for("Using COM1")) << screen();
    transfer("F9");
    ASSERT_TRUE(wait_line("A0:00", "LW 198")) << screen();

    keys("M-f");
    keys("x");
    ASSERT_TRUE(wait_for("Are you sure you want to quit? (Y/N)")) << screen();
    keys("y");
    ASSERT_TRUE(wait_for("status=0")) << screen();
}

TEST_F(demo_session, control_c_in_a_transfer_restores_the_terminal_and_keeps_the_data_file)
{
    // The ordinary delays: a read takes minutes, time enough to break it.
    config("");
    std::string data(25656, '\0');
    for (size_t i = 0; i < data.size(); i++)
        data[i] = char(i * 7 + 3);
    {
        std::ofstream f(dir / "RIR10.DAT", std::ios::binary);
        f << data;
    }
    start();
    past_title();
    keys("F9");
    ASSERT_TRUE(wait_for("Do you want to do this? (Y/N)")) << screen();
    keys("y");
    ASSERT_TRUE(wait_for("STAND BY")) << screen();
    ASSERT_TRUE(wait_for("Reading")) << screen();
    keys("C-c");
    ASSERT_TRUE(wait_for("status=1")) << screen();
    std::string s = screen();
    size_t before = s.find("BEFORE-RIR10");
    size_t lines = s.find("Tarnwick control-break handler activated.");
    ASSERT_NE(before, std::string::npos) << s;
    ASSERT_NE(lines, std::string::npos) << s;
    EXPECT_LT(before, lines);
    EXPECT_EQ(s.find("STAND BY"), std::string::npos) << s;
    EXPECT_EQ(read_file(dir / "RIR10.DAT"), data);
    EXPECT_EQ(read_file(dir / "modes.before"), read_file(dir / "modes.after"));
}

}  // namespace

namespace {

// Many channels at once from the keys alone: a channel found by name and by
// frequency, bank A1 copied and pasted into the empty bank B2, the paste
// undone and done again, and the image saved with it.
TEST_F(demo_session, find_copy_a_bank_paste_undo_and_save)
{
    config("[READDELAY]\n0\n[WRITEDELAY]\n0\n[ACKDELAY]\n0\n");
    start();
    past_title();
    transfer("F9");

    keys("C-f");
    ASSERT_TRUE(wait_for("Find a frequency (145.5), a range (144-146) or a text:")) << screen();
    keys("1 4 5 . 5 Enter");
    ASSERT_TRUE(wait_for("match 1 of 1")) << screen();
    EXPECT_NE(channel_line("B1:00").find("2M CALL"), std::string::npos) << screen();

    keys("C-f");
    ASSERT_TRUE(wait_for("Find a frequency")) << screen();
    keys("t o w e r Enter");
    ASSERT_TRUE(wait_line("A1:00", "TOWER")) << screen();
    ASSERT_TRUE(wait_for("match 1 of 1")) << screen();

    // A1 as the sort range, copied.
    keys("M-t End M-b");
    ASSERT_TRUE(wait_for("0040 - 0079 Sort limit")) << screen();
    keys("M-c");
    ASSERT_TRUE(wait_for("40 channels copied: 0040 - 0079")) << screen();

    // Into B2, eleven banks on: nothing there is in use, so no question.
    for (int i = 0; i < 11; i++)
        keys("PageDown");
    keys("Home");
    ASSERT_TRUE(wait_for("B2:00")) << screen();
    keys("M-v");
    ASSERT_TRUE(wait_for("40 channels pasted at B2:00")) << screen();
    ASSERT_TRUE(wait_line("B2:00", "TOWER")) << screen();

    keys("M-u");
    ASSERT_TRUE(wait_for("Undone: paste of 40 channels at B2:00")) << screen();
    EXPECT_EQ(channel_line("B2:00").find("TOWER"), std::string::npos) << screen();

    keys("M-v");
    ASSERT_TRUE(wait_line("B2:00", "TOWER")) << screen();
    keys("F8");
    ASSERT_TRUE(wait_for("RIR10.DAT written.")) << screen();
    keys("Enter");
    const std::string saved = read_file(dir / "RIR10.DAT");
    ASSERT_EQ(saved.size(), 25656u);
    // Channel records are 16 bytes from offset 252; each keeps its padding
    // byte (+7).
    for (int i = 0; i < 40; i++) {
        const size_t a1 = 252 + size_t(40 + i) * 16, b2 = 252 + size_t(480 + i) * 16;
        EXPECT_EQ(saved.substr(a1, 7), saved.substr(b2, 7)) << i;
        EXPECT_EQ(saved.substr(a1 + 8, 8), saved.substr(b2 + 8, 8)) << i;
    }
    EXPECT_EQ(saved.substr(252 + 480 * 16 + 8, 5), "TOWER");

    keys("M-f");
    keys("x");
    ASSERT_TRUE(wait_for("Are you sure you want to quit? (Y/N)")) << screen();
    keys("y");
    ASSERT_TRUE(wait_for("status=0")) << screen();
}

// A bad edit undone from a backup: two channels changed and written, then
// COMPARE against the saved file takes one of them back (T), and a fast
// write sends that record alone; VERIFY then finds the receiver holding the
// image, the taken channel as the backup has it, the other as edited.
class take_session : public demo_session {
protected:
    // F10 with [FASTCLONE] on: the question, Y, the count of records sent.
    void fast_write(const char* written)
    {
        keys("F10");
        ASSERT_TRUE(wait_for("Do you want to do this? (Y/N)")) << screen();
        keys("y");
        ASSERT_TRUE(wait_for(written, 120)) << screen();
        keys("Enter");
        ASSERT_TRUE(wait_for("Interface Status: Idle")) << screen();
    }
};

TEST_F(take_session, a_take_from_a_compare_goes_out_with_a_fast_write)
{
    config("[READDELAY]\n0\n[WRITEDELAY]\n0\n[ACKDELAY]\n0\n[FASTCLONE]\nYES\n");
    start();
    past_title();
    transfer("F9");
    keys("F8");
    ASSERT_TRUE(wait_for("RIR10.DAT written.")) << screen();
    keys("Enter");
    std::filesystem::copy_file(dir / "RIR10.DAT", dir / "GOOD.DAT");
    const std::string good_line = channel_line("A0:00");

    keys("4 3 3 . 1 2 5");
    keys("Down");
    keys("4 3 4 . 2 5");
    keys("Down");
    ASSERT_TRUE(wait_line("A0:01", "434.2500")) << screen();
    ASSERT_TRUE(wait_line("A0:00", "433.1250")) << screen();
    fast_write("2 records written to the DJ-X10.");

    keys("M-f");
    keys("c");
    ASSERT_TRUE(wait_for("DJ-X10 Datafile name:")) << screen();
    keys("G O O D . D A T");
    keys("Enter");
    ASSERT_TRUE(wait_for("2 records differ between the computer and GOOD.DAT:")) << screen();
    keys("t");
    ASSERT_TRUE(wait_for("[taken] channel A0:00")) << screen();
    keys("Escape");
    ASSERT_TRUE(wait_line("A0:00", good_line.substr(12, 8))) << screen();

    fast_write("1 record written to the DJ-X10.");

    keys("M-r");
    keys("v");
    ASSERT_TRUE(wait_for("Do you want to do this? (Y/N)")) << screen();
    keys("y");
    ASSERT_TRUE(wait_for("read back: the DJ-X10 holds the image.", 120)) << screen();
    keys("Enter");
    EXPECT_NE(channel_line("A0:01").find("434.2500"), std::string::npos) << screen();
    EXPECT_EQ(channel_line("A0:00"), good_line) << screen();
}

}  // namespace
// The done-when of the other programs' lists from the keys: the schedule
// under its own name goes after the last channel in use of the demo image
// once its summary is confirmed, and FILE, PRINT LIST writes the page of
// what the image then holds.
TEST_F(demo_session, a_schedule_imports_from_the_keys_and_the_list_prints)
{
    config("");
    fill_default_memory(reinterpret_cast<uint8_t*>(&x10));
    ASSERT_EQ(save_image((dir / "RIR10.DAT").c_str()), 0);
    {
        std::ofstream out(dir / "sw.csv", std::ios::binary);
        out << read_file(std::filesystem::path(RIR10_SOURCE_DIR) / "tests/app/data/shortwave-schedule.csv");
    }
    start();
    past_title();
    keys("C-M-i");
    ASSERT_TRUE(wait_for("Import the list in file (ENTER: IMPORT.CSV):")) << screen();
    keys("sw.csv Enter");
    ASSERT_TRUE(wait_for("Keep the broadcasts on the air at (UTC, HHMM):")) << screen();
    keys("Enter");   // every row
    ASSERT_TRUE(wait_for("sw.csv is a schedule of 9 channels.")) << screen();
    EXPECT_NE(screen().find("A: from B1:08 on, after the last in use"), std::string::npos) << screen();
    keys("a");
    ASSERT_TRUE(wait_for("9 channels, B1:08 - B1:16.")) << screen();
    EXPECT_NE(screen().find("1 row not taken: the same frequency as an earlier row"), std::string::npos) << screen();
    keys("y");
    ASSERT_TRUE(wait_for("9 channels set, B1:08 - B1:16.")) << screen();
    keys("Enter");
    ASSERT_TRUE(wait_gone("9 channels set")) << screen();
    for (int bank = 0; bank < 11; bank++)
        keys("PageDown");
    ASSERT_TRUE(wait_line("B1:08", "5.9500  AM    5 KHz")) << screen();
    EXPECT_NE(channel_line("B1:08").find("Radio Ex"), std::string::npos) << screen();
    EXPECT_NE(channel_line("B1:14").find("Suara Co"), std::string::npos) << screen();

    keys("M-f");
    keys("r");
    ASSERT_TRUE(wait_for("Channel list written to RIR10.html.")) << screen();
    keys("Enter");
    const std::string page = read_file(dir / "RIR10.html");
    EXPECT_NE(page.find("<td class=\"mono\">B1:16</td><td class=\"num\">4.8850</td>"), std::string::npos);
    EXPECT_NE(page.find("R\u00e1dio Ex"), std::string::npos);

    keys("M-f");
    keys("x");
    ASSERT_TRUE(wait_for("Changes not saved. Quit anyway? (Y/N)")) << screen();
    keys("y");
    ASSERT_TRUE(wait_for("status=0")) << screen();
}

namespace {

// RADIO, READ AGAIN WHAT FAILED against the rir10-sim program on a
// pseudo-terminal, which loses the answers to two records of different
// areas as often as a read tries one: the full read tells what it missed,
// READ AGAIN asks the receiver for those two only, and the saved data file
// then holds them as the receiver does.
class read_again_session : public demo_session {
protected:
    pid_t sim = -1;

    void SetUp() override
    {
        demo_session::SetUp();
        if (!IsSkipped() && access(sim_program, X_OK) != 0)
            GTEST_SKIP() << "rir10-sim not built";
    }

    // The simulator goes even when an expectation failed half-way.
    void TearDown() override
    {
        demo_session::TearDown();
        stop_sim();
    }

    static constexpr const char* sim_program = RIR10_BINARY_DIR "/rir10-sim";

    // rir10-sim on the link ttyX10 in the test's folder, its memory the
    // default contents from a data file there, every packet it gets logged,
    // and the given faults.
    void start_sim(const std::vector<std::string>& faults)
    {
        uint8_t mem[SIM_MEMORY_SIZE];
        fill_default_memory(mem);
        ASSERT_TRUE(save_memory((dir / "receiver.dat").string(), mem));
        std::vector<std::string> words = {sim_program,
                                          "--link", (dir / "ttyX10").string(),
                                          "--data", (dir / "receiver.dat").string(),
                                          "--log", (dir / "packets.log").string()};
        for (const std::string& f : faults)
            words.insert(words.end(), {"--fault", f});
        std::vector<char*> argv;
        for (std::string& w : words)
            argv.push_back(w.data());
        argv.push_back(nullptr);
        const std::string out = (dir / "sim.out").string(), err = (dir / "sim.err").string();
        sim = fork();
        ASSERT_GE(sim, 0);
        if (sim == 0) {
            if (!freopen(out.c_str(), "w", stdout) || !freopen(err.c_str(), "w", stderr))
                _exit(126);
            execv(sim_program, argv.data());
            _exit(127);
        }
        ASSERT_TRUE(wait_until([&] { return std::filesystem::is_symlink(dir / "ttyX10"); }))
            << read_file((dir / "sim.err").string());
    }

    // SIGTERM, and SIGKILL for a simulator that does not end within 10 s.
    void stop_sim()
    {
        if (sim <= 0)
            return;
        kill(sim, SIGTERM);
        int status = 0;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (waitpid(sim, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                kill(sim, SIGKILL);
                waitpid(sim, &status, 0);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        sim = -1;
    }

    // The read requests of each session in the packet log (one hexadecimal
    // line a packet), in order: what came before each end packet, but the
    // start packets.
    std::vector<std::vector<std::string>> requests_by_session()
    {
        std::vector<std::vector<std::string>> all(1);
        std::ifstream log(dir / "packets.log");
        for (std::string line; std::getline(log, line);) {
            if (line == "00 00 01 01")
                all.emplace_back();
            else if (line.rfind("02 ", 0) != 0)
                all.back().push_back(line);
        }
        all.pop_back();   // packets after the last end packet: a session cut off
        return all;
    }
};

// Channel A0:00 and the banner, by the read requests the receiver gets.
constexpr uint8_t CHANNEL_CMD = 0x20, CHANNEL_INDEX = 0x28, BANNER_CMD = 0x16, BANNER_INDEX = 0x01;
const std::string CHANNEL_REQUEST = "20 00 28 48", BANNER_REQUEST = "16 00 01 17";

TEST_F(read_again_session, the_records_a_read_lost_come_with_read_again_and_are_saved)
{
    const std::string attempts = std::to_string(RECORD_ATTEMPTS);
    start_sim({"drop:20:28:" + attempts, "drop:16:01:" + attempts});
    config("[COMPORT]\nCOM1\n[READDELAY]\n0\n[WRITEDELAY]\n0\n[ACKDELAY]\n0\n", (dir / "ttyX10").string());
    start("");
    past_title();

    keys("F9");
    ASSERT_TRUE(wait_for("Do you want to do this? (Y/N)")) << screen();
    keys("y");
    ASSERT_TRUE(wait_for("2 records were not read: channels 1, banner 1.", 240)) << screen();
    EXPECT_NE(screen().find("channel A0:00: no answer"), std::string::npos) << screen();
    keys("Enter");
    // The channel after it came; the lost one is still empty.
    ASSERT_TRUE(wait_line("A0:01", "MW 693")) << screen();
    EXPECT_EQ(channel_line("A0:00").find("LW 198"), std::string::npos) << screen();

    keys("M-r");
    keys("a");
    ASSERT_TRUE(wait_for("This will READ the records that failed of the DJ-X10")) << screen();
    ASSERT_TRUE(wait_for("Do you want to do this? (Y/N)")) << screen();
    keys("y");
    ASSERT_TRUE(wait_for("All 2 records came.", 60)) << screen();
    keys("Enter");
    ASSERT_TRUE(wait_line("A0:00", "LW 198")) << screen();

    keys("F8");
    ASSERT_TRUE(wait_for("RIR10.DAT written.")) << screen();
    keys("Enter");
    keys("M-f");
    keys("x");
    ASSERT_TRUE(wait_for("Are you sure you want to quit? (Y/N)")) << screen();
    keys("y");
    ASSERT_TRUE(wait_for("status=0")) << screen();

    // The data file holds both records as the receiver does.
    uint8_t mem[SIM_MEMORY_SIZE];
    ASSERT_TRUE(load_memory((dir / "receiver.dat").string(), mem));
    const std::string saved = read_file(dir / "RIR10.DAT");
    ASSERT_EQ(saved.size(), size_t(SIM_MEMORY_SIZE));
    for (auto [cmd, index] : {std::pair{CHANNEL_CMD, CHANNEL_INDEX}, std::pair{BANNER_CMD, BANNER_INDEX}}) {
        record_place p;
        ASSERT_TRUE(locate_record(cmd, index, &p));
        EXPECT_EQ(saved.substr(size_t(p.offset), size_t(p.size)),
                  std::string(reinterpret_cast<const char*>(mem) + p.offset, size_t(p.size)))
            << std::hex << int(cmd) << ":" << int(index);
    }
    // The newest read backup, in the folder beside the data file, lists
    // nothing still missing.
    std::vector<failed_record> missing(1);
    EXPECT_EQ(failed_in_last_read((dir / "RIR10.DAT").c_str(), missing), 0);
    EXPECT_TRUE(missing.empty());

    // The full read asked for each lost record as often as it tries one;
    // the second session asked for those two only.
    const auto sessions = requests_by_session();
    ASSERT_EQ(sessions.size(), 2u) << read_file(dir / "packets.log").substr(0, 2000);
    for (const std::string& r : {CHANNEL_REQUEST, BANNER_REQUEST})
        EXPECT_EQ(std::count(sessions[0].begin(), sessions[0].end(), r), RECORD_ATTEMPTS) << r;
    EXPECT_EQ(sessions[1], (std::vector<std::string>{CHANNEL_REQUEST, BANNER_REQUEST}));
}

}  // namespace
