#include "editors/unsaved.h"

#include "clone/radio_areas.h"
#include "clone/read_again.h"
#include "clone/sections.h"
#include "editors/undo.h"
#include "image/change_record.h"
#include "ui/info.h"
#include "winlib/windows.h"
#include "winlib/wtext.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr int WIN_WARNING = 8;

}  // namespace

// The link table is not part of a full read or write, and nothing in the
// editor changes it: only the sections a full transfer moves count.
bool changes_at_risk()
{
    return !image_saved() && !receiver_has_sections(FULL_TRANSFER);
}

bool discard_changes_ok(const char* verb)
{
    if (!changes_at_risk())
        return true;
    char text[64];
    std::snprintf(text, sizeof text, "Changes not saved. %s anyway? (Y/N)", verb);
    open_window(WIN_WARNING);
    w_puts_xy(2, 2, text);
    w_puts_xy(2, 4, "SAVE (F8) keeps them in the data file.");
    const int key = io_prompt(" ");
    close_window();
    return key == 'y' || key == 'Y';
}

namespace {

// A read that changed the image ends the undo history: what it brought is
// the receiver's, no edit to take back.
void read_ending_history(void (*read)(int), int arg)
{
    static radio_image before;
    before = x10;
    read(arg);
    if (std::memcmp(&before, &x10, sizeof x10) != 0)
        undo_forget();
}

}  // namespace

void read_asking_first(int area)
{
    // A hot letter of the READ menu without an entry reads nothing.
    if (area < AREA_ALL || area > AREA_LINKTABLE)
        return;
    if (!discard_changes_ok("Read"))
        return;
    read_ending_history(ask_read_radio_section, area);
}

void read_again_what_failed()
{
    // Only the records that failed are read: the edits of the others stay.
    read_ending_history([](int) { ask_read_again(); }, 0);
}
