/*
 * Applies single keys to the value of a table cell: typed text grows or shrinks in place, and
 * codes and flag bits are changed through a reference. The key functions return whether the key
 * was used, so a false leaves the value as it was. The last two functions only draw a code's text.
 */
#include "editors/cell_edits.h"

#include <cstring>

#include "base/ascii.h"
#include "base/settings.h"
#include "image/codecs.h"
#include "winlib/screen.h"
#include "winlib/wtext.h"

uint32_t entry_freq(const char* text)
{
    const uint32_t f = make_freq(text);
    // The DJ-X10T cannot hold its cellular bands.
    if (rir10t && x10t_blocked(f))
        return FREQ_MIN;
    return f;
}

bool entry_append(char* text, int max, int ch)
{
    const size_t len = std::strlen(text);
    // max leaves out the terminator, so text needs room for max + 1 bytes.
    if (len >= static_cast<size_t>(max))
        return false;
    text[len] = static_cast<char>(ch);
    text[len + 1] = '\0';
    return true;
}

bool entry_backspace(char* text)
{
    const size_t len = std::strlen(text);
    if (len == 0)
        return false;
    text[len - 1] = '\0';
    return true;
}

namespace {

// The first code whose text begins with the upper-cased character, -1 when
// none does: the circle over codes 0..count-1 after current, current tested
// last; from a code outside the circle every code once from 0.
int find_by_first_char(int current, int ch, int count, const char* (*text)(unsigned))
{
    // Only the typed key is upper-cased; the first characters of the texts are compared as they
    // stand.
    unsigned char wanted = static_cast<unsigned char>(ascii_upper(static_cast<char>(ch)));
    bool inside = current >= 0 && current < count;
    for (int k = 1; k <= count; k++) {
        // With count 5, current 2 tries 3, 4, 0, 1, 2, so repeating a letter walks through all
        // codes that share it; current 9 tries 0 to 4.
        int code = inside ? (current + k) % count : k - 1;
        if (static_cast<unsigned char>(text(static_cast<unsigned>(code))[0]) == wanted)
            return code;
    }
    return -1;
}

bool code_key(uint8_t& code, int ch, int count, const char* (*text)(unsigned))
{
    // The >= also brings a code beyond the table back to 0: with count 5, both 4 and 200 become 0.
    if (ch == KEY_SPACE)
        code = code >= count - 1 ? 0 : static_cast<uint8_t>(code + 1);
    const int found = find_by_first_char(code, ch, count, text);
    if (found >= 0)
        code = static_cast<uint8_t>(found);
    return ch == KEY_SPACE || found >= 0;
}

}  // namespace

bool mode_key(uint8_t& mode, int ch)
{
    return code_key(mode, ch, NUM_MODES, mode_text);
}

bool step_key(uint8_t& step, int ch, int count)
{
    // The smaller of the two limits holds, so a count above STEP_CYCLE does not widen the choice.
    return code_key(step, ch, count < STEP_CYCLE ? count : STEP_CYCLE, step_text);
}

bool switch_key(uint8_t& flags, uint8_t bit, int ch)
{
    switch (ch) {
    case KEY_SPACE:
        // Space toggles, while Y and N set a fixed state and return true even if the bit already
        // had it; the other bits of flags stay.
        flags ^= bit;
        return true;
    case 'Y':
    case 'y':
        flags |= bit;
        return true;
    case 'N':
    case 'n':
        flags = static_cast<uint8_t>(flags & ~bit);
        return true;
    default:
        return false;
    }
}

// Despite the name nothing is incremented: the mode is drawn and returned as passed.
int increment_mode(int x, int y, int mode)
{
    // Blanks go first, or a shorter text would leave the tail of a longer one standing.
    w_puts_xy(x, y, "    ");
    w_puts_xy(x, y, mode_text(static_cast<unsigned>(mode)));
    return mode;
}

int increment_step(int x, int y, int step)
{
    w_puts_xy(x, y, "    ");
    w_puts_xy(x, y, step_text(static_cast<unsigned>(step)));
    return step;
}
