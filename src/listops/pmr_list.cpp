/*
 * Keeps the PMR list of x10 packed against its highest slot with the header count in step. Edits
 * empty or fill slots and rely on sort_pmr, which closes gaps, recounts the header and returns the
 * slot where the next entry goes. apply_pmr_plan does many removals and additions around one such
 * packing, while swap_pmr_banks only rewrites bank codes and so needs none.
 */
#include "listops/pmr_list.h"

#include "image/bank_names.h"
#include "image/radio_image.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

bool slot_empty(int s)
{
    return x10.pmrdata[s].bank[0] == PMR_EMPTY;
}

void set_empty(pmr_entry& e)
{
    e.bank[0] = PMR_EMPTY;
    e.bank[1] = PMR_EMPTY;
}

uint8_t bank_byte(int chan)
{
    return static_cast<uint8_t>(get_hex_bank(chan / CHANNELS_PER_BANK));
}

uint8_t place_byte(int chan)
{
    return static_cast<uint8_t>(chan % CHANNELS_PER_BANK);
}

}  // namespace

int is_in_pmr(const radio_image& img, int chan)
{
    if (!valid_channel(chan))
        return 0;
    const uint8_t bank = bank_byte(chan), place = place_byte(chan);
    // Searching from the top slot down finds the earliest list position first when a channel is
    // listed twice.
    for (int s = NUM_PMR; s >= 1; s--)
        if (img.pmrdata[s].bank[0] == bank && img.pmrdata[s].bank[1] == place)
            return s;
    return 0;
}

int is_in_pmr(int chan)
{
    return is_in_pmr(x10, chan);
}

int sort_pmr()
{
    // A shift can pull another empty slot into s, and the inner loop then moves on to s - 1. With
    // slots 100 and 99 empty, the first pass leaves 100 empty again, so further passes are needed.
    for (int pass = 0; pass < NUM_PMR; pass++) {
        for (int s = NUM_PMR; s >= 1; s--) {
            if (!slot_empty(s))
                continue;
            // Copying from s downwards reads each slot before it is overwritten, so the used
            // entries keep their order.
            for (int k = s; k >= 2; k--)
                x10.pmrdata[k] = x10.pmrdata[k - 1];
            set_empty(x10.pmrdata[1]);
        }
    }
    int highest_empty = 0;
    for (int s = NUM_PMR; s >= 1; s--) {
        if (slot_empty(s)) {
            highest_empty = s;
            break;
        }
    }
    // After packing, the slots above highest_empty are the used ones: highest_empty = 97 means
    // slots 98 to 100, a count of 3. A full list gives 0 and so 100.
    const uint8_t count = static_cast<uint8_t>(NUM_PMR - highest_empty);
    x10.pmrdata[0].bank[0] = count;
    x10.pmrdata[0].bank[1] = count;
    return highest_empty;
}

int add_to_pmr(int chan)
{
    if (!valid_channel(chan))
        return -1;
    const int slot = sort_pmr();
    if (slot == 0)
        return -1;
    // The highest empty slot lies just below the used block, so the new entry becomes the last
    // list position.
    x10.pmrdata[slot].bank[0] = bank_byte(chan);
    x10.pmrdata[slot].bank[1] = place_byte(chan);
    x10.pmrdata[0].bank[0]++;
    x10.pmrdata[0].bank[1]++;
    return 0;
}

int delete_from_pmr(int chan)
{
    const int slot = is_in_pmr(chan);
    if (slot == 0)
        return -1;
    set_empty(x10.pmrdata[slot]);
    sort_pmr();
    return 0;
}

int toggle_chan_in_pmr(int chan)
{
    if (is_in_pmr(chan))
        return delete_from_pmr(chan);
    return add_to_pmr(chan);
}

void get_pmrdata(int i, char* pmrstr)
{
    if (i < 1 || i > NUM_PMR) {
        pmrstr[0] = '\0';
        return;
    }
    // Positions run against the slots: with 100 slots, position 1 is slot 100 and position 100 is
    // slot 1.
    const pmr_entry& e = x10.pmrdata[NUM_PMR + 1 - i];
    if (e.bank[0] == PMR_EMPTY) {
        std::snprintf(pmrstr, 8, "**-**");
        return;
    }
    char name[3];
    bank_name_of_code(name, e.bank[0]);
    std::snprintf(pmrstr, 8, "%s-%02d", name, e.bank[1]);
}

void make_pmr_data(const char* pmrstr, uint8_t* bank, uint8_t* chan)
{
    *bank = PMR_EMPTY;
    *chan = PMR_EMPTY;
    if (pmrstr[0] == '*' || std::strlen(pmrstr) < 3)
        return;
    // The length check makes pmrstr + 3 at worst the terminator, which strtol reads as 0. The
    // third character is skipped unread.
    const long place = std::strtol(pmrstr + 3, nullptr, 10);
    if (place < 0 || place >= CHANNELS_PER_BANK)
        return;
    // "B5-07" gives 1 * 16 + 5 = 0x15 and place 7. Lower-case letters land above 0x29 and so give
    // an empty slot.
    const int code = (pmrstr[0] - 'A') * 16 + (pmrstr[1] - '0');
    if (code < 0 || code > 0x29)
        return;
    *bank = static_cast<uint8_t>(code);
    *chan = static_cast<uint8_t>(place);
}

int apply_pmr_plan(const pmr_plan& plan)
{
    bool listed[NUM_CHANNELS] = {};
    bool changed = false;
    for (int s = 1; s <= NUM_PMR; s++) {
        if (slot_empty(s))
            continue;
        const int chan = channel_of_code(x10.pmrdata[s].bank[0], x10.pmrdata[s].bank[1]);
        if (chan < 0)
            continue;
        // Removals come first, so that the slots they free can take the additions below. If a
        // channel is listed more than once, all its entries go.
        if (plan.want[chan] < 0) {
            set_empty(x10.pmrdata[s]);
            changed = true;
        } else {
            listed[chan] = true;
        }
    }
    int to_add = 0;
    for (int c = 0; c < NUM_CHANNELS; c++)
        if (plan.want[c] > 0 && !listed[c])
            to_add++;
    // Leaves before sort_pmr, so a plan without effect does not even pack the list.
    if (!changed && to_add == 0)
        return 0;
    // Packing once and filling the empty slots from the top down is what
    // add_to_pmr would do channel by channel.
    int slot = sort_pmr();
    int no_room = 0;
    for (int c = 0; c < NUM_CHANNELS; c++) {
        if (plan.want[c] <= 0 || listed[c])
            continue;
        if (slot == 0) {
            no_room++;
            continue;
        }
        x10.pmrdata[slot].bank[0] = bank_byte(c);
        x10.pmrdata[slot].bank[1] = place_byte(c);
        x10.pmrdata[0].bank[0]++;
        x10.pmrdata[0].bank[1]++;
        // After packing, the slots from slot down to 1 are all empty, so stepping down finds the
        // next free one. At 0 the rest are only counted.
        slot--;
    }
    return no_room;
}

int swap_pmr_banks(int a, int b)
{
    if (a < 0 || a >= NUM_BANKS || b < 0 || b >= NUM_BANKS)
        return -1;
    const uint8_t code_a = static_cast<uint8_t>(get_hex_bank(a));
    const uint8_t code_b = static_cast<uint8_t>(get_hex_bank(b));
    if (code_a == code_b)
        return 0;
    for (int s = 1; s <= NUM_PMR; s++) {
        uint8_t& code = x10.pmrdata[s].bank[0];
        // The empty test keeps unused slots out of the swap; their first byte is a marker, not a
        // bank code.
        if (slot_empty(s) || (code != code_a && code != code_b))
            continue;
        code = code == code_a ? code_b : code_a;
    }
    return 0;
}
