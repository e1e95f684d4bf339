#include "editors/grid_entries.h"

#include <cstring>

#include "base/settings.h"
#include "editors/cell_edits.h"
#include "image/bandplan_lookup.h"
#include "image/bank_names.h"
#include "image/bit_fields.h"
#include "image/freq.h"
#include "image/radio_image.h"

namespace {

// Hours 0..23 and minutes 0..59 of "HHMM", or -1; 2400 (off) gives 2400.
int timer_value(const char* text)
{
    if (std::strlen(text) != 4)
        return -1;
    for (int i = 0; i < 4; i++)
        if (text[i] < '0' || text[i] > '9')
            return -1;
    const int hours = (text[0] - '0') * 10 + (text[1] - '0');
    const int minutes = (text[2] - '0') * 10 + (text[3] - '0');
    if (hours == 24 && minutes == 0)
        return 2400;
    if (hours > 23 || minutes > 59)
        return -1;
    return hours * 100 + minutes;
}

void store_timer(uint8_t* timer, const char* text, const uint8_t* before)
{
    const int t = timer_value(text);
    if (t == 2400) {
        // Off keeps the minutes.
        timer[0] = TIMER_OFF;
        timer[1] = before[1];
    } else if (t >= 0) {
        timer[0] = static_cast<uint8_t>(t / 100);
        timer[1] = static_cast<uint8_t>(t % 100);
    } else {
        std::memcpy(timer, before, 2);
    }
}

// A channel's frequency entry: in range, the channel is in use with it (and
// with its band's mode and step when [AUTOBANDPLAN] is on); out of range,
// out of use until an entry is, the bytes keeping the last valid value.
void store_channel_freq(channel_rec& ch, uint32_t f)
{
    if (freq_in_range(f))
        set_channel_freq(ch, f, autobandplan);
    else
        ch.flags = static_cast<uint8_t>(ch.flags & ~FLAG_INUSE);
}

// A channel cell's two bytes: the bank code, then the place in the bank.
void store_channel(uint8_t* bytes, int chan)
{
    bytes[0] = static_cast<uint8_t>(get_hex_bank(chan / CHANNELS_PER_BANK));
    bytes[1] = static_cast<uint8_t>(chan % CHANNELS_PER_BANK);
}

}  // namespace

void store_entry(const grid_cell& c, const char* text, const uint8_t* before)
{
    switch (c.kind) {
    case cell_kind::frequency: {
        const uint32_t f = entry_freq(text);
        if (c.channel) {
            store_channel_freq(*c.channel, f);
            break;
        }
        if (c.flags)
            *c.flags = static_cast<uint8_t>((*c.flags | FLAG_INUSE) & ~FLAG_BIT1);
        if (freq_in_range(f))
            insert_freq(c.field, f);
        else
            std::memcpy(c.field, before, 4);
        break;
    }
    case cell_kind::timer:
        store_timer(c.field, text, before);
        break;
    case cell_kind::channel: {
        const int chan = channel_of_name(text);
        if (chan >= 0)
            store_channel(c.field, chan);
        else
            std::memcpy(c.field, before, 2);
        break;
    }
    case cell_kind::pmr: {
        const int chan = channel_of_name(text);
        if (chan >= 0) {
            store_channel(c.field, chan);
        } else {
            c.field[0] = PMR_EMPTY;
            c.field[1] = PMR_EMPTY;
        }
        break;
    }
    default:
        break;
    }
}

std::string entry_refusal(const grid_cell& c, const char* text, bool final)
{
    const size_t len = std::strlen(text);
    if (len == 0)
        return "";
    const std::string typed = text;
    switch (c.kind) {
    case cell_kind::frequency: {
        // More digits only make a number above the top larger.
        const uint32_t f = entry_freq(text);
        if (freq_in_range(f) || (!final && f <= FREQ_MAX))
            return "";
        return typed + " is no frequency: .1 to 2000 MHz.";
    }
    case cell_kind::timer:
        if (timer_value(text) >= 0 || (!final && len < 4))
            return "";
        return typed + " is no time: hours 00-23, minutes 00-59, or 2400 for Off.";
    case cell_kind::channel:
        if (channel_of_name(text) >= 0 || (!final && len < 5))
            return "";
        return typed + " names no channel: A0:00 to C9:39.";
    case cell_kind::pmr:
        if (text[0] == '*' || channel_of_name(text) >= 0 || (!final && len < 5))
            return "";
        return typed + " names no channel (A0-00 to C9-39): the slot is left empty.";
    default:
        return "";
    }
}
