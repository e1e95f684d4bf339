#include "editors/undo.h"

#include "clone/sections.h"
#include "image/bank_names.h"
#include "image/change_record.h"
#include "image/radio_image.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr int WHAT_SIZE = 48;

// A ring of the images before each step: the newest at top - 1.
struct undo_step {
    radio_image before;
    char what[WHAT_SIZE];
    int channel;   // the channel a field edit changed, -1 for anything else
};

undo_step steps[UNDO_STEPS];
int top = 0;        // slot of the next step
int depth = 0;      // steps kept
int forgotten = 0;  // undo_forget calls
int forgotten_at_begin = 0;
bool took_back = false;            // this turn ran undo_last
bool step_open = false;            // the newest step takes more edits of its channel in open_cell
int open_cell = 0;
int start_cell = 0;
char named[WHAT_SIZE];             // undo_name_step of this turn, "" for none

undo_step& newest()
{
    return steps[(top + UNDO_STEPS - 1) % UNDO_STEPS];
}

bool differs_in(const clone_section& s, const radio_image& a, const radio_image& b)
{
    const size_t len = size_t(s.records()) * size_t(s.size);
    return std::memcmp(reinterpret_cast<const uint8_t*>(&a) + s.offset, reinterpret_cast<const uint8_t*>(&b) + s.offset,
                       len) != 0;
}

// Names what changed from a to b; the channel when that was one channel
// alone, else -1.
int name_change(const radio_image& a, const radio_image& b, char* what, size_t size)
{
    int changed = -1, count = 0;
    for (int c = 0; c < NUM_CHANNELS; c++)
        if (std::memcmp(&a.channel[c], &b.channel[c], sizeof(channel_rec)) != 0) {
            changed = c;
            count++;
        }
    std::string names;
    for (const clone_section& s : sections)
        if (differs_in(s, a, b))
            names += (names.empty() ? "" : ", ") + std::string(s.name);
    if (count == 1 && names == "channels") {
        char name[8];
        channel_name(name, changed);
        std::snprintf(what, size, "edit of channel %s", name);
        return changed;
    }
    std::snprintf(what, size, "edit of the %s", names.empty() ? "image" : names.c_str());
    return -1;
}

}  // namespace

void undo_turn_begins(int cell)
{
    start_cell = cell;
    edit_turn_begins();
    forgotten_at_begin = forgotten;
    took_back = false;
    named[0] = '\0';
}

void undo_turn_ends(const char* operation, int cell)
{
    // A turn that undid a step marked what it put back; one that replaced
    // the image as a whole (a LOAD, a READ) is no edit.
    const bool edit = !took_back && forgotten == forgotten_at_begin;
    const bool changed = edit_turn_ends(edit);
    if (!edit)
        return;
    const radio_image& turn_start = turn_start_image();
    if (!changed) {
        // A field edit is one step until the cursor leaves its cell.
        if (cell != open_cell)
            step_open = false;
        return;
    }
    // A label padded as the cursor left it is no edit of its own: it joins
    // the step before, if any.
    if (same_contents(turn_start, x10))
        return;
    char what[WHAT_SIZE];
    int channel = -1;
    if (operation || named[0])
        std::snprintf(what, sizeof what, "%s", operation ? operation : named);
    else
        channel = name_change(turn_start, x10, what, sizeof what);
    const bool more_of_the_same = channel >= 0 && step_open && depth > 0 && newest().channel == channel &&
                                  start_cell == open_cell;
    if (!more_of_the_same) {
        undo_step& s = steps[top];
        s.before = turn_start;
        std::snprintf(s.what, sizeof s.what, "%s", what);
        s.channel = channel;
        top = (top + 1) % UNDO_STEPS;
        if (depth < UNDO_STEPS)
            depth++;
    }
    // A move that stored the cell's entry (ENTER, an arrow) ends the step.
    step_open = channel >= 0 && cell == start_cell;
    open_cell = start_cell;
}

void undo_name_step(const char* what)
{
    std::snprintf(named, sizeof named, "%s", what);
}

void undo_step_ends(const char* what)
{
    const int cell = start_cell;
    undo_turn_ends(what, cell);
    undo_turn_begins(cell);
}

void undo_forget()
{
    depth = 0;
    step_open = false;
    forgotten++;
}

int undo_last(char* what, size_t size)
{
    took_back = true;
    step_open = false;
    if (depth == 0)
        return -1;
    undo_step& s = newest();
    undo_puts_back(s.before);
    x10 = s.before;
    std::snprintf(what, size, "%s", s.what);
    top = (top + UNDO_STEPS - 1) % UNDO_STEPS;
    depth--;
    return 0;
}

int undo_depth()
{
    return depth;
}
