/*
 * Feeds the byte sequences that terminals send for keys into input_parser and checks the
 * character, PC scan code and modifiers that come out. Bytes go in with feed and finished keys are
 * taken with next; expire stands for the wait running out, which settles an ESC or a prefix that
 * could still grow. The parser keeps unfinished bytes between calls, so split and broken input
 * gets a fresh parser for each case, while the key tables run through a single one, where
 * leftovers would upset the next case. CTRL-C leaves by its own way, take_break.
 */
#include "platform/input_parser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// want holds ch, scan and mods in that order. ch is 0 for a key without a character, as in {0, 59,
// 0} for F1, and scan is 0 for a character given without a key, as in {0x82, 0, 0}.
struct key_case {
    const char* what;
    std::string bytes;
    key_stroke want;
};

std::string show(const std::string& s)
{
    std::string out;
    // Unsigned, because a plain char may be negative: 0xc3 would then pass as a control byte and
    // print with its sign extended.
    for (unsigned char c : s) {
        // The longest form, such as \x1b, takes four characters and the closing zero.
        char buf[8];
        if (c < 0x20 || c >= 0x7F)
            std::snprintf(buf, sizeof buf, "\\x%02x", c);
        else
            std::snprintf(buf, sizeof buf, "%c", c);
        out += buf;
    }
    return out;
}

// With expire false the wait has not run out, so a prefix stays in the parser and the next call
// can complete it. Returns the keys ready so far, which may be none.
std::vector<key_stroke> decode(input_parser& p, const std::string& bytes, bool expire = true)
{
    p.feed(bytes);
    if (expire)
        p.expire();
    std::vector<key_stroke> keys;
    key_stroke k;
    while (p.next(&k))
        keys.push_back(k);
    return keys;
}

// Stops at the first case that does not give exactly one key, since got[0] would not exist if
// there were none. The ASSERT leaves only this function; the calling test goes on.
void expect_keys(const std::vector<key_case>& cases, input_parser& p)
{
    for (const key_case& c : cases) {
        std::vector<key_stroke> got = decode(p, c.bytes);
        ASSERT_EQ(got.size(), 1u) << c.what << " " << show(c.bytes);
        EXPECT_EQ(got[0].ch, c.want.ch) << c.what << " " << show(c.bytes);
        EXPECT_EQ(got[0].scan, c.want.scan) << c.what << " " << show(c.bytes);
        EXPECT_EQ(got[0].mods, c.want.mods) << c.what << " " << show(c.bytes);
    }
}

// Short names for the tables below, joined with | where several modifiers are held.
constexpr uint8_t S = MOD_SHIFT, C = MOD_CTRL, A = MOD_ALT;

TEST(input_parser, function_keys_in_every_terminal_form)
{
    // Modifiers choose the scan code as well as mods: F1 is 59 plain, 84 with SHIFT and 104 with
    // ALT. The parameter in the sequence is one more than the sum of SHIFT 1, ALT 2 and CTRL 4, so
    // "21;5" is F10 with CTRL.
    input_parser p;
    expect_keys({
        {"xterm F1", "\x1bOP", {0, 59, 0}},
        {"xterm F4", "\x1bOS", {0, 62, 0}},
        {"vt220 F1", "\x1b[11~", {0, 59, 0}},
        {"F5", "\x1b[15~", {0, 63, 0}},
        {"F6", "\x1b[17~", {0, 64, 0}},
        {"F10", "\x1b[21~", {0, 68, 0}},
        {"F11", "\x1b[23~", {0, 133, 0}},
        {"F12", "\x1b[24~", {0, 134, 0}},
        {"linux F1", "\x1b[[A", {0, 59, 0}},
        {"linux F5", "\x1b[[E", {0, 63, 0}},
        {"kitty F1", "\x1b[P", {0, 59, 0}},
        {"xterm SHIFT-F1", "\x1b[1;2P", {0, 84, S}},
        {"xterm CTRL-F10", "\x1b[21;5~", {0, 103, C}},
        {"xterm ALT-F9", "\x1b[20;3~", {0, 112, A}},
        {"old xterm SHIFT-F2", "\x1bO2Q", {0, 85, S}},
        {"rxvt ALT-F1", "\x1b\x1b[11~", {0, 104, A}},
    }, p);
}

TEST(input_parser, cursor_and_editing_keys)
{
    // CTRL-Home and CTRL-End must give the same codes as CTRL-PageUp and CTRL-PageDn, 132 and 118.
    // SHIFT leaves the code of Up at 72 and shows only in mods, while ALT changes it to 152.
    input_parser p;
    expect_keys({
        {"Up", "\x1b[A", {0, 72, 0}},
        {"Up application", "\x1bOA", {0, 72, 0}},
        {"Down", "\x1b[B", {0, 80, 0}},
        {"Right", "\x1b[C", {0, 77, 0}},
        {"Left", "\x1b[D", {0, 75, 0}},
        {"Home", "\x1b[H", {0, 71, 0}},
        {"Home vt220", "\x1b[1~", {0, 71, 0}},
        {"Home rxvt", "\x1b[7~", {0, 71, 0}},
        {"End", "\x1b[F", {0, 79, 0}},
        {"End SS3", "\x1bOF", {0, 79, 0}},
        {"End vt220", "\x1b[4~", {0, 79, 0}},
        {"Insert", "\x1b[2~", {0, 82, 0}},
        {"Delete", "\x1b[3~", {0, 83, 0}},
        {"PageUp", "\x1b[5~", {0, 73, 0}},
        {"PageDn", "\x1b[6~", {0, 81, 0}},
        {"CTRL-PageUp", "\x1b[5;5~", {0, 132, C}},
        {"CTRL-PageDn", "\x1b[6;5~", {0, 118, C}},
        {"CTRL-PageUp rxvt", "\x1b[5^", {0, 132, C}},
        {"CTRL-Home", "\x1b[1;5H", {0, 132, C}},
        {"CTRL-End", "\x1b[1;5F", {0, 118, C}},
        {"CTRL-Left", "\x1b[1;5D", {0, 115, C}},
        {"SHIFT-Up", "\x1b[1;2A", {0, 72, S}},
        {"SHIFT-Up rxvt", "\x1b[a", {0, 72, S}},
        {"ALT-Up", "\x1b[1;3A", {0, 152, A}},
        {"ALT-Up putty", "\x1b\x1b[A", {0, 152, A}},
        {"SHIFT/TAB", "\x1b[Z", {0, 15, S}},
    }, p);
}

TEST(input_parser, characters_and_control_codes)
{
    // A byte carries no shift state, so SHIFT is worked out from the character: 'H' and '+' get
    // it, 'h' and '-' do not. The keypad's plus has a code of its own, 78 against 13. TAB, ENTER
    // and Backspace are control codes too but come without CTRL. UTF-8 characters are turned into
    // their code page 437 bytes.
    input_parser p;
    expect_keys({
        {"letter", "h", {'h', 35, 0}},
        {"capital", "H", {'H', 35, S}},
        {"digit", "7", {'7', 8, 0}},
        {"plus", "+", {'+', 13, S}},
        {"minus", "-", {'-', 12, 0}},
        {"keypad plus", "\x1bOk", {'+', 78, 0}},
        {"keypad minus", "\x1bOm", {'-', 74, 0}},
        {"keypad enter", "\x1bOM", {13, 28, 0}},
        {"TAB", "\t", {9, 15, 0}},
        {"ENTER", "\r", {13, 28, 0}},
        {"Backspace DEL", "\x7f", {8, 14, 0}},
        {"Backspace BS", "\x08", {8, 14, 0}},
        {"CTRL-A", "\x01", {1, 30, C}},
        {"space", " ", {' ', 57, 0}},
        {"UTF-8 e acute", "\xc3\xa9", {0x82, 0, 0}},
        {"UTF-8 pound", "\xc2\xa3", {0x9c, 0, 0}},
    }, p);
}

TEST(input_parser, alt_and_ctrl_alt_keys)
{
    // Some literals are split after \x1b because a following f or digit would be read as part of
    // the hex number. An ESC before a control code means CTRL and ALT together, and SHIFT is
    // reported with them even when the sequence does not name it: "101;7:1u" has 7 = 1 + 2 + 4,
    // ALT and CTRL, yet S is expected. ESC O also begins keypad and function keys, so it becomes
    // ALT-SHIFT-O only once the wait is over.
    input_parser p;
    expect_keys({
        {"ALT-F", "\x1b" "f", {0, 33, A}},
        {"ALT-Y", "\x1by", {0, 21, A}},
        {"ALT-SHIFT-Y", "\x1bY", {0, 21, A | S}},
        {"ALT-0", "\x1b" "0", {0, 129, A}},
        {"ALT-1", "\x1b" "1", {0, 120, A}},
        {"ALT-O settled by the wait", "\x1bO", {0, 24, A | S}},
        {"Ctrl+Alt+F", "\x1b\x06", {0, 33, S | C | A}},
        {"Ctrl+Alt+E", "\x1b\x05", {0, 18, S | C | A}},
        {"Ctrl+Alt+I", "\x1b\t", {0, 23, S | C | A}},
        {"Ctrl+Alt+C is no break", "\x1b\x03", {0, 46, S | C | A}},
        {"ALT-Backspace", "\x1b\x7f", {0, 14, A}},
        {"modifyOtherKeys SHIFT-CTRL-ALT-F", "\x1b[27;8;102~", {0, 33, S | C | A}},
        {"modifyOtherKeys CTRL-SHIFT-A", "\x1b[27;6;65~", {1, 30, S | C}},
        {"kitty ALT-F", "\x1b[102;3u", {0, 33, A}},
        {"kitty CTRL-A", "\x1b[97;5u", {1, 30, C}},
        {"kitty ESC", "\x1b[27u", {27, 1, 0}},
        {"kitty SHIFT-TAB", "\x1b[9;2u", {0, 15, S}},
        {"kitty keypad plus", "\x1b[57413u", {'+', 78, 0}},
        {"kitty Ctrl+Alt+E, with event type", "\x1b[101;7:1u", {0, 18, S | C | A}},
        {"modifyOtherKeys Ctrl+Alt+I", "\x1b[27;7;105~", {0, 23, S | C | A}},
    }, p);
}

TEST(input_parser, lone_esc_waits_for_the_timeout)
{
    input_parser p;
    // An ESC may be the start of a sequence, so no key comes out yet and incomplete() tells the
    // caller to wait.
    EXPECT_TRUE(decode(p, "\x1b", false).empty());
    EXPECT_TRUE(p.incomplete());
    p.expire();
    key_stroke k;
    ASSERT_TRUE(p.next(&k));
    EXPECT_EQ(k.ch, 27);
    EXPECT_EQ(k.scan, 1);
    EXPECT_EQ(k.mods, 0);
    EXPECT_FALSE(p.incomplete());

    // Two presses of ESC in one read are two ESC keys.
    std::vector<key_stroke> two = decode(p, "\x1b\x1b");
    // Had the first ESC been taken as ALT for the second, only one key would come out.
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[1].ch, 27);
}

TEST(input_parser, a_burst_of_esc_bytes_is_one_esc_key_each)
{
    // ESC held down: the repeats arrive together, in one read or several.
    const std::string esc3 = "\x1b\x1b\x1b", esc7 = "\x1b\x1b\x1b\x1b\x1b\x1b\x1b";
    // Keys are gathered over all reads of a case, so it does not matter at which read each one
    // comes out. In the last case there are four ESC bytes: two are keys, the third is the ALT and
    // the fourth begins the Up sequence.
    struct {
        std::vector<std::string> reads;
        std::vector<key_stroke> want;
    } cases[] = {
        {{esc3}, {{27, 1, 0}, {27, 1, 0}, {27, 1, 0}}},
        {{esc7}, std::vector<key_stroke>(7, {27, 1, 0})},
        {{"\x1b\x1b", "\x1b", "\x1b\x1b"}, std::vector<key_stroke>(5, {27, 1, 0})},
        // A key right after the burst: the last ESC is its ALT, as always.
        {{esc3 + "x"}, {{27, 1, 0}, {27, 1, 0}, {0, 45, A}}},
        {{esc3 + "\x1b[A"}, {{27, 1, 0}, {27, 1, 0}, {0, 152, A}}},
    };
    for (const auto& c : cases) {
        input_parser p;
        std::string all;
        std::vector<key_stroke> got;
        for (const std::string& r : c.reads) {
            all += r;
            for (const key_stroke& k : decode(p, r, false))
                got.push_back(k);
        }
        // An empty read with the wait run out brings out the ESC still held back.
        for (const key_stroke& k : decode(p, ""))
            got.push_back(k);
        ASSERT_EQ(got.size(), c.want.size()) << show(all);
        for (size_t i = 0; i < got.size(); i++) {
            EXPECT_EQ(got[i].ch, c.want[i].ch) << show(all) << " key " << i;
            EXPECT_EQ(got[i].scan, c.want[i].scan) << show(all) << " key " << i;
            EXPECT_EQ(got[i].mods, c.want[i].mods) << show(all) << " key " << i;
        }
    }
}

TEST(input_parser, sequences_split_over_reads)
{
    const std::vector<std::pair<std::string, key_stroke>> cases = {
        {"\x1b[6;5~", {0, 118, C}},
        {"\x1bOP", {0, 59, 0}},
        {"\x1b[[B", {0, 60, 0}},
        {"\x1b\x1b[A", {0, 152, A}},
        {"\x1b[27;8;102~", {0, 33, S | C | A}},
        {"\xe2\x96\x91", {0xB0, 0, 0}},
    };
    // The second piece is decoded without expire as well, so the key must come out on its final
    // byte alone.
    for (const auto& [bytes, want] : cases) {
        // Every split point, bytes fed one piece at a time without the wait
        // running out in between.
        for (size_t cut = 1; cut < bytes.size(); cut++) {
            input_parser p;
            EXPECT_TRUE(decode(p, bytes.substr(0, cut), false).empty()) << show(bytes) << " cut " << cut;
            std::vector<key_stroke> got = decode(p, bytes.substr(cut), false);
            ASSERT_EQ(got.size(), 1u) << show(bytes) << " cut " << cut;
            EXPECT_EQ(got[0].scan, want.scan) << show(bytes) << " cut " << cut;
            EXPECT_EQ(got[0].ch, want.ch) << show(bytes) << " cut " << cut;
            EXPECT_EQ(got[0].mods, want.mods) << show(bytes) << " cut " << cut;
        }
    }
}

TEST(input_parser, unknown_sequences_are_dropped_whole)
{
    // Being unknown must not turn a sequence into typed text: if only the start of "\x1b[99~" were
    // dropped, its digits would arrive as keys.
    const char* cases[] = {
        "\x1b[200~",          // bracketed paste start
        "\x1b[?1;2c",         // device attributes report
        "\x1b[?1u",           // keyboard protocol flags report
        "\x1b[I",             // focus in
        "\x1b[12;40R",        // cursor position report
        "\x1b[99~",
        "\x1bOz",
    };
    for (const char* c : cases) {
        input_parser p;
        // Only the x typed after the sequence comes through.
        std::vector<key_stroke> got = decode(p, std::string(c) + "x");
        // Exactly one key, so neither an ESC nor a piece of the sequence came before the x.
        ASSERT_EQ(got.size(), 1u) << show(c);
        EXPECT_EQ(got[0].ch, 'x') << show(c);
    }
}

TEST(input_parser, broken_and_overlong_sequences_give_back_what_follows)
{
    // "1" in 46 and 47 digits: the modifier form of the arrow keys.
    const std::string digits46 = std::string(45, '0') + "1", digits47 = std::string(46, '0') + "1";
    const struct {
        const char* what;
        std::string bytes;
        std::vector<key_stroke> want;
    } cases[] = {
        // A control byte breaks the sequence off; it is read afresh.
        {"CR inside", "\x1b[1;5\rx", {{13, 28, 0}, {'x', 45, 0}}},
        {"ESC inside", "\x1b[1;\x1b[Bx", {{0, 80, 0}, {'x', 45, 0}}},
        {"intermediate byte", "\x1b[1 qx", {{'x', 45, 0}}},
        {"longest sequence", "\x1b[" + digits46 + "A", {{0, 72, 0}}},
        {"one byte longer: dropped, its final typed", "\x1b[" + digits47 + "Ax", {{'A', 30, S}, {'x', 45, 0}}},
    };
    for (const auto& c : cases) {
        input_parser p;
        std::vector<key_stroke> got = decode(p, c.bytes);
        ASSERT_EQ(got.size(), c.want.size()) << c.what;
        for (size_t i = 0; i < got.size(); i++) {
            EXPECT_EQ(got[i].ch, c.want[i].ch) << c.what << " key " << i;
            EXPECT_EQ(got[i].scan, c.want[i].scan) << c.what << " key " << i;
            EXPECT_EQ(got[i].mods, c.want[i].mods) << c.what << " key " << i;
        }
    }
}

TEST(input_parser, ctrl_c_is_the_break_not_a_key)
{
    // The plain control byte, then the two longer forms: 99 is the letter c and 5 is 1 + 4, CTRL.
    const char* cases[] = {"\x03", "\x1b[99;5u", "\x1b[27;5;99~"};
    for (const char* c : cases) {
        input_parser p;
        EXPECT_TRUE(decode(p, c).empty()) << show(c);
        EXPECT_TRUE(p.take_break()) << show(c);
        // Taking the break also resets it, so one CTRL-C is reported once.
        EXPECT_FALSE(p.take_break()) << show(c);
    }
}

TEST(input_parser, terminfo_keys_come_first)
{
    input_parser p;
    // An entry whose F1 is a sequence no built-in form knows, and whose
    // Home shadows the built-in Home.
    p.add_terminfo_key("\x1b[Xq", pc_key::f1);
    // The entry wins over the built-in meaning: the sequence for Home must now give End, 79.
    p.add_terminfo_key("\x1b[H", pc_key::end);
    p.add_terminfo_key("\x08", pc_key::del);   // plain bytes are never taken
    expect_keys({
        {"terminfo F1", "\x1b[Xq", {0, 59, 0}},
        {"terminfo Home", "\x1b[H", {0, 79, 0}},
        {"Backspace stays", "\x08", {8, 14, 0}},
    }, p);
    // A prefix of a terminfo sequence waits for the rest.
    EXPECT_TRUE(decode(p, "\x1b[X", false).empty());
    EXPECT_TRUE(p.incomplete());
}

// Stands in for the console's shift state, with CTRL down at every call.
uint8_t ctrl_held()
{
    return MOD_CTRL;
}

TEST(input_parser, held_modifiers_are_added_to_the_key)
{
    // The Linux console sends the same PageUp with CTRL held; its live
    // shift state makes it CTRL-PageUp.
    input_parser p;
    // The held state is merged with what the bytes say, before the scan code is chosen: PageUp
    // becomes 132 instead of 73. CTRL-F already carries CTRL in its byte and must come out the
    // same, not changed twice.
    p.set_held_modifiers(ctrl_held);
    expect_keys({
        {"PageUp with CTRL held", "\x1b[5~", {0, 132, C}},
        {"Home with CTRL held", "\x1b[1~", {0, 132, C}},
        {"letter with CTRL held", "\x06", {6, 33, C}},
    }, p);
}

TEST(input_parser, non_utf8_terminal_gives_bytes_as_characters)
{
    // With false, bytes from 0x80 up are passed on unchanged as characters. In UTF-8 0xe9 would be
    // the first byte of a longer character and give no key by itself. ESC sequences work as
    // before.
    input_parser p(false);
    expect_keys({
        {"byte 0xe9", "\xe9", {0xe9, 0, 0}},
        {"ALT-F", "\x1b" "f", {0, 33, A}},
    }, p);
}

}  // namespace
