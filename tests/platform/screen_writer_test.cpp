#include "platform/screen_writer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/cp437.h"
#include "tests/support/vt_screen.h"

namespace {

struct writer_test : ::testing::Test {
    glyph_set glyphs = glyph_set::utf8();
    screen_writer w{glyphs, colour_caps{}, writer_strings{}};
    uint8_t cells[VIDEO_BYTES];

    void SetUp() override { fill(' ', 7); }
    void fill(uint8_t ch, uint8_t attr)
    {
        for (int i = 0; i < VIDEO_BYTES; i += 2) {
            cells[i] = ch;
            cells[i + 1] = attr;
        }
    }
    void put(int x, int y, uint8_t ch, uint8_t attr)
    {
        cells[y * ROW_BYTES + x * 2] = ch;
        cells[y * ROW_BYTES + x * 2 + 1] = attr;
    }
    std::string frame(int rows = 25)
    {
        std::string out;
        w.frame(cells, rows, false, 0, 0, out);
        return out;
    }
};

TEST_F(writer_test, first_frame_clears_and_writes_every_cell)
{
    std::string out = frame();
    EXPECT_EQ(out.rfind("\x1b[0m\x1b[H\x1b[2J\x1b[0;37;40m", 0), 0u);
    // 25 rows of 80 blanks; the rows are joined by CR LF, the cursor hidden.
    size_t blanks = 0;
    for (char c : out)
        blanks += c == ' ';
    EXPECT_EQ(blanks, 2000u);
    EXPECT_EQ(out.find("\x1b[?25l"), out.size() - 6);
    EXPECT_EQ(out.find("\n\n"), std::string::npos);
}

TEST_F(writer_test, an_unchanged_frame_writes_nothing)
{
    frame();
    EXPECT_EQ(frame(), "");
}

TEST_F(writer_test, small_changes_write_only_what_changed)
{
    struct change {
        const char* what;
        int x, y;
        uint8_t ch, attr;
        std::string want;
    };
    // Each case starts from the blank screen with the cursor where the
    // first frame left it (after the last cell) and attribute 7 current.
    const change cases[] = {
        {"same attribute, absolute move", 10, 5, 'A', 7, "\x1b[6;11HA"},
        {"new attribute", 10, 5, 'A', 31, "\x1b[6;11H\x1b[97;44mA"},
        {"bright foreground", 0, 3, 'x', 14, "\x1b[4H\x1b[93mx"},
        {"brown is dim yellow", 0, 3, 'x', 6, "\x1b[4H\x1b[33mx"},
        {"blink", 0, 3, 'x', 0x87, "\x1b[4H\x1b[5mx"},
        {"box glyph", 0, 0, 0xC9, 7, "\x1b[H\xe2\x95\x94"},
        {"control byte shows its glyph", 1, 0, 0x07, 7, "\x1b[1;2H\xe2\x80\xa2"},
        {"NUL shows blank", 1, 0, 0x00, 7, "\x1b[1;2H "},
        {"ESC byte shows its glyph", 1, 0, 0x1B, 7, "\x1b[1;2H\xe2\x86\x90"},
        {"last cell, from the wrap position", 79, 24, '#', 7, "\r\x1b[79C#"},
    };
    for (const change& c : cases) {
        SetUp();
        screen_writer fresh{glyphs, colour_caps{}, writer_strings{}};
        std::string out;
        fresh.frame(cells, 25, false, 0, 0, out);
        put(c.x, c.y, c.ch, c.attr);
        out.clear();
        fresh.frame(cells, 25, false, 0, 0, out);
        EXPECT_EQ(out, c.want) << c.what;
        EXPECT_LT(out.size(), 32u) << c.what;
    }
}

TEST_F(writer_test, cursor_moves_are_relative_where_shorter)
{
    frame();
    put(10, 5, 'A', 7);
    frame();
    // Next cell: no move at all.
    put(11, 5, 'B', 7);
    EXPECT_EQ(frame(), "B");
    // Two cells on, the gap is cheaper written again than jumped over.
    put(14, 5, 'C', 7);
    EXPECT_EQ(frame(), "  C");
    // Further on the same row: a forward move.
    put(40, 5, 'D', 7);
    EXPECT_EQ(frame(), "\x1b[25CD");
    // One row down, a little left.
    put(39, 6, 'E', 7);
    EXPECT_EQ(frame(), "\n\b\bE");
    // Start of the next row.
    put(0, 7, 'F', 7);
    EXPECT_EQ(frame(), "\n\rF");
}

TEST_F(writer_test, the_text_cursor_is_shown_and_hidden_once)
{
    std::string out;
    w.frame(cells, 25, true, 5, 3, out);
    EXPECT_NE(out.find("\x1b[4;6H\x1b[?25h"), std::string::npos);
    out.clear();
    w.frame(cells, 25, true, 5, 3, out);
    EXPECT_EQ(out, "");
    w.frame(cells, 25, false, 5, 3, out);
    EXPECT_EQ(out, "\x1b[?25l");
}

TEST_F(writer_test, a_window_over_the_screen_and_its_removal)
{
    // A blue main screen, then a 20 x 5 box over it and the box taken away:
    // only the box's cells go out, each time.
    fill(' ', 30);
    frame();
    uint8_t saved[VIDEO_BYTES];
    std::memcpy(saved, cells, sizeof cells);
    for (int y = 5; y < 10; y++)
        for (int x = 10; x < 30; x++)
            put(x, y, y == 5 || y == 9 ? 0xCD : x == 10 || x == 29 ? 0xBA : ' ', 78);
    std::string open = frame();
    std::memcpy(cells, saved, sizeof cells);
    std::string close = frame();
    EXPECT_LT(open.size(), 400u);
    EXPECT_LT(close.size(), 250u);
    EXPECT_EQ(frame(), "");
}

TEST_F(writer_test, fewer_rows_clear_the_old_ones)
{
    frame(50);
    std::string out = frame(25);
    EXPECT_EQ(out.rfind("\x1b[0m\x1b[H\x1b[2J", 0), 0u);
}

// A colour screen's window (white on blue, yellow on red, a cyan bar) shown
// as monochrome carries no colour at all, and the switch rewrites the
// screen.
TEST_F(writer_test, monochrome_frames_send_no_colours)
{
    for (int x = 0; x < 80; x++) {
        put(x, 0, 'M', 48);
        put(x, 1, 'W', 31);
        put(x, 2, 'E', 78);
    }
    EXPECT_NE(frame().find("44m"), std::string::npos);
    w.show_monochrome(true);
    const std::string out = frame();
    EXPECT_NE(out.find("\x1b[2J"), std::string::npos);
    // Every rendition it sends is built of 0, 1, 4, 5 and 7 only.
    for (size_t at = out.find("\x1b["); at != std::string::npos; at = out.find("\x1b[", at + 1)) {
        const size_t end = out.find_first_not_of("0123456789;", at + 2);
        if (end == std::string::npos || out[end] != 'm')
            continue;
        std::string params = out.substr(at + 2, end - at - 2) + ";";
        for (size_t p = 0, q; (q = params.find(';', p)) != std::string::npos; p = q + 1) {
            const std::string n = params.substr(p, q - p);
            EXPECT_TRUE(n == "0" || n == "1" || n == "4" || n == "5" || n == "7") << params;
        }
    }
    EXPECT_NE(out.find("\x1b[0;1mWWWW"), std::string::npos) << out;
    EXPECT_EQ(frame(), "");
}

TEST_F(writer_test, line_drawing_fallback_switches_the_character_set)
{
    // The vt100 acsc of a typical entry: corners, lines.
    glyph_set fb = glyph_set::fallback("jjkkllmmnnqqttuuvvwwxx");
    screen_writer lw{fb, colour_caps{}, writer_strings{}};
    std::string out;
    lw.frame(cells, 25, false, 0, 0, out);
    put(0, 0, 0xDA, 7);
    put(1, 0, 0xC4, 7);
    put(2, 0, 'x', 7);
    out.clear();
    lw.frame(cells, 25, false, 0, 0, out);
    EXPECT_EQ(out, "\x1b[H\x1b(0lq\x1b(Bx");
}

TEST(glyphs, every_byte_is_printable)
{
    glyph_set u = glyph_set::utf8();
    glyph_set a = glyph_set::fallback(nullptr);
    for (int b = 0; b < 256; b++) {
        const glyph& g = u.of(uint8_t(b));
        ASSERT_GE(g.len, 1) << b;
        // No C0 control, no DEL, no C1 control (as UTF-8: C2 80..C2 9F).
        for (int i = 0; i < g.len; i++)
            EXPECT_FALSE(uint8_t(g.bytes[i]) < 0x20 || uint8_t(g.bytes[i]) == 0x7F) << b;
        EXPECT_FALSE(g.len == 2 && uint8_t(g.bytes[0]) == 0xC2 && uint8_t(g.bytes[1]) < 0xA0) << b;
        char c = a.of(uint8_t(b)).bytes[0];
        EXPECT_TRUE(c >= 0x20 && c < 0x7F) << b;
    }
}

TEST(glyphs, cp437_spot_checks)
{
    struct {
        uint8_t b;
        char32_t u;
        char ascii;
    } cases[] = {
        {0x00, 0x0020, ' '}, {0x01, 0x263A, 'o'}, {0x11, 0x25C4, '<'}, {0x1F, 0x25BC, 'v'},
        {0x41, 'A', 'A'},    {0x7F, 0x2302, '^'}, {0x80, 0x00C7, 'C'}, {0x9C, 0x00A3, 'L'},
        {0xB0, 0x2591, '#'}, {0xB3, 0x2502, '|'}, {0xBA, 0x2551, '|'}, {0xC4, 0x2500, '-'},
        {0xC9, 0x2554, '+'}, {0xCD, 0x2550, '='}, {0xDB, 0x2588, '#'}, {0xE1, 0x00DF, 'B'},
        {0xF8, 0x00B0, 'o'}, {0xFE, 0x25A0, '#'}, {0xFF, 0x00A0, ' '},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(cp437_to_unicode(c.b), c.u) << int(c.b);
        EXPECT_EQ(cp437_ascii(c.b), c.ascii) << int(c.b);
        if (c.b != 0) {
            EXPECT_EQ(unicode_to_cp437(c.u), c.b) << int(c.b);
        }
    }
    EXPECT_EQ(unicode_to_cp437(0x4E00), -1);
}

TEST(colours, pc_numbers_map_to_ansi)
{
    // PC: 0 black 1 blue 2 green 3 cyan 4 red 5 magenta 6 brown 7 grey.
    const int ansi[8] = {0, 4, 2, 6, 1, 5, 3, 7};
    for (int c = 0; c < 8; c++)
        EXPECT_EQ(pc_to_ansi(c), ansi[c]) << c;

    struct {
        int from;
        uint8_t to;
        colour_caps caps;
        const char* want;
    } cases[] = {
        {-1, 31, {}, "\x1b[0;97;44m"},       // white on blue
        {-1, 112, {}, "\x1b[0;30;47m"},      // black on light grey
        {-1, 78, {}, "\x1b[0;93;41m"},       // yellow on red
        {-1, 0x8C, {}, "\x1b[0;91;40;5m"},   // blinking light red
        {31, 30, {}, "\x1b[93m"},            // only the foreground changes
        {30, 6, {}, "\x1b[22;33;40m"},       // bright to brown, new background
        {0x87, 7, {}, "\x1b[25m"},           // blink off
        {7, 7, {}, ""},
        {-1, 14, {true, false}, "\x1b[0;1;33;40m"},  // eight colours: bold
        {14, 6, {true, false}, "\x1b[22;33m"},
        {-1, 112, {false, false}, "\x1b[0;7m"},      // no colours
        {-1, 15, {false, false}, "\x1b[0;1m"},
        // The monochrome set as a monochrome display shows it, on a colour
        // terminal: bright, reverse, underline; nothing in colour.
        {-1, 15, {true, true, true}, "\x1b[0;1m"},
        {-1, 120, {true, true, true}, "\x1b[0;1;7m"},
        {-1, 112, {true, true, true}, "\x1b[0;7m"},
        {-1, 33, {true, true, true}, "\x1b[0;4m"},
        {-1, 7, {true, true, true}, "\x1b[0m"},
        {-1, 0x9F, {true, true, true}, "\x1b[0;1;5m"},
        {15, 31, {true, true, true}, ""},             // both bright: nothing to send
        {30, 10, {true, true, true}, ""},
        {31, 33, {true, true, true}, "\x1b[0;4m"},
        {33, 7, {true, true, true}, "\x1b[0m"},
    };
    for (const auto& c : cases) {
        std::string out;
        append_attribute(out, c.from, c.to, c.caps);
        EXPECT_EQ(out, c.want) << c.from << " -> " << int(c.to);
    }
}

// A channel table as the editor draws it: a menu bar, a header, fifteen
// rows of channels in a frame, the cursor's row in reverse, a panel below.
struct table_frame {
    uint8_t cells[VIDEO_BYTES];

    void text(int x, int y, const std::string& t, uint8_t attr)
    {
        for (size_t i = 0; i < t.size() && x + int(i) < SCREEN_COLS; i++) {
            cells[y * ROW_BYTES + (x + int(i)) * 2] = uint8_t(t[i]);
            cells[y * ROW_BYTES + (x + int(i)) * 2 + 1] = attr;
        }
    }

    // Channels first.. in the table's rows, the cursor on channel cursor.
    table_frame(int first, int cursor)
    {
        for (int i = 0; i < VIDEO_BYTES; i += 2)
            cells[i] = ' ', cells[i + 1] = 0x1F;
        text(0, 0, " FILE   EDIT   RADIO", 0x70);
        text(1, 1, "BK:CH CHAN  FREQUENCY  MODE  STEP", 0x1E);
        for (int y = 1; y < 24; y++) {
            cells[y * ROW_BYTES] = 0xB3;
            cells[y * ROW_BYTES + 79 * 2] = 0xB3;
        }
        for (int r = 0; r < 15; r++) {
            char line[80];
            int ch = first + r;
            std::snprintf(line, sizeof line, "A%d:%02d %04d  %3d.%04d   NFM   12.5k", ch / 40, ch % 40, ch,
                          100 + ch, (ch * 37) % 10000);
            text(1, 2 + r, line, ch == cursor ? 0x70 : 0x1F);
        }
        for (int x = 1; x < 79; x++)
            cells[17 * ROW_BYTES + x * 2] = 0xCD;
        text(2, 20, "Interface Status: Idle", 0x1F);
    }

    // A window of the window library over the table.
    void window(int x0, int y0, int x1, int y1)
    {
        for (int y = y0; y <= y1; y++)
            for (int x = x0; x <= x1; x++) {
                bool edge = y == y0 || y == y1 || x == x0 || x == x1;
                cells[y * ROW_BYTES + x * 2] = edge ? 0xDB : ' ';
                cells[y * ROW_BYTES + x * 2 + 1] = 0x4F;
            }
    }
};

// Each case draws one frame, then a second, on a writer with region scrolls
// (or without) and on a small terminal: what the terminal then shows must be
// what a writer drawing the second frame on a clear terminal shows.
TEST(screen_writer_scrolls, moved_rows_show_as_the_frame_draws_them)
{
    struct move {
        const char* what;
        table_frame before, after;
        bool scroll_region;
        bool scrolls;
    };
    table_frame covered_before(0, 14), covered_after(1, 15);
    covered_before.window(10, 5, 50, 9);
    covered_after.window(10, 5, 50, 9);
    const move moves[] = {
        {"up one: Down on the last row", table_frame(0, 14), table_frame(1, 15), true, true},
        {"down one: Up on the first row", table_frame(1, 1), table_frame(0, 0), true, true},
        {"a block of three up", table_frame(0, 3), table_frame(3, 6), true, true},
        {"a block of two down", table_frame(9, 12), table_frame(7, 12), true, true},
        {"a window over the region", covered_before, covered_after, true, true},
        {"a new bank: nothing moved", table_frame(0, 0), table_frame(40, 40), true, false},
        {"a terminal without region scrolls", table_frame(0, 14), table_frame(1, 15), false, false},
    };
    glyph_set glyphs = glyph_set::utf8();
    for (const move& m : moves) {
        writer_strings strings;
        strings.scroll_region = strings.scroll_lines = m.scroll_region;
        screen_writer w(glyphs, colour_caps{}, strings);
        vt_screen term(SCREEN_COLS, 25);
        std::string out;
        w.frame(m.before.cells, 25, false, 0, 0, out);
        ASSERT_TRUE(term.apply(out)) << m.what << ": " << term.what();
        out.clear();
        w.frame(m.after.cells, 25, false, 0, 0, out);
        ASSERT_TRUE(term.apply(out)) << m.what << ": " << term.what();
        EXPECT_EQ(out.find("\x1b[r") != std::string::npos, m.scrolls)
            << m.what;

        screen_writer fresh(glyphs, colour_caps{}, writer_strings{});
        vt_screen clear(SCREEN_COLS, 25);
        std::string whole;
        fresh.frame(m.after.cells, 25, false, 0, 0, whole);
        ASSERT_TRUE(clear.apply(whole));
        EXPECT_EQ(term.picture(25), clear.picture(25)) << m.what;
    }
}

TEST(screen_writer_scrolls, a_scroll_step_of_the_table_is_a_few_hundred_bytes)
{
    glyph_set glyphs = glyph_set::utf8();
    for (bool scroll_lines : {false, true}) {
        writer_strings strings;
        strings.scroll_region = true;
        strings.scroll_lines = scroll_lines;
        screen_writer w(glyphs, colour_caps{}, strings);
        std::string out;
        w.frame(table_frame(0, 14).cells, 25, false, 0, 0, out);
        size_t whole = out.size();
        out.clear();
        w.frame(table_frame(1, 15).cells, 25, false, 0, 0, out);
        EXPECT_LE(out.size(), 350u) << "scroll_lines " << scroll_lines;
        EXPECT_LT(out.size() * 4, whole);
    }
}

}  // namespace
