/*
 * Applies one operation to a run of channels in x10, or to two whole banks. Bounds are checked
 * before the first write, so a refused call changes nothing. Setting a field touches only channels
 * in use and leaves the PMR list alone; clearing and bank swaps change the channel records first
 * and then bring the PMR list into line through apply_pmr_plan or swap_pmr_banks.
 */
#include "listops/range_edits.h"

#include "image/channel_clear.h"
#include "image/channel_use.h"
#include "image/code_tables.h"
#include "image/radio_image.h"
#include "listops/channel_moves.h"
#include "listops/pmr_list.h"

#include <cstring>

namespace {

bool bad_range(int first, int last)
{
    return !valid_channel(first) || !valid_channel(last) || first > last;
}

uint8_t flag_of(range_field field)
{
    switch (field) {
    case range_field::skip: return FLAG_SKIP;
    case range_field::autostep: return FLAG_AUTOSTEP;
    case range_field::automode: return FLAG_AUTOMODE;
    case range_field::att: return FLAG_ATT;
    default: return 0;
    }
}

// A code's text without the blanks that fill its table width.
const char* trimmed(const char* text)
{
    // The result lives in this one static buffer, so the next call overwrites it: a caller that
    // needs two values at once must copy the first. Text beyond 11 characters is cut.
    static char out[12];
    std::strncpy(out, text, sizeof out - 1);
    out[sizeof out - 1] = '\0';
    for (size_t n = std::strlen(out); n > 0 && out[n - 1] == ' '; n--)
        out[n - 1] = '\0';
    return out;
}

void set_field(range_field field, channel_rec& c, const channel_rec& from)
{
    switch (field) {
    case range_field::mode:
        c.mode = from.mode;
        // An explicit mode ends the automatic one; the step case does the same with its own flag.
        c.flags &= static_cast<uint8_t>(~FLAG_AUTOMODE);
        break;
    case range_field::step:
        c.step = from.step;
        c.flags &= static_cast<uint8_t>(~FLAG_AUTOSTEP);
        break;
    default: {
        const uint8_t bit = flag_of(field);
        // Clears the one bit and takes it from from, so a switch that is off there is turned off
        // here, and the other flags stay.
        c.flags = static_cast<uint8_t>((c.flags & ~bit) | (from.flags & bit));
        break;
    }
    }
}

}  // namespace

int channels_in_use(int first, int last)
{
    return bad_range(first, last) ? 0 : channels_in_use(x10, first, last);
}

const char* range_field_value(range_field field, const channel_rec& c)
{
    switch (field) {
    case range_field::mode: return trimmed(mode_text(c.mode));
    case range_field::step: return trimmed(step_text(c.step));
    default: return trimmed(flag_text(c.flags, flag_of(field)));
    }
}

const char* range_field_name(range_field field)
{
    // Indexed by the enum value, so the order must match range_field: autostep is 3 and gives
    // "AS".
    static const char* const names[] = {"MODE", "STEP", "SKIP", "AS", "AM", "ATT"};
    return names[static_cast<int>(field)];
}

int set_field_in_range(range_field field, const channel_rec& from, int first, int last)
{
    if (bad_range(first, last))
        return -1;
    // A copy: from may be one of the channels set.
    const channel_rec value = from;
    int n = 0;
    for (int i = first; i <= last; i++) {
        channel_rec& c = x10.channel[i];
        if (!(c.flags & FLAG_INUSE))
            continue;
        n++;
        set_field(field, c, value);
    }
    return n;
}

int clear_range(int first, int last)
{
    if (bad_range(first, last))
        return -1;
    static pmr_plan plan;
    // The plan is static and still holds the marks of the last call; without this reset those
    // channels would leave the PMR list too.
    plan = pmr_plan{};
    int in_use = 0;
    for (int i = first; i <= last; i++) {
        channel_rec& c = x10.channel[i];
        in_use += c.flags & FLAG_INUSE;
        clear_channel(c);
        plan.listed(i, false);
    }
    // The result can be ignored: the plan holds removals only, so nothing can fail to find room.
    apply_pmr_plan(plan);
    return in_use;
}

int swap_banks(int a, int b)
{
    if (a < 0 || a >= NUM_BANKS || b < 0 || b >= NUM_BANKS)
        return -1;
    if (a == b)
        return 0;
    for (int i = 0; i < CHANNELS_PER_BANK; i++) {
        const int x = a * CHANNELS_PER_BANK + i, y = b * CHANNELS_PER_BANK + i;
        // Places whose records are equal byte for byte need no swap.
        if (std::memcmp(&x10.channel[x], &x10.channel[y], sizeof(channel_rec)) == 0)
            continue;
        swap_channel_data(x, y);
    }
    // The PMR list names places, so the entries must change banks as well to keep following their
    // channels.
    return swap_pmr_banks(a, b);
}
