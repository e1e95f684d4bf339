/*
 * Scripted keys drive the MR and PMS link grids, and the tests compare the window, the cursor cell
 * and the bytes in the global x10 image. Each grid row owns two bytes: digit d of row g is bit d %
 * 8 of byte 2 * g + d / 8, so 8 and 9 fall in the second byte. edit() builds a fresh window stack,
 * runs the editor until Esc or until the keys run out, and leaves the windows open, so cursor()
 * and the text checks can read them afterwards.
 */
#include "image/change_record.h"
#include "editors/link_editors.h"

#include "tests/editors/dialog_screen.h"

namespace {

class link_editors_test : public dialog_screen {
protected:
    // Lets one test body serve both editors. bits points straight into x10, so after an edit it
    // shows the new bytes without a second lookup, and groups is the row count: 3 rows use 6
    // bytes, 2 rows use 4.
    struct table {
        int window;
        void (*display)();
        void (*edit)();
        uint8_t* bits;
        int groups;
    };
    static table mr() { return {WIN_MRLINK, display_mrlink, edit_mrlink, x10.systembits.mrlink, 3}; }
    static table pms() { return {WIN_PMSLINK, display_pmslink, edit_pmslink, x10.systembits.pmslink, 2}; }

    bool edit(const table& t, std::initializer_list<const char*> keys)
    {
        // An earlier call leaves its windows open, so the stack is emptied first; the exact
        // window_stack() checks would otherwise see old windows too.
        cleanup();
        open_window(main_window_def());
        open_window(t.window);
        t.display();
        // True when the editor returned, as it does on Esc; false when the keys ran out while it
        // was still waiting.
        return run(t.edit, keys);
    }
    // The cursor cell as (digit, group), (-1, -1) when no cell is marked and
    // (-2, -2) when more than one is.
    static std::pair<int, int> cursor(const table& t)
    {
        std::pair<int, int> at{-1, -1};
        for (int g = 0; g < t.groups; g++)
            for (int d = 0; d < 10; d++)
                if (wattr(t.window, 4 + 2 * d, 2 + g) == wcolor(t.window, WD_COLOR2))
                    at = at.first == -1 ? std::make_pair(d, g) : std::make_pair(-2, -2);
        return at;
    }
};

TEST_F(link_editors_test, grids_show_heading_letters_and_the_digits_of_set_bits)
{
    x10.systembits.mrlink[2] = 0x81;     // B0, B7
    // Byte 5 is the second byte of row C: bit 1 of 0xFE is set and gives 9, while bit 0 is clear,
    // so no 8 is drawn.
    x10.systembits.mrlink[5] = 0xFE;     // C9; the six upper bits mean nothing
    open_window(WIN_MRLINK);
    display_mrlink();
    EXPECT_EQ(wrow(WIN_MRLINK, 0), "    0 1 2 3 4 5 6 7 8 9");
    EXPECT_EQ(wattr(WIN_MRLINK, 4, 0), wcolor(WIN_MRLINK, WD_COLOR1));
    EXPECT_EQ(wrow(WIN_MRLINK, 2), "  A");
    EXPECT_EQ(wrow(WIN_MRLINK, 3), "  B 0             7");
    EXPECT_EQ(wrow(WIN_MRLINK, 4), "  C                   9");
    EXPECT_EQ(wattr(WIN_MRLINK, 2, 3), wcolor(WIN_MRLINK, WD_COLOR1));
    EXPECT_EQ(wattr(WIN_MRLINK, 4, 3), wcolor(WIN_MRLINK, WD_COLOR0));
    close_window();

    x10.systembits.pmslink[1] = 0x01;    // P8
    open_window(WIN_PMSLINK);
    display_pmslink();
    EXPECT_EQ(wrow(WIN_PMSLINK, 2), "  P                 8");
    EXPECT_EQ(wrow(WIN_PMSLINK, 3), "  p");
}

TEST_F(link_editors_test, keys_move_the_cursor_and_toggle_bits)
{
    struct {
        const char* name;
        bool mr;
        std::initializer_list<const char*> keys;
        int digit, group;
        int byte;              // byte expected changed, -1 none
        uint8_t value;
    } cases[] = {
        {"9 in the B row", true, {"Down", "9"}, 9, 1, 3, 0x02},
        {"space on A0", true, {"Space"}, 0, 0, 0, 0x01},
        {"C jumps to row C", true, {"c"}, 0, 2, -1, 0},
        {"B then 3", true, {"B", "3"}, 3, 1, 2, 0x08},
        {"letters do nothing in PMS", false, {"B"}, 0, 0, -1, 0},
        {"p row digit", false, {"Down", "8"}, 8, 1, 3, 0x01},
        {"Up from the first MR row", true, {"Up"}, 0, 2, -1, 0},
        {"Up from the first PMS row", false, {"Up"}, 0, 1, -1, 0},
        {"Down wraps", true, {"Down", "Down", "Down"}, 0, 0, -1, 0},
        {"End and Home", true, {"End", "Right", "Home"}, 1, 0, -1, 0},
        {"Left wraps to 9", true, {"Left"}, 9, 0, -1, 0},
        {"ShiftTab wraps to 9", false, {"ShiftTab"}, 9, 0, -1, 0},
        {"TAB", true, {"Tab", "Tab"}, 2, 0, -1, 0},
        {"Right from 9", true, {"9", "Right"}, 0, 0, 1, 0x02},
        {"ENTER moves down", true, {"Enter"}, 0, 1, -1, 0},
        {"ENTER in column 8 stays", true, {"8", "Enter"}, 8, 0, 1, 0x01},
        {"twice the same bank", true, {"5", "5"}, 5, 0, -1, 0},
        // Keys whose codes equal '0', 'A', 'C' and ' ' as characters.
        {"ALT-B is not 0", true, {"Down", "ALT-B"}, 0, 1, -1, 0},
        {"F7 is not A", true, {"Down", "F7"}, 0, 1, -1, 0},
        {"F9 is not C", true, {"F9"}, 0, 0, -1, 0},
        {"ALT-D is not space", true, {"ALT-D"}, 0, 0, -1, 0},
    };
    for (auto& c : cases) {
        const table t = c.mr ? mr() : pms();
        // Each case starts from zeroed bits with no change mark, so the area_changed() result
        // below comes from the keys alone.
        std::memset(&x10.systembits, 0, sizeof x10.systembits);
        forget_changes();
        // No script holds Esc, so the editor is still waiting when the keys end and its cursor
        // mark is still on the screen.
        EXPECT_FALSE(edit(t, c.keys)) << c.name;
        EXPECT_EQ(cursor(t), std::make_pair(c.digit, c.group)) << c.name;
        const int bytes = 2 * t.groups;
        for (int i = 0; i < bytes; i++)
            EXPECT_EQ(t.bits[i], i == c.byte ? c.value : 0) << c.name << " byte " << i;
        EXPECT_EQ(area_changed(area_system), c.byte >= 0) << c.name;   // a bit switched back marks nothing
        // The grid shows what the bits say.
        for (int g = 0; g < t.groups; g++)
            for (int d = 0; d < 10; d++) {
                const bool set = t.bits[2 * g + d / 8] & (1 << (d % 8));
                EXPECT_EQ(wchr(t.window, 4 + 2 * d, 2 + g), set ? '0' + d : ' ') << c.name << " " << g << d;
            }
    }
}

TEST_F(link_editors_test, toggling_keeps_the_uninterpreted_bits_of_the_odd_bytes)
{
    x10.systembits.mrlink[1] = 0xFC;
    x10.systembits.mrlink[3] = 0x5F;
    // Digits 8 and 9 flip bits 0 and 1: 0xFC ^ 0x01 ^ 0x02 is 0xFF, and in row B 0x5F ^ 0x01 is
    // 0x5E. The same script again starts back at A0 and restores both bytes.
    EXPECT_FALSE(edit(mr(), {"8", "9", "Down", "8"}));
    EXPECT_EQ(x10.systembits.mrlink[1], 0xFF);
    EXPECT_EQ(x10.systembits.mrlink[3], 0x5E);
    EXPECT_FALSE(edit(mr(), {"8", "9", "Down", "8"}));
    EXPECT_EQ(x10.systembits.mrlink[1], 0xFC);
    EXPECT_EQ(x10.systembits.mrlink[3], 0x5F);
}

TEST_F(link_editors_test, esc_leaves_at_once_and_f1_shows_the_table_help)
{
    // The toggle goes into the image at once, so bit 1 of byte 0 stays set although Esc leaves the
    // editor.
    EXPECT_TRUE(edit(mr(), {"1", "Esc"}));
    EXPECT_EQ(x10.systembits.mrlink[0], 0x02);
    EXPECT_EQ(window_stack(), "35 26");
    EXPECT_EQ(wbottom(WIN_MRLINK, 25), "Space to toggle MR banks.");

    EXPECT_FALSE(edit(pms(), {"ALT-K"}));
    EXPECT_EQ(window_stack(), "35 31 16");
    EXPECT_FALSE(edit(pms(), {"F1"}));
    EXPECT_EQ(window_stack(), "35 31 16");
    EXPECT_EQ(wrow(WIN_HELP, 1), "  Use the SPACEBAR or NUMBER KEYS to toggle the PMS");
    EXPECT_EQ(wrow(WIN_HELP, 12), "  Use arrow keys, ENTER, TAB, SHIFT/TAB to move around.");
    // x is spent on closing the help, and the Esc after it ends the editor.
    EXPECT_TRUE(edit(pms(), {"F1", "x", "Esc"}));
    EXPECT_EQ(wbottom(WIN_PMSLINK, 26), "Space to toggle PMS banks.");
}

}  // namespace
