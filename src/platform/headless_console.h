// A console without a terminal, for tests: it keeps the cells it was last
// given, plays key strokes from a script and records the cursor and the
// bells, so that a test can type keys and read back characters and
// attributes.
#pragma once

#include <cstdint>
#include <deque>
#include <stdexcept>
#include <string>

#include "platform/console.h"

class headless_console : public console {
public:
    // Thrown by wait_key when the script has no key left: a test that reads
    // more keys than it typed fails there instead of hanging. A CTRL-C in
    // the script is the control-break, as on the terminal: wait_key runs
    // raise_break() when it comes to it.
    struct out_of_keys : std::runtime_error {
        out_of_keys() : std::runtime_error("headless console: no key left in the script") {}
    };

    void present(const uint8_t* cells, int rows) override;
    key_stroke wait_key() override;
    bool key_waiting() override;
    void discard_keys() override;
    void cursor(bool visible, int x, int y) override;
    void bell() override;
    bool can_show(int rows) override;
    bool colour() override { return has_colour; }
    void show_monochrome(bool on) override { monochrome = on; }

    // The script. push_key by name takes the names of key_by_name
    // ("F1", "ALT-Y", "CTRL-PageUp", "x") and throws std::invalid_argument
    // for a name it does not know; push_text types each character.
    void push_key(uint8_t ch, uint8_t scan, uint8_t mods = 0);
    void push_key(const char* name);
    void push_text(const char* text);
    // Keys typed while the program is busy and reads none: they wait at the
    // front of the script, and discard_keys() drops them (a CTRL-C among
    // them breaks). A program that forgets to discard reads them as keys.
    void push_typed_ahead(const char* name);
    size_t keys_left() const { return script.size(); }
    int discards = 0;   // discard_keys() calls

    // What was presented last: rows of cells as the console got them.
    uint8_t char_at(int x, int y) const { return cells[y * ROW_BYTES + x * 2]; }
    uint8_t attr_at(int x, int y) const { return cells[y * ROW_BYTES + x * 2 + 1]; }
    // The characters of row y, columns x to x + len - 1, as a string.
    std::string text_at(int x, int y, int len) const;

    uint8_t cells[VIDEO_BYTES] = {};
    int rows_presented = 0;
    int presents = 0;
    bool cursor_visible = true;
    int cursor_x = 0, cursor_y = 0;
    int bells = 0;
    int rows_available = SCREEN_ROWS;   // what can_show answers against
    bool has_colour = true;
    bool monochrome = false;            // what show_monochrome was told

private:
    struct scripted {
        key_stroke k;
        bool typed_ahead;
    };
    std::deque<scripted> script;
};
