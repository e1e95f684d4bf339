#include "editors/load_save.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "base/file_errors.h"
#include "base/file_lock.h"
#include "base/file_lookup.h"
#include "base/settings.h"
#include "base/digit_groups.h"
#include "editors/channel_screen.h"
#include "ui/message_window.h"
#include "editors/undo.h"
#include "editors/unsaved.h"
#include "image/data_file.h"
#include "image/radio_image.h"
#include "ui/file_requester.h"
#include "ui/help.h"
#include "ui/info.h"
#include "winlib/screen.h"
#include "winlib/wdefs.h"
#include "winlib/windows.h"
#include "winlib/wtext.h"

namespace {

constexpr int WIN_NAME_PROMPT = 7;
constexpr int WIN_WARNING = 8;
constexpr int NAME_FIELD = 12;   // cells; a longer name scrolls in them
// Interior width of the result window (definition 30: 56 wide).
constexpr int RESULT_ROOM = 55;

int loads = 0;   // load_file() calls so far

// The data file name prompt. ENTER or TAB store what was typed (possibly
// nothing) in infspc and give 0; ESC gives -1 and infspc stays.
int name_prompt(bool with_help)
{
    open_window(WIN_NAME_PROMPT);
    w_puts_xy(2, 2, "DJ-X10 Datafile name:");
    setwcolor(2);
    w_puts_xy(24, 2, "            ");
    w_xy(24, 2);
    if (with_help)
        help_bottom(1, loadhelp);
    char typed[FSPC_SIZE] = {};
    // A typed letter beyond ASCII is a code page byte on the screen, which
    // on disk would be another name than the one shown.
    int n = w_getns(typed, FSPC_SIZE - 1, NAME_FIELD, true);
    setwcolor(0);
    close_window();
    if (n < 0)
        return -1;
    std::snprintf(infspc, sizeof infspc, "%s", typed);
    return 0;
}

// A save that failed: the file and why. The old file, if any, is as it was.
void tell_save(int err)
{
    char reason[128];
    std::snprintf(reason, sizeof reason, ": %s.", file_error_text(err));
    char line1[FSPC_SIZE + 160];
    const int room = window_data[WIN_ERROR * WDEF_SIZE + WD_WIDTH] - 1;   // its interior
    fit_name(line1, sizeof line1, "Can't save ", infspc, reason, room);
    message_window(WIN_ERROR, line1, "Nothing was saved.");
}

// A question about the file name in the warning window: name and after on
// the first line (the name shortened to fit), question on the second.
// True for Y.
bool ask_about(const char* name, const char* after, const char* question)
{
    char line[64];
    open_window(WIN_WARNING);
    fit_name(line, sizeof line, "", name, after, window_room() - 4);
    w_puts_xy(2, 2, line);
    w_puts_xy(2, 3, question);
    const int key = io_prompt(" ");
    close_window();
    return key == 'y' || key == 'Y';
}

// SAVE AS onto a file that is there: "NAME exists. Replace it? (Y/N)" in
// the warning window; true for Y, and when there is no such file.
bool replace_ok(const char* name)
{
    char found[PATH_SIZE];
    if (find_file(name, found, sizeof found) != 0)
        return true;
    return ask_about(name, " exists.", "Replace it? (Y/N)");
}

// Before a save over the data file: another run saving it at this moment
// is waited for, a moment, or told ("D.DAT is being changed by another
// rir10 (pid N)."); one that changed it since it was loaded is asked
// about: "D.DAT was changed by another program since it was loaded. Save
// over it? (Y/N)". True when the save may go ahead.
bool overwrite_ok(const char* name, file_lock& lock)
{
    int holder = 0;
    char line[FSPC_SIZE + 64];
    const int room = window_data[WIN_ERROR * WDEF_SIZE + WD_WIDTH] - 1;
    if (lock_for_change(name, lock, &holder) != 0) {
        char tail[64] = " is being changed by another rir10.";
        if (holder > 0)
            std::snprintf(tail, sizeof tail, " is being changed by another rir10 (pid %d).", holder);
        fit_name(line, sizeof line, "", name, tail, room);
        message_window(WIN_ERROR, line, "Nothing was saved.");
        return false;
    }
    return !data_file_changed(name) ||
           ask_about(name, " was changed by another program", "since it was loaded. Save over it? (Y/N)");
}

}  // namespace

void tell_load(const char* name, int loaded, int err, long long size)
{
    char line1[FSPC_SIZE + 64];
    const int room = window_data[WIN_ERROR * WDEF_SIZE + WD_WIDTH] - 1;   // its interior
    if (loaded != 0 && err == ENOENT) {
        fit_name(line1, sizeof line1, "", name, ": no such file; nothing was loaded.", room);
        message_window(WIN_ERROR, line1, nullptr);
    } else if (loaded != 0) {
        char reason[128];
        std::snprintf(reason, sizeof reason, ": %s.", file_error_text(err));
        fit_name(line1, sizeof line1, "", name, reason, room);
        message_window(WIN_ERROR, line1, "Nothing was loaded.");
    } else if (size == 0) {
        // Nothing to fill the image from: it stays as it was.
        fit_name(line1, sizeof line1, "", name, " is empty: it holds no image.", room);
        message_window(WIN_ERROR, line1, "Nothing was loaded.");
    } else if (size != IMAGE_SIZE) {
        char tail[64];
        std::snprintf(tail, sizeof tail, " is %s bytes long, not 25,656.", with_commas(size).c_str());
        fit_name(line1, sizeof line1, "", name, tail, room);
        message_window(WIN_ERROR, line1, "The image was filled from its start.");
    }
}

void written_message(const char* name, char* out, int room)
{
    static const char tail[] = " written.";
    int tail_len = static_cast<int>(sizeof tail) - 1;
    int name_room = room - tail_len;
    int len = static_cast<int>(std::strlen(name));
    if (len <= name_room)
        std::snprintf(out, static_cast<size_t>(room) + 1, "%s%s", name, tail);
    else
        std::snprintf(out, static_cast<size_t>(room) + 1, "...%s%s",
                      name + len - (name_room - 3), tail);
}

int choose_data_file(char* out, size_t size)
{
    char before[FSPC_SIZE];
    std::memcpy(before, infspc, sizeof before);
    int chosen = -1;
    for (;;) {
        if (name_prompt(true) < 0)
            break;
        if (infspc[0] != '\0' || file_requester() == 0) {
            std::snprintf(out, size, "%s", infspc);
            chosen = 0;
            break;
        }
    }
    std::memcpy(infspc, before, sizeof before);
    return chosen;
}

int load_count()
{
    return loads;
}

int load_file()
{
    loads++;
    char name[FSPC_SIZE];
    if (choose_data_file(name, sizeof name) != 0)
        return -1;
    // Only a file that can be read replaces the image: one that cannot loads
    // nothing and puts nothing at risk, so it asks nothing.
    static radio_image probe;
    long long size = 0;
    errno = 0;
    int loaded = read_image_file(name, probe, &size);
    int err = errno;
    if (loaded == 0 && !discard_changes_ok("Load"))
        return -1;
    char before[FSPC_SIZE];
    std::memcpy(before, infspc, sizeof before);
    std::snprintf(infspc, sizeof infspc, "%s", name);
    if (loaded == 0) {
        errno = 0;
        loaded = read_struct(infspc, &size);
        err = errno;
        if (loaded == 0)
            undo_forget();
    }
    // A name that gave the image nothing does not become the data file:
    // SAVE would otherwise write the image into the mistyped name.
    if (loaded != 0 || size == 0)
        std::memcpy(infspc, before, sizeof before);
    setup_screen();
    ch_offset = 0;
    show_channel_bank(0);
    show_banner();
    tell_load(name, loaded, err, size);
    return 0;
}

int save_unseen()
{
    char text[RESULT_ROOM + 1];
    errno = 0;
    const int saved = save_image(infspc);
    if (saved == 0) {
        written_message(infspc, text, RESULT_ROOM);
    } else {
        char reason[128];
        std::snprintf(reason, sizeof reason, ": %s.", file_error_text(errno));
        fit_name(text, sizeof text, "Not saved: ", infspc, reason, RESULT_ROOM);
    }
    show_status_note(text);
    beep();
    return saved;
}

int save_file(int type)
{
    if (type == 1) {
        char before[FSPC_SIZE];
        std::memcpy(before, infspc, sizeof before);
        if (name_prompt(false) < 0)
            return -1;
        if (infspc[strspn(infspc, " ")] == '\0') {
            // Nothing typed, or only blanks: a file named so could not be
            // found again and the message would name nothing; keep the old.
            std::memcpy(infspc, before, sizeof before);
            message_window(WIN_ERROR, "Nothing was saved: no file name was given.", nullptr);
            return -1;
        }
        if (!replace_ok(infspc)) {
            std::memcpy(infspc, before, sizeof before);
            return -1;
        }
    }
    file_lock lock;
    if (!overwrite_ok(infspc, lock))
        return -1;
    errno = 0;
    if (save_image(infspc) != 0) {
        tell_save(errno);
        return -1;
    }
    setup_screen();
    char text[RESULT_ROOM + 1];
    written_message(infspc, text, RESULT_ROOM);
    open_window(WIN_RESULT);
    w_xy(0, 1);
    w_c_puts(text);
    io_prompt("");
    close_window();
    return 0;
}
