// The section editors in a real terminal at 25 and 50 lines: F3 to F6 and
// EDIT PMR edit what they show, and F8 saves every edit.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tests/e2e/tmux_session.h"
#include "tests/support/temp_dir.h"

namespace {

class section_editors_in_tmux : public tmux_test {
protected:
    section_editors_in_tmux() : tmux_test(20) {}

    // The program in an 80 x rows terminal, its COM slots on paths that do
    // not exist, past the title screen.
    void start(int rows)
    {
        {
            std::ofstream f(dir / "RIR10.INI");
            for (int i = 1; i <= 4; i++)
                f << "[COM" << i << "]\n" << (dir / ("no-such-com" + std::to_string(i))).string() << "\n";
        }
        std::string program = std::string(RIR10_BINARY_DIR) + "/rir10";
        open("cd " + shell_quote(dir.string()) + " && " + shell_quote(program) + " " + std::to_string(rows) +
                 "; echo \"status=$?\"; sleep 120",
             80, rows);
        ASSERT_TRUE(wait_for("Press a key to continue")) << screen();
        keys("Enter");
        ASSERT_TRUE(wait_for("Interface Status: Idle")) << screen();
    }

    // Opens an editor with key, waits for its header, types, and leaves it
    // with ESC, keeping what its checks find odd when it asks.
    void edit(const char* key, const char* header, const char* typing, bool asks = false)
    {
        keys(key);
        ASSERT_TRUE(wait_for(header)) << key << "\n" << screen();
        keys(typing);
        leave(asks);
        ASSERT_TRUE(wait_gone(header)) << key << "\n" << screen();
    }

    void leave(bool asks)
    {
        keys("Escape");
        if (asks) {
            ASSERT_TRUE(wait_for("Keep them anyway? (Y/N)")) << screen();
            keys("y");
        }
    }

    static std::string be32(uint32_t v)
    {
        return std::string{char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
    }
};

TEST_F(section_editors_in_tmux, every_section_editor_edits_and_the_edits_are_saved_at_25_and_50_lines)
{
    for (int rows : {25, 50}) {
        SetUp();
        start(rows);
        edit("F3", "RADIO SET DATA", "1 7 3 0 Right Space");
        edit("F4", "PRIORITY", "4 3 3 Tab Tab Space", true);    // A0:00 is empty
        keys("F5");
        ASSERT_TRUE(wait_for("PMS DATA")) << screen();
        keys("1 1 8 Enter");
        ASSERT_TRUE(wait_for("PGUP/PGDN")) << screen();
        keys("1 2 0 Escape");
        ASSERT_TRUE(wait_gone("PGUP/PGDN")) << screen();
        leave(true);    // the low edge above the high one
        ASSERT_TRUE(wait_gone("PMS DATA")) << screen();
        // The list's count of used pass slots on the channel screen.
        ASSERT_TRUE(wait_for("0001 PMS Scan Pass Slots Used")) << screen();
        keys("F6");
        ASSERT_TRUE(wait_for("BANDPLAN")) << screen();
        keys("PageDown");
        ASSERT_TRUE(wait_for("020     0.0000")) << screen();
        keys("1 0 8");
        leave(true);    // the zero edges after it
        ASSERT_TRUE(wait_gone("BANDPLAN")) << screen();
        keys("M-e");
        ASSERT_TRUE(wait_for("PMR")) << screen();
        edit("M", "P.MR SCAN DATA", "B 2 - 0 5", true);    // A0-00 listed 99 times

        keys("F8");
        ASSERT_TRUE(wait_for("RIR10.DAT written.")) << screen();
        keys("Enter");
        const std::string saved = read_file((dir / "RIR10.DAT").string());
        ASSERT_EQ(saved.size(), 25656u) << rows;
        EXPECT_EQ(saved.substr(230, 2), std::string("\x11\x1e", 2)) << rows;          // on timer 17:30
        EXPECT_EQ(uint8_t(saved[249]), 0x80) << rows;                                 // clock shown
        EXPECT_EQ(saved.substr(216, 4), be32(43300000)) << rows;                      // priority 433 MHz
        EXPECT_EQ(uint8_t(saved[221]), 1) << rows;                                    // its step, 50 Hz
        EXPECT_EQ(saved.substr(19452, 4), be32(11800000)) << rows;                    // P0 low edge
        EXPECT_EQ(saved.substr(19892, 4), be32(12000000)) << rows;                    // its first pass slot
        EXPECT_EQ(uint8_t(saved[19452 + 20]), 1) << rows;                             // slots in use
        EXPECT_EQ(saved.substr(23892 + 20 * 16 + 2, 4), be32(10800000)) << rows;      // bandplan 20
        EXPECT_EQ(saved.substr(214, 2), std::string("\x12\x05", 2)) << rows;          // PMR position 1
        EXPECT_EQ(saved.substr(14, 2), std::string("\x64\x64", 2)) << rows;           // an all-zero list: 100 listed
        TearDown();
    }
}

TEST_F(section_editors_in_tmux, leaving_the_pms_editor_with_a_low_edge_above_the_high_edge_asks_and_n_goes_back)
{
    start(25);
    keys("F5");
    ASSERT_TRUE(wait_for("PMS DATA")) << screen();
    keys("Down 1 4 6 Right 1 4 4 Escape");
    ASSERT_TRUE(wait_for("Keep them anyway? (Y/N)")) << screen();
    EXPECT_TRUE(wait_for("P1 low edge: 146.0000, above the high edge 144.0000")) << screen();
    keys("n");
    ASSERT_TRUE(wait_gone("Keep them anyway?")) << screen();
    // Back in the editor, on P1's low edge.
    ASSERT_TRUE(wait_for("for the LOW Scan Edge.")) << screen();
    keys("1 4 2 Escape");
    ASSERT_TRUE(wait_gone("PMS DATA")) << screen();
    EXPECT_EQ(screen().find("Keep them anyway?"), std::string::npos) << screen();
}

}  // namespace
