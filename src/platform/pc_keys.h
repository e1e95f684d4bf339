// The PC keyboard's codes: the scan codes the BIOS keyboard service returns
// for the keys a terminal can send, and the key strokes for typed
// characters, ALT combinations and named keys. Both the terminal's input
// parser and the headless console build key strokes from here, so a test's
// "ALT-Y" is the same stroke the terminal makes from ESC y.
#pragma once

#include <cstdint>

#include "platform/console.h"

namespace pc_scan {
inline constexpr uint8_t ESC = 1, BACKSPACE = 14, TAB = 15, ENTER = 28, SPACE = 57;
inline constexpr uint8_t F1 = 59, F2 = 60, F3 = 61, F4 = 62, F5 = 63;
inline constexpr uint8_t F6 = 64, F7 = 65, F8 = 66, F9 = 67, F10 = 68;
inline constexpr uint8_t SHIFT_F1 = 84;      // 84..93
inline constexpr uint8_t CTRL_F1 = 94;       // 94..103
inline constexpr uint8_t ALT_F1 = 104;       // 104..113
inline constexpr uint8_t F11 = 133, F12 = 134, SHIFT_F11 = 135, SHIFT_F12 = 136;
inline constexpr uint8_t CTRL_F11 = 137, CTRL_F12 = 138, ALT_F11 = 139, ALT_F12 = 140;
inline constexpr uint8_t HOME = 71, UP = 72, PAGEUP = 73, LEFT = 75, CENTER = 76, RIGHT = 77;
inline constexpr uint8_t END = 79, DOWN = 80, PAGEDN = 81, INSERT = 82, DELETE = 83;
inline constexpr uint8_t CTRL_LEFT = 115, CTRL_RIGHT = 116, CTRL_END = 117;
inline constexpr uint8_t CTRL_PAGEDN = 118, CTRL_HOME = 119, CTRL_PAGEUP = 132;
inline constexpr uint8_t CTRL_UP = 141, CTRL_DOWN = 145, CTRL_INSERT = 146, CTRL_DELETE = 147;
inline constexpr uint8_t ALT_HOME = 151, ALT_UP = 152, ALT_PAGEUP = 153, ALT_LEFT = 155;
inline constexpr uint8_t ALT_RIGHT = 157, ALT_END = 159, ALT_DOWN = 160, ALT_PAGEDN = 161;
inline constexpr uint8_t ALT_INSERT = 162, ALT_DELETE = 163;
inline constexpr uint8_t ALT_DIGIT1 = 120;   // ALT-1..ALT-9 are 120..128, ALT-0 129
inline constexpr uint8_t ALT_MINUS = 130, ALT_EQUALS = 131, ALT_TAB = 165;
// Help's second key wherever F1 gives help: desktop terminals keep F1, and
// ALT-H opens their Help menu; their menus have no K.
inline constexpr uint8_t ALT_K = 37;
}  // namespace pc_scan

// The keys without a character that terminals send as sequences.
enum class pc_key : uint8_t {
    f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12,
    home, up, pageup, left, center, right, end, down, pagedn, insert, del,
    shift_tab,
};

// Scan code of the US-layout key that types character ch (either case,
// shifted or not; control codes 1..26 count as their letters); 0 when no
// key types it.
uint8_t scan_of_char(uint8_t ch);

// A typed character: the character with its key's scan code. Control
// codes 1..26 other than TAB, ENTER and Backspace come with CTRL, capital
// letters and shifted symbols with SHIFT.
key_stroke char_stroke(uint8_t ch);

// ch typed with ALT held (the terminal's ESC prefix). Letters and digits
// give character 0 and the ALT scan code; control codes 1..26 are
// Ctrl+Alt+letter, reported as SHIFT, CTRL and ALT with the ALT-letter's
// code; anything else keeps its character and gains ALT.
key_stroke alt_stroke(uint8_t ch);

// A key without a character, held with the modifiers mods: character 0 and
// the PC scan code of that combination. CTRL-Home and CTRL-End give the
// codes of CTRL-PageUp and CTRL-PageDn: some desktop terminals keep
// CTRL-PageUp/PageDn for their own tabs, so the jumps need a second key.
key_stroke special_stroke(pc_key key, uint8_t mods);

// A key by name, as tests and key probes write it: "F1".."F12", "Home",
// "Up", "PageUp", "Left", "Right", "End", "Down", "PageDn", "Insert",
// "Delete", "ShiftTab", "Tab", "Enter", "Esc", "Backspace", "Space",
// prefixed by any of "SHIFT-", "CTRL-", "ALT-" ("CTRL-PageUp", "ALT-Y",
// "CTRL-A", "SHIFT-CTRL-ALT-F"); a single character is that character.
// Returns false for a name it does not know.
bool key_by_name(const char* name, key_stroke* out);
