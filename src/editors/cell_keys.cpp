/*
 * Applies one typed key to the bytes of a cell, in place. type_into_cell copies what the key may
 * alter, hands the key to the routine for the cell's kind, then compares, so changed reports a
 * real difference and not merely a key that was taken. Entry kinds build their text in the
 * caller's cell_entry across several keys and store it into the field as it grows; the other kinds
 * work from the field's present value alone. The caller therefore passes the same cell_entry while
 * the cursor stays on a cell, and sets fresh when the next key is to start over.
 */
#include "editors/cell_keys.h"

#include <algorithm>
#include <cstring>

#include "base/ascii.h"
#include "editors/cell_edits.h"
#include "editors/grid_entries.h"
#include "image/bandplan_lookup.h"
#include "image/channel_clear.h"
#include "image/freq.h"
#include "image/radio_image.h"
#include "winlib/screen.h"

namespace {

// A channel's frequency entry takes only these; SPACE clears the channel.
constexpr char CHANNEL_FREQ_KEYS[] = "0123456789. ";

bool is_digit(int ch)
{
    return ch >= '0' && ch <= '9';
}

bool names_channel(cell_kind k)
{
    return k == cell_kind::channel || k == cell_kind::pmr;
}

// Judges the character alone, not its place in the text, so a second point in a frequency passes
// here.
bool entry_accepts(cell_kind k, int ch)
{
    switch (k) {
    case cell_kind::frequency:
        return is_digit(ch) || ch == '.';
    case cell_kind::timer:
        return is_digit(ch);
    case cell_kind::channel:
    case cell_kind::pmr:
        return is_digit(ch) || ch == '-' || ch == ':' || (k == cell_kind::pmr && ch == '*') ||
               (ascii_upper(static_cast<char>(ch)) >= 'A' && ascii_upper(static_cast<char>(ch)) <= 'Z');
    default:
        return false;
    }
}

void begin_entry(const grid_cell& c, cell_entry& e, cell_change& r)
{
    if (!e.fresh)
        return;
    e.text[0] = '\0';
    // before has 4 bytes and the entry kinds' fields take 2 or 4, so the copy fits; a kind with a
    // longer field must not come this way.
    std::memcpy(e.before, c.field, static_cast<size_t>(field_size(c.kind)));
    e.fresh = false;
    r.entry_begun = true;
}

// The key ends the entry with the cell emptied; the next key begins anew.
void empty_entry(cell_entry& e, cell_change& r)
{
    e.text[0] = '\0';
    e.fresh = true;
    r.emptied = true;
}

// Any key begins the entry and counts as taken, even one that then adds nothing to the text.
void type_entry(const grid_cell& c, cell_entry& e, int ch, cell_change& r)
{
    begin_entry(c, e, r);
    r.taken = true;
    // SPACE empties a pass slot or a PMR position at once.
    if (ch == KEY_SPACE && ((c.kind == cell_kind::frequency && c.clearable) || c.kind == cell_kind::pmr)) {
        // This runs before the character test because entry_accepts knows no SPACE; on a timer, a
        // channel name or a frequency that is not clearable, SPACE falls through and leaves the
        // text alone.
        if (c.kind == cell_kind::pmr)
            store_entry(c, "", e.before);
        else
            insert_freq(c.field, c.cleared_value);
        empty_entry(e, r);
        return;
    }
    // Typing b, 1, 0, 5 into a PMR position gives "B", "B1", then "B1-0" as the 0 finds two
    // characters, then "B1-05", which is exactly the five characters allowed. A separator typed by
    // hand is no digit, so it is not doubled.
    if (entry_accepts(c.kind, ch)) {
        char typed = static_cast<char>(ch);
        if (names_channel(c.kind))
            typed = ascii_upper(typed);
        // "B105" is taken as B1-05 (B1:05 for a channel).
        if (names_channel(c.kind) && std::strlen(e.text) == 2 && is_digit(typed))
            entry_append(e.text, entry_length(c.kind), c.kind == cell_kind::pmr ? '-' : ':');
        entry_append(e.text, entry_length(c.kind), typed);
        r.entry_shown = true;
    } else if (ch == KEY_BACKSPACE) {
        r.entry_shown = entry_backspace(e.text);
    }
    store_entry(c, e.text, e.before);
}

void type_channel_freq(const grid_cell& c, cell_entry& e, int ch, cell_change& r)
{
    // strchr also finds the terminating zero, so without the test for 0 a zero key would count as
    // a frequency key. Rejected keys, BACKSPACE among them, leave before the entry is begun or
    // altered.
    if (ch == 0 || !std::strchr(CHANNEL_FREQ_KEYS, ch))
        return;
    begin_entry(c, e, r);
    r.taken = true;
    if (ch == KEY_SPACE) {
        clear_channel(*c.channel);
        empty_entry(e, r);
        return;
    }
    entry_append(e.text, entry_length(c.kind), ch);
    r.entry_shown = true;
    store_entry(c, e.text, e.before);
}

void next_choice(const grid_cell& c)
{
    // With values 0, 4, 8 a current 4 is found at i = 1 and gives 8, and 8 gives (2 + 1) % 3 = 0,
    // the first again. A current value not in the list also leads to the first. count must be at
    // least 1, and the values must lie within mask, as they are merged in unmasked.
    const uint8_t current = c.field[0] & c.mask;
    int next = 0;
    for (int i = 0; i < c.count; i++)
        if (c.values[i] == current)
            next = (i + 1) % c.count;
    c.field[0] = static_cast<uint8_t>((c.field[0] & ~c.mask) | c.values[next]);
}

void type_label(const grid_cell& c, int ch)
{
    char* label = reinterpret_cast<char*>(c.field);
    // A full label fills all LABEL_SIZE bytes with no closing zero, hence the bounded length.
    const size_t len = strnlen(label, LABEL_SIZE);
    if (ch == KEY_BACKSPACE) {
        if (len > 0)
            label[len - 1] = '\0';
    } else if (std::memcmp(label, EMPTY_LABEL, LABEL_SIZE) == 0) {
        // The placeholder is wiped whole, so that the typed character becomes the entire label
        // instead of being added to it.
        std::memset(label, 0, LABEL_SIZE);
        // A label already at full length takes no branch: the key is dropped and the bytes stay as
        // they are.
        label[0] = static_cast<char>(ch);
    } else if (len < LABEL_SIZE) {
        label[len] = static_cast<char>(ch);
    }
}

// SPACE on a mode or step with an automatic switch turns the switch off.
void space_clears_automatic(const grid_cell& c, int ch)
{
    if (ch == KEY_SPACE && c.flags)
        *c.flags = static_cast<uint8_t>(*c.flags & ~c.bit);
}

bool type_step(const grid_cell& c, int ch)
{
    // The step may share its byte with other bits, so it is taken out by mask, changed apart and
    // merged back. The cycle length is mask + 1, which needs a mask of unbroken low bits: 0x0F
    // gives the codes 0..15.
    uint8_t code = c.field[0] & c.mask;
    space_clears_automatic(c, ch);
    const bool taken = step_key(code, ch, c.mask + 1);
    c.field[0] = static_cast<uint8_t>((c.field[0] & ~c.mask) | (code & c.mask));
    return taken;
}

bool type_switch(const grid_cell& c, int ch)
{
    if (c.yes_no)
        return switch_key(c.field[0], c.bit, ch);
    if (ch != KEY_SPACE)
        return false;
    // Without yes_no only SPACE works the switch, and 'Y' and 'N' are not taken.
    c.field[0] ^= c.bit;
    return true;
}

// SPACE on a channel's AS or AM switch: the step or the mode of the band
// its stored frequency lies in (the exact stored value, so that a band
// starting at this very frequency is found).
void take_from_bandplan(const grid_cell& c, cell_change& r)
{
    if (c.bit != FLAG_AUTOSTEP && c.bit != FLAG_AUTOMODE)
        return;
    channel_rec& ch = *c.channel;
    const int16_t band = get_autobandplan(get_long_freq(ch.freq));
    // Outside every band the step and mode stay as they are, while the switch keeps the state
    // SPACE has just given it.
    if (band == NO_BANDPLAN)
        return;
    if (c.bit == FLAG_AUTOSTEP)
        ch.step = x10.bandplan[band].step;
    else
        ch.mode = x10.bandplan[band].mode;
    r.from_bandplan = true;
}

// A copy of what a key on a cell may change: a channel's whole record, or
// the cell's field and the flags byte it may touch.
class cell_bytes {
public:
    // Keeps pointers to the live bytes as well as the copy, so the cell's storage must outlast
    // this object. For a channel the flags byte is part of the record and needs no separate watch.
    explicit cell_bytes(const grid_cell& c)
        : first_(c.channel ? reinterpret_cast<uint8_t*>(c.channel) : c.field),
          size_(c.channel ? sizeof(channel_rec) : static_cast<size_t>(field_size(c.kind))),
          flags_(c.channel ? nullptr : c.flags)
    {
        // A reserved cell has size 0 and possibly no field, so its pointer is not handed to
        // memcpy.
        if (size_ > 0)
            std::memcpy(copy_, first_, size_);
        flags_copy_ = flags_ ? *flags_ : 0;
    }

    bool changed() const
    {
        return (size_ > 0 && std::memcmp(copy_, first_, size_) != 0) || (flags_ && *flags_ != flags_copy_);
    }

private:
    uint8_t* first_;
    size_t size_;
    uint8_t* flags_;
    // Sized for the larger of a channel record and a label; the remaining fields take at most 4
    // bytes.
    uint8_t copy_[std::max(sizeof(channel_rec), size_t{LABEL_SIZE})] = {};
    uint8_t flags_copy_ = 0;
};

}  // namespace

int entry_length(cell_kind k)
{
    switch (k) {
    case cell_kind::frequency:
        return cell_entry::MAX;
    case cell_kind::timer:
        return 4;
    case cell_kind::channel:
    case cell_kind::pmr:
        return 5;
    default:
        return 0;
    }
}

// Both the snapshot in cell_bytes and the copy in begin_entry go by these sizes, so a new kind
// wider than one byte needs its own case here.
int field_size(cell_kind k)
{
    switch (k) {
    case cell_kind::frequency:
        return 4;
    case cell_kind::label:
        return LABEL_SIZE;
    case cell_kind::timer:
    case cell_kind::channel:
    case cell_kind::pmr:
        return 2;
    case cell_kind::reserved:
        return 0;
    default:
        return 1;
    }
}

cell_change type_into_cell(const grid_cell& c, cell_entry& e, int ch)
{
    // Must be taken before the switch below, since the routines write straight into the cell.
    const cell_bytes before(c);
    cell_change r;
    switch (c.kind) {
    case cell_kind::frequency:
        if (c.channel)
            type_channel_freq(c, e, ch, r);
        else
            type_entry(c, e, ch, r);
        break;
    case cell_kind::timer:
    case cell_kind::channel:
    case cell_kind::pmr:
        type_entry(c, e, ch, r);
        break;
    case cell_kind::mode:
        space_clears_automatic(c, ch);
        r.taken = mode_key(c.field[0], ch);
        break;
    case cell_kind::step:
        r.taken = type_step(c, ch);
        break;
    case cell_kind::toggle:
        r.taken = type_switch(c, ch);
        // Only SPACE consults the bandplan, whichever way it turned the switch; 'Y' and 'N' set or
        // clear the bit and nothing else.
        if (r.taken && ch == KEY_SPACE && c.channel)
            take_from_bandplan(c, r);
        break;
    case cell_kind::choice:
        if (ch == KEY_SPACE) {
            next_choice(c);
            r.taken = true;
        }
        break;
    case cell_kind::label:
        type_label(c, ch);
        // Taken even when a full or empty label leaves nothing to do; changed tells the two apart.
        r.taken = true;
        break;
    case cell_kind::reserved:
        break;
    }
    r.changed = before.changed();
    return r;
}
