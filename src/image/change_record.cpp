/*
 * Tracks how x10 relates to three other states: what the receiver holds, the data file, and the
 * image at the start of an edit turn. Each state is a full copy of the image, and the questions
 * are answered by comparing entries with it. Beside the copies stand arrays with one mark per
 * entry, all indexed by entry_key(). The marks in edited[] can be cleared area by area, while
 * filled remembers that there had been some.
 */
#include "image/change_record.h"

#include <cstring>

namespace {

radio_image held;                 // the receiver's entries, where known
bool known[IMAGE_ENTRIES];
radio_image file_copy;            // the data file last loaded or saved (zeros before any)
bool edited[IMAGE_ENTRIES];       // marked by an edit since its area was settled
bool undone[IMAGE_ENTRIES];       // touched by the last undo step
// Written by edit_turn_begins() and compared by edit_turn_ends(), which therefore needs the other
// call first.
radio_image turn_start;
// Set before marks are cleared or blurred, so image_filled() stays true after edited[] is empty.
bool filled = false;

const uint8_t* bytes_of(const radio_image& img)
{
    return reinterpret_cast<const uint8_t*>(&img);
}

const uint8_t* entry_of(const radio_image& img, section_id s, int e)
{
    // Entries of a section lie one after the other, so entry e starts e sizes behind the section's
    // offset.
    return bytes_of(img) + image_sections[s].offset + size_t(e) * size_t(image_sections[s].size);
}

bool entry_differs(const radio_image& a, const radio_image& b, section_id s, int e)
{
    return std::memcmp(entry_of(a, s, e), entry_of(b, s, e), size_t(image_sections[s].size)) != 0;
}

// Sets marks[] of every entry where a and b differ; true when any does.
bool mark_differences(const radio_image& a, const radio_image& b, bool* marks)
{
    // Equal images, settled by one comparison, skip the walk through the entries. Marks are only
    // ever added here; a caller that wants fresh ones clears the array first.
    if (std::memcmp(&a, &b, sizeof a) == 0)
        return false;
    for (int s = 0; s < NUM_SECTIONS; s++)
        for (int e = 0; e < image_sections[s].entries; e++)
            if (entry_differs(a, b, section_id(s), e))
                marks[entry_key(section_id(s), e)] = true;
    return true;
}

bool any_mark()
{
    for (bool m : edited)
        if (m)
            return true;
    return false;
}

}  // namespace

void image_changed_from(const radio_image& before)
{
    mark_differences(before, x10, edited);
}

void image_changed(const void* first, size_t n)
{
    // first must point into x10, since its distance from the start of the image is what is
    // compared with the layout.
    const size_t from = size_t(static_cast<const uint8_t*>(first) - bytes_of(x10));
    for (int s = 0; s < NUM_SECTIONS; s++) {
        const section_layout& sec = image_sections[s];
        for (int e = 0; e < sec.entries; e++) {
            const size_t at = sec.offset + size_t(e) * size_t(sec.size);
            // Two ranges overlap when each starts before the other ends. A change of 10 bytes at
            // 110 touches an entry of 16 bytes at 100 and also the next one, at 116.
            if (at < from + n && from < at + size_t(sec.size))
                edited[entry_key(section_id(s), e)] = true;
        }
    }
}

void mark_every_entry()
{
    // Clearing the marks forgets which entries changed, not that some did.
    if (any_mark())
        filled = true;
    for (bool& m : edited)
        m = true;
}

void forget_changes()
{
    if (any_mark())
        filled = true;
    std::memset(edited, 0, sizeof edited);
}

void mark_area(image_area a)
{
    for (int s = 0; s < NUM_SECTIONS; s++)
        if (image_sections[s].area == a)
            for (int e = 0; e < image_sections[s].entries; e++)
                edited[entry_key(section_id(s), e)] = true;
}

bool area_changed(image_area a)
{
    for (int s = 0; s < NUM_SECTIONS; s++)
        if (image_sections[s].area == a)
            for (int e = 0; e < image_sections[s].entries; e++)
                if (edited[entry_key(section_id(s), e)])
                    return true;
    return false;
}

void settle_area(image_area a)
{
    // Has to come before the loop, which removes the marks it looks at.
    if (area_changed(a))
        filled = true;
    for (int s = 0; s < NUM_SECTIONS; s++)
        if (image_sections[s].area == a)
            for (int e = 0; e < image_sections[s].entries; e++)
                edited[entry_key(section_id(s), e)] = false;
}

void edit_turn_begins()
{
    turn_start = x10;
}

bool edit_turn_ends(bool mark)
{
    // Without mark the caller only learns whether the turn changed something; edited[] stays as it
    // is.
    if (!mark)
        return std::memcmp(&turn_start, &x10, sizeof x10) != 0;
    return mark_differences(turn_start, x10, edited);
}

const radio_image& turn_start_image()
{
    return turn_start;
}

bool image_filled()
{
    return filled || any_mark();
}

void mark_image_filled()
{
    filled = true;
}

void forget_image_filled()
{
    filled = false;
}

void undo_puts_back(const radio_image& before)
{
    // Cleared first so that only the latest undo step shows. The same entries are marked in
    // edited[] too, because putting a value back also changes the image.
    std::memset(undone, 0, sizeof undone);
    mark_differences(before, x10, undone);
    mark_differences(before, x10, edited);
}

bool touched_by_last_undo(section_id s, int e)
{
    return undone[entry_key(s, e)];
}

void forget_receiver()
{
    std::memset(known, 0, sizeof known);
}

void receiver_holds(section_id s, int e)
{
    // Takes the entry as it is in x10 now, so x10 must already hold what was transferred. The cast
    // is sound because held itself is not const.
    std::memcpy(const_cast<uint8_t*>(entry_of(held, s, e)), entry_of(x10, s, e), size_t(image_sections[s].size));
    known[entry_key(s, e)] = true;
}

void receiver_unsure(section_id s, int e)
{
    // The old bytes stay in held but no longer count, as differs_from_receiver() looks at known[]
    // first.
    known[entry_key(s, e)] = false;
}

void receiver_holds_image(const radio_image& img)
{
    held = img;
    for (bool& k : known)
        k = true;
}

bool differs_from_receiver(section_id s, int e)
{
    // An entry not known to be in the receiver counts as different, even if the bytes happen to be
    // equal.
    return !known[entry_key(s, e)] || entry_differs(held, x10, s, e);
}

bool receiver_has_sections(unsigned mask)
{
    for (int s = 0; s < NUM_SECTIONS; s++) {
        // Bit s of the mask stands for section s; sections left out cannot make the answer false.
        if (!(mask & (1u << s)))
            continue;
        const section_id id = section_id(s);
        for (int e = 0; e < image_sections[s].entries; e++) {
            if (!differs_from_receiver(id, e))
                continue;
            // Channels whose bytes differ may still pass if same_channel() accepts them. They must
            // be known, though, or held would have nothing from the receiver to compare with.
            if (id != sec_channels || !known[entry_key(id, e)] || !same_channel(held.channel[e], x10.channel[e]))
                return false;
        }
    }
    return true;
}

void mark_image_saved()
{
    file_copy = x10;
}

bool image_saved()
{
    return same_contents(file_copy, x10);
}

bool differs_from_file(section_id s, int e)
{
    // Channels are compared by same_channel() here as well, not byte by byte like the other
    // sections.
    if (s == sec_channels)
        return !same_channel(file_copy.channel[e], x10.channel[e]);
    return entry_differs(file_copy, x10, s, e);
}
