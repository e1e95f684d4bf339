/*
 * Checks how terminfo entries become terminal_caps and what is built from them: the strings that
 * start and end a session, the box characters and the key table of input_parser. The first three
 * tests read real entries through load and so depend on the machine's terminfo database; the
 * session test fills terminal_caps by hand with readable tokens. line_drawing_pairs chooses the
 * form of glyph_set::fallback: given pairs, it uses the line-drawing set, given nullptr, plain
 * ASCII.
 */
#include "platform/terminal_caps.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "platform/glyph_set.h"
#include "platform/input_parser.h"
#include "platform/terminal_mode.h"

namespace {

// Reads the entry of term; the descriptor is no terminal, which the entry
// does not need.
bool load(const char* term, terminal_caps* caps)
{
    // The variable stays set for the rest of the process, so a test that needs a certain entry has
    // to load it itself.
    setenv("TERM", term, 1);
    int fd = open("/dev/null", O_WRONLY);
    bool ok = load_terminal_caps(fd, caps);
    close(fd);
    return ok;
}

TEST(terminal_caps, entries_without_a_screen_are_refused)
{
    for (const char* term : {"dumb", "no-such-terminal-here"}) {
        terminal_caps caps;
        EXPECT_FALSE(load(term, &caps)) << term;
    }
}

TEST(terminal_caps, line_drawing_only_where_the_entry_can_switch_it_on)
{
    // screen and tmux designate the set with enacs; without it smacs
    // shows letters.
    terminal_caps tmux;
    ASSERT_TRUE(load("screen", &tmux));
    EXPECT_EQ(tmux.enable_acs, "\x1b(B\x1b)0");
    std::string enter, leave;
    session_strings(tmux, false, &enter, &leave);
    EXPECT_NE(enter.find("\x1b(B\x1b)0"), std::string::npos);
    ASSERT_NE(line_drawing_pairs(tmux), nullptr);
    EXPECT_TRUE(glyph_set::fallback(line_drawing_pairs(tmux)).of(0xC4).line_drawing);

    // Pairs but no way to switch to them: + - | instead.
    const struct {
        const char* missing;
        std::string terminal_caps::*cap;
    } cases[] = {{"smacs", &terminal_caps::enter_acs}, {"rmacs", &terminal_caps::exit_acs},
                 {"acsc", &terminal_caps::acsc}};
    for (const auto& [missing, cap] : cases) {
        // A fresh copy for each case, so that one capability is missing at a time and each is
        // shown to be needed.
        terminal_caps t = tmux;
        (t.*cap).clear();
        EXPECT_EQ(line_drawing_pairs(t), nullptr) << missing;
        glyph_set g = glyph_set::fallback(line_drawing_pairs(t));
        EXPECT_FALSE(g.of(0xC4).line_drawing) << missing;
        EXPECT_EQ(g.of(0xC4).bytes[0], '-') << missing;
        EXPECT_EQ(g.of(0xB3).bytes[0], '|') << missing;
        EXPECT_EQ(g.of(0xC9).bytes[0], '+') << missing;
    }
}

TEST(terminal_caps, xterm_keys_reach_the_parser)
{
    terminal_caps caps;
    ASSERT_TRUE(load("xterm-256color", &caps));
    EXPECT_EQ(caps.enter_alt_screen, "\x1b[?1049h\x1b[22;0;0t");
    EXPECT_GE(caps.colours, 16);
    // Its line-drawing pairs give the box characters outside UTF-8.
    glyph_set fb = glyph_set::fallback(caps.acsc.c_str());
    EXPECT_TRUE(fb.of(0xC4).line_drawing);
    EXPECT_EQ(fb.of(0xC4).bytes[0], 'q');
    // The VT100 set has no double lines, so the double corner 0xC9 becomes the single corner l.
    EXPECT_TRUE(fb.of(0xC9).line_drawing);
    EXPECT_EQ(fb.of(0xC9).bytes[0], 'l');

    // The entry's keys go in before the first feed. One parser serves all the cases, so bytes left
    // over from one sequence would spoil the next.
    input_parser p;
    for (const terminal_caps::key& k : caps.keys)
        p.add_terminfo_key(k.seq.c_str(), k.k, k.mods);
    // The application-mode forms the entry names (the keypad is switched
    // to application mode at start), and the modified forms by their
    // extended names.
    struct {
        const char* cap;
        key_stroke want;
    } cases[] = {
        {"\x1bOP", {0, 59, 0}},           {"\x1b[15~", {0, 63, 0}},
        {"\x1b[24~", {0, 134, 0}},        {"\x1b[1;2P", {0, 84, MOD_SHIFT}},
        {"\x1bOA", {0, 72, 0}},           {"\x1bOH", {0, 71, 0}},
        {"\x1b[5;5~", {0, 132, MOD_CTRL}}, {"\x1b[1;5H", {0, 132, MOD_CTRL}},
        {"\x1b[Z", {0, 15, MOD_SHIFT}},   {"\x1b[3~", {0, 83, 0}},
    };
    for (const auto& c : cases) {
        p.feed(c.cap);
        key_stroke k{};
        // c.cap + 1 skips the escape byte, so a failure message shows the sequence as text instead
        // of sending it to the terminal.
        ASSERT_TRUE(p.next(&k)) << c.cap + 1;
        EXPECT_EQ(k.ch, c.want.ch) << c.cap + 1;
        EXPECT_EQ(k.scan, c.want.scan) << c.cap + 1;
        EXPECT_EQ(k.mods, c.want.mods) << c.cap + 1;
    }
}

}  // namespace

namespace {

TEST(terminal_session, leaving_undoes_everything_entering_did)
{
    terminal_caps caps;
    caps.enter_alt_screen = "<smcup>";
    caps.exit_alt_screen = "<rmcup>";
    caps.keypad_on = "<smkx>";
    caps.keypad_off = "<rmkx>";
    caps.hide_cursor = "<civis>";
    caps.show_cursor = "<cnorm>";
    caps.enable_acs = "<enacs>";
    caps.exit_acs = "<rmacs>";
    struct {
        const char* what;
        // The Linux console gets none of the xterm keyboard requests. Elsewhere mode 1036 is saved
        // before it is set, so that leaving can restore the earlier state.
        bool linux_console;
        // With both alternate-screen strings empty there is no saved screen to return to, so
        // leaving homes the cursor and clears the screen instead.
        bool no_alt_screen;
        const char* enter;
        const char* leave;
    } cases[] = {
        {"xterm-like", false, false, "<smcup><enacs><smkx>\x1b[?1036s\x1b[?1036h\x1b[>4;1m\x1b[>1u<civis>",
         "<rmacs>\x1b[0m\x1b[<u\x1b[>4m\x1b[?1036r<rmkx><rmcup><cnorm>"},
        {"Linux console", true, false, "<smcup><enacs><smkx><civis>", "<rmacs>\x1b[0m<rmkx><rmcup><cnorm>"},
        {"no alternate screen", true, true, "<enacs><smkx><civis>", "<rmacs>\x1b[0m<rmkx>\x1b[H\x1b[2J<cnorm>"},
    };
    for (const auto& c : cases) {
        terminal_caps t = caps;
        if (c.no_alt_screen)
            t.enter_alt_screen = t.exit_alt_screen = "";
        std::string enter, leave;
        session_strings(t, c.linux_console, &enter, &leave);
        EXPECT_EQ(enter, c.enter) << c.what;
        EXPECT_EQ(leave, c.leave) << c.what;
    }
}

}  // namespace
