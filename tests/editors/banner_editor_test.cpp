/*
 * Runs the banner editor on scripted keys, then looks at its window, the banner bytes in x10 and
 * the change flag. The banner is three lines of 12 bytes, and line i stands on window row 1 + 2 *
 * i between brackets in columns 9 and 22. Sequences ending in Esc or F10 close the editor and let
 * a test check what was written; the others leave it open so that the cells can be read. Cases
 * that start over call cleanup() and reopen the main window first, because the expected window
 * stack has that window at its bottom.
 */
#include "image/change_record.h"
#include "editors/banner_editor.h"

#include "tests/editors/dialog_screen.h"

namespace {

constexpr int W = WIN_BANNER;
constexpr char MARK = 17;

class banner_editor_test : public dialog_screen {
protected:
    // The length is given explicitly because the banner may hold zero bytes, at which a plain C
    // string would end.
    static std::string banner() { return std::string(x10.bannerdata, BANNER_SIZE); }
    static void set_banner(const char* bytes, size_t n) { std::memcpy(x10.bannerdata, bytes, n); }
    // The text between the brackets of line i (0..2), and the bracket cell.
    static std::string line(int i) { return wtext(W, 10, 1 + 2 * i, 12); }
    // Column 22 normally holds the closing bracket, but the mark takes its place once all 12 cells
    // of the line are filled.
    static char close_cell(int i) { return char(wchr(W, 22, 1 + 2 * i)); }
    // The cell with the mark may have another colour, so a wrong colour counts against the line
    // only where the character is not the mark.
    static bool line_highlighted(int i)
    {
        for (int x = 10; x < 22; x++)
            if (wattr(W, x, 1 + 2 * i) != wcolor(W, WD_COLOR2) && wchr(W, x, 1 + 2 * i) != uint8_t(MARK))
                return false;
        return true;
    }
    // Returns -1 when no line is highlighted and 9 when more than one is, so that comparing with
    // an expected line also proves the other two are plain.
    static int current_line()
    {
        int found = -1;
        for (int i = 0; i < 3; i++)
            if (line_highlighted(i))
                found = found == -1 ? i : 9;
        return found;
    }
};

TEST_F(banner_editor_test, opens_with_frames_lines_mark_and_help)
{
    set_banner("HELLO\0\0\0\0\0\0\0WORLD 123456DJ-X10", 30);
    EXPECT_FALSE(run(edit_banner));
    const char* frames[] = {"  Line 1:[", "  Line 2:[", "  Line 3:["};
    for (int i = 0; i < 3; i++) {
        EXPECT_EQ(wtext(W, 0, 1 + 2 * i, 10), frames[i]);
        EXPECT_EQ(wattr(W, 2, 1 + 2 * i), 112);
        EXPECT_EQ(wattr(W, 9, 1 + 2 * i), 112);
    }
    // Five letters, the mark and six blanks make up the 12 cells; the mark stands where the next
    // typed character would go.
    EXPECT_EQ(line(0), std::string("HELLO") + MARK + "      ");
    EXPECT_EQ(line(1), "WORLD 123456");
    EXPECT_EQ(close_cell(1), ']');
    EXPECT_EQ(line(2), std::string("DJ-X10") + std::string(6, ' '));
    EXPECT_EQ(wattr(W, 10, 3), wcolor(W, WD_COLOR1));
    EXPECT_EQ(current_line(), 0);
    EXPECT_EQ(wbottom(W, 31), "Backspace to change characters.");
    // The image changes only when the editor closes.
    EXPECT_EQ(banner().substr(0, 6), std::string("HELLO\0", 6));
}

TEST_F(banner_editor_test, leaving_writes_three_blank_padded_lines_and_nothing_after_them)
{
    struct {
        const char* name;
        std::string before;
        std::initializer_list<const char*> keys;
        std::string after;
    } cases[] = {
        {"all zero", std::string(36, '\0'), {"Esc"}, std::string(36, ' ')},
        {"HELLO", std::string("HELLO") + std::string(31, '\0'), {"F10"},
         std::string("HELLO") + std::string(31, ' ')},
        {"NUL inside a line", std::string("AB\0CD", 5) + std::string(31, 'x'), {"Esc"},
         std::string("AB          ") + std::string(24, 'x')},
        {"typed on line 2", std::string(36, '\0'), {"Down", "H", "I", "Esc"},
         std::string(12, ' ') + "HI" + std::string(22, ' ')},
        {"+ and - are characters", std::string(36, '\0'), {"+", "-", "Esc"}, std::string("+-") + std::string(34, ' ')},
        {"TAB neither moves nor types", std::string(36, '\0'), {"Tab", "Z", "Esc"}, std::string("Z") + std::string(35, ' ')},
        {"ENTER on line 3 goes to line 1", std::string(36, '\0'), {"Enter", "Enter", "Enter", "Q", "Esc"},
         std::string("Q") + std::string(35, ' ')},
        {"Up from line 1 is line 3", std::string(36, '\0'), {"Up", "Q", "Esc"}, std::string(24, ' ') + "Q" + std::string(11, ' ')},
        {"Backspace", std::string("ABC") + std::string(33, '\0'), {"Backspace", "Esc"}, std::string("AB") + std::string(34, ' ')},
    };
    for (auto& c : cases) {
        cleanup();
        open_window(main_window_def());
        set_banner(c.before.data(), 36);
        // A known byte outside the banner shows whether closing the editor writes beyond its 36
        // bytes.
        x10.linktable[0].freq[0] = 0x5A;
        forget_changes();
        // Even Esc alone gives true here, since padding turns the zero bytes into blanks and so
        // changes the image.
        EXPECT_TRUE(run(edit_banner, c.keys)) << c.name;
        EXPECT_EQ(banner(), c.after) << c.name;
        EXPECT_EQ(x10.linktable[0].freq[0], 0x5A) << c.name;
        EXPECT_EQ(window_stack(), "35") << c.name;
    }
}

TEST_F(banner_editor_test, a_full_line_takes_no_more_and_its_bracket_comes_back_when_the_cursor_leaves)
{
    // Twelve letters fill the line and the thirteenth, M, is dropped. The result is false because
    // no key closes the editor.
    EXPECT_FALSE(run(edit_banner, {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M"}));
    EXPECT_EQ(line(0), "ABCDEFGHIJKL");
    // After 12 characters the mark's place is column 10 + 12 = 22, the bracket's own cell, so
    // leaving the line or deleting a character has to draw the bracket again.
    EXPECT_EQ(close_cell(0), MARK);
    cleanup();
    open_window(main_window_def());
    EXPECT_FALSE(run(edit_banner, {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "Down"}));
    EXPECT_EQ(close_cell(0), ']');
    EXPECT_EQ(wattr(W, 22, 1), 112);
    EXPECT_EQ(line(1).substr(0, 1), std::string(1, MARK));
    EXPECT_EQ(current_line(), 1);
    EXPECT_EQ(wattr(W, 10, 1), wcolor(W, WD_COLOR1));
    // Backspace on a full line puts its bracket back and the mark after the text.
    cleanup();
    open_window(main_window_def());
    set_banner("ABCDEFGHIJKL", 12);
    EXPECT_FALSE(run(edit_banner, {"Backspace"}));
    EXPECT_EQ(line(0), std::string("ABCDEFGHIJK") + MARK);
    EXPECT_EQ(close_cell(0), ']');
}

TEST_F(banner_editor_test, movement_keys_pick_the_line)
{
    struct {
        std::initializer_list<const char*> keys;
        int line;
    } cases[] = {
        {{"Down"}, 1}, {{"PageDn", "PageDn"}, 2}, {{"Down", "Down", "Down"}, 0}, {{"Up"}, 2},
        {{"PageUp", "PageUp"}, 1}, {{"End"}, 2}, {{"End", "Home"}, 0}, {{"Right", "Left", "ShiftTab"}, 0},
    };
    for (auto& c : cases) {
        cleanup();
        open_window(main_window_def());
        EXPECT_FALSE(run(edit_banner, c.keys));
        EXPECT_EQ(current_line(), c.line);
        EXPECT_EQ(wchr(W, 10, 1 + 2 * c.line), uint8_t(MARK));
    }
}

TEST_F(banner_editor_test, backspace_and_typing_set_the_change_flag_and_f1_shows_the_banner_help)
{
    EXPECT_TRUE(run(edit_banner, {"Backspace", "Esc"}));
    EXPECT_EQ(area_changed(area_banner), 1);
    forget_changes();
    // The run before has already padded the lines with blanks, so moving down and closing writes
    // the same bytes again and the flag stays 0.
    EXPECT_TRUE(run(edit_banner, {"Down", "Esc"}));
    EXPECT_EQ(area_changed(area_banner), 0);
    for (const char* help : {"F1", "ALT-K"}) {
        cleanup();
        open_window(main_window_def());
        EXPECT_FALSE(run(edit_banner, {help}));
        EXPECT_EQ(window_stack(), "35 23 16") << help;
        EXPECT_EQ(wrow(WIN_HELP, 1), "  Use arrow keys or ENTER to move around.") << help;
    }
}

}  // namespace
