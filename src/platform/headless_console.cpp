/*
 * Stands in for the terminal in tests. Pushed keys queue in the script and are taken from its
 * front by waiting or discarding, while presented cells, cursor and bells are stored for the test
 * to read. Both ways of taking a key raise the break on a CTRL-C.
 */
#include "platform/headless_console.h"

#include <cstring>

#include "platform/pc_keys.h"

namespace {

// Both codes must match; character 3 with another scan code is an ordinary key.
bool is_break(const key_stroke& k)
{
    return k.ch == 3 && k.scan == scan_of_char('c');
}

}  // namespace

void headless_console::present(const uint8_t* c, int rows)
{
    // A negative count would turn into a huge size in the copy, and one above SCREEN_ROWS would
    // overrun cells. Rows past the count keep their earlier contents.
    if (rows < 0)
        rows = 0;
    if (rows > SCREEN_ROWS)
        rows = SCREEN_ROWS;
    std::memcpy(cells, c, size_t(rows) * ROW_BYTES);
    rows_presented = rows;
    presents++;
}

key_stroke headless_console::wait_key()
{
    if (script.empty())
        throw out_of_keys();
    key_stroke k = script.front().k;
    script.pop_front();
    if (is_break(k))
        raise_break();
    return k;
}

void headless_console::discard_keys()
{
    discards++;
    // Stops at the first key not marked typed ahead; marked keys behind it stay queued.
    while (!script.empty() && script.front().typed_ahead) {
        key_stroke k = script.front().k;
        script.pop_front();
        if (is_break(k))
            raise_break();
    }
}

bool headless_console::key_waiting()
{
    return !script.empty();
}

void headless_console::cursor(bool visible, int x, int y)
{
    cursor_visible = visible;
    cursor_x = x;
    cursor_y = y;
}

void headless_console::bell()
{
    bells++;
}

bool headless_console::can_show(int rows)
{
    return rows <= rows_available;
}

void headless_console::push_key(uint8_t ch, uint8_t scan, uint8_t mods)
{
    script.push_back({{ch, scan, mods}, false});
}

void headless_console::push_key(const char* name)
{
    key_stroke k;
    if (!key_by_name(name, &k))
        throw std::invalid_argument(std::string("unknown key name: ") + name);
    script.push_back({k, false});
}

void headless_console::push_typed_ahead(const char* name)
{
    // A bad name throws here, before the mark could land on an earlier key.
    push_key(name);
    script.back().typed_ahead = true;
}

void headless_console::push_text(const char* text)
{
    for (; *text; text++)
        script.push_back({char_stroke(uint8_t(*text)), false});
}

std::string headless_console::text_at(int x, int y, int len) const
{
    std::string s;
    for (int i = 0; i < len; i++)
        s += char(char_at(x + i, y));
    return s;
}
