#include "editors/main_loop.h"

#include "base/settings.h"
#include "editors/cell_loop.h"
#include "editors/channel_screen.h"
#include "editors/channel_cells.h"
#include "editors/hot_keys.h"
#include "editors/key_table.h"
#include "editors/load_save.h"
#include "editors/screen_fit.h"
#include "editors/transfer_dialogs.h"
#include "editors/undo.h"
#include "editors/unsaved.h"
#include "image/bank_names.h"
#include "image/radio_image.h"
#include "platform/console.h"
#include "platform/pc_keys.h"
#include "image/data_file.h"
#include "ui/help.h"
#include "ui/info.h"
#include "ui/menus.h"
#include "winlib/screen.h"

#include <cerrno>
#include <cstdio>

namespace {

// Under the message of a terminal too small for the screen.
constexpr char SMALL_SCREEN_KEYS[] =
    "Meanwhile F8 saves the data file, CTRL-L draws the screen again, CTRL-C ends the program.";

void highlight_cell(const term_state& t)
{
    hilite_cell(index_x[t.x_index], t.y_index + 1, index_size[t.x_index]);
}

int cell_of(const term_state& t)
{
    return current_channel(t) * NUM_COLUMNS + t.x_index;
}

// The name of the list operation the key of this turn ran, for the undo
// history; nullptr for any other key (the step is named from what changed).
const char* list_operation(const term_state& t, key_press k)
{
    static char text[48];
    if (!k.scan)
        return nullptr;
    // Insert, Delete and the PMR toggle leave the cursor where it was.
    const int chan = current_channel(t);
    char name[8];
    channel_name(name, chan);
    switch (k.code) {
    case pc_scan::INSERT:
        std::snprintf(text, sizeof text, "insert at %s", name);
        return text;
    case pc_scan::DELETE:
        std::snprintf(text, sizeof text, "delete at %s", name);
        return text;
    case alt_key::S:
        std::snprintf(text, sizeof text, "sort of %04d to %04d", sort_top, sort_bottom);
        return text;
    case alt_key::P:
        std::snprintf(text, sizeof text, "PMR toggle of %s", name);
        return text;
    case alt_key::I:
        return k.shift_ctrl() ? "import" : nullptr;
    default:
        return nullptr;
    }
}

// The channel table on the one loop of tables: its cells take the
// characters that are no key of the table of keys; every other key is the
// screen's, and quitting ends the table.
class channel_cells final : public cell_table {
public:
    explicit channel_cells(term_state& t) : t_(t) {}

    bool for_cell(key_press k) override { return k.typed() && !channel_key(k); }

    bool table_key(key_press k) override
    {
        // Every key without a character ends a frequency entry.
        if (!k.typed())
            t_.entry.fresh = true;
        run_channel_key(t_, k);
        if (t_.retval == MENU_EXIT)
            t_.retval = ask_exit(changes_at_risk());
        return t_.retval != -1;
    }

    // The column's editor runs after every key: its help line and entry
    // work, and the key when it is the cell's.
    void cell_key(key_press k) override { run_channel_cell(t_, k); }

    void show_cursor() override { highlight_cell(t_); }

private:
    term_state& t_;
};

}  // namespace

void term_start(term_state& t)
{
    t = term_state{};
    ch_offset = 0;
    t.max_y_index = ch_winsize;
    install_transfer_dialogs();
    the_console().small_screen_note(SMALL_SCREEN_KEYS, pc_scan::F8);
    long long size = 0;
    errno = 0;
    const int loaded = read_struct(infspc, &size);
    const int err = errno;
    setup_screen();
    show_banner();
    show_channel_bank(0);
    t.entry.fresh = true;
    highlight_cell(t);
    help_bottom(1, chanfreqhelp);
    // A missing data file leaves the image as it is, without a word (the
    // first run has none); one that is there but could not be loaded, or
    // is of another length, is told as LOAD tells it.
    if (loaded == 0 || err != ENOENT)
        tell_load(infspc, loaded, err, size);
}

int term_turn(term_state& t)
{
    fit_screen_lines(t);
    undo_turn_begins(cell_of(t));
    // A new size of the terminal ends this wait with the empty key, so that
    // the next turn fits the screen to it; the note it may leave stays.
    the_console().wake_on_resize(true);
    const key_press k = next_key();
    the_console().wake_on_resize(false);
    if (k.scan && k.code == 0)
        return 0;
    clear_status_note();
    t.oldx = t.x_index;
    t.oldy = t.y_index;
    t.oldbook = t.bookmark;

    channel_cells table(t);
    if (!run_cell_key(table, k))
        return 1;
    undo_turn_ends(list_operation(t, k), cell_of(t));
    return 0;
}

void term()
{
    term_state t;
    term_start(t);
    while (!term_turn(t)) {
    }
}
