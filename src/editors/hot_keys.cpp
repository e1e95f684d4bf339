#include "editors/hot_keys.h"

#include "base/settings.h"
#include "clone/radio_areas.h"
#include "clone/write_radio.h"
#include "editors/channel_screen.h"
#include "editors/csv_dialogs.h"
#include "editors/cursor_moves.h"
#include "editors/find_dialog.h"
#include "editors/list_dialogs.h"
#include "listops/channel_moves.h"
#include "listops/pmr_list.h"
#include "editors/load_save.h"
#include "editors/loss_question.h"
#include "editors/menu_actions.h"
#include "ui/message_window.h"
#include "editors/section_editors.h"
#include "editors/section_views.h"
#include "editors/undo.h"
#include "editors/unsaved.h"
#include "image/radio_image.h"
#include "platform/console.h"
#include "platform/pc_keys.h"
#include "ui/help.h"
#include "ui/info.h"
#include "ui/port_options.h"
#include "winlib/screen.h"
#include "winlib/wdefs.h"
#include "winlib/windows.h"
#include "winlib/wtext.h"

#include <cstdio>

namespace {

void redraw_table(const term_state& t)
{
    show_channel_bank(t.bookmark + ch_offset);
}

// Whatever a menu ran (a load, a radio read, an import, an editor) may have
// changed any panel or row: the whole screen is drawn again.
void redraw_screen(const term_state& t)
{
    setup_screen();
    show_banner();
    redraw_table(t);
}

void field_help(int column)
{
    static void (*const helps[])() = {help_chan_freq, help_mode,     help_step, help_skip,
                                      help_autostep,  help_automode, help_att,  help_label};
    open_window(WIN_HELP);
    helps[column]();
    w_puts_xy(2, 11, "Use arrow keys, ENTER, TAB, SHIFT/TAB to move around.");
    io_prompt("");
    main_options();
}

// The menus from menunum on; -1 (ESC) becomes 0. The load entry, wherever
// it was reached, shows bank A0 from its first channel: the view follows.
int menu(term_state& t, int menunum)
{
    const int loads = load_count();
    const int r = drop_down(menunum, &t);
    if (load_count() != loads)
        t.bookmark = 0;
    return r == -1 ? 0 : r;
}

void toggle_pmr(const term_state& t)
{
    int full = toggle_chan_in_pmr(current_channel(t));
    delta_pmr = 1;
    redraw_table(t);
    if (full == -1)
        message_window(WIN_ERROR, "The PMR list is full: 100 channels.", nullptr);
}

// ALT-U: the last step taken back, every panel drawn again from the image,
// and the status line saying what it was.
void take_back(const term_state& t)
{
    char what[64];
    char line[56];   // the status line from its label's column to the frame
    if (undo_last(what, sizeof what) == 0) {
        redraw_screen(t);
        std::snprintf(line, sizeof line, "Undone: %s", what);
    } else {
        std::snprintf(line, sizeof line, "Nothing to undo.");
    }
    show_status_note(line);
}

}  // namespace

void switch_screen_lines(term_state& t)
{
    bool to_fifty = maxdispy != 49;
    if (to_fifty && !the_console().can_show(50)) {
        message_window(WIN_ERROR, "This terminal cannot show 50 lines.",
                       "Make it 80 x 50 or larger, then press ALT-Z again.");
        return;
    }
    pad_channel_label(current_channel(t));
    set_screen_geometry(to_fifty ? 1 : 0);
    set_video_mode();
    if (to_fifty)
        set_50lines();
    t.max_y_index = ch_winsize;
    text_cursor_off();
    cleanup();
    open_window(main_window_def());
    t.y_index = 0;
    ch_offset = 0;
    t.bookmark = 0;
    setup_screen();
    show_banner();
    show_channel_bank(0);
}

void run_extended_key(term_state& t, key_press k)
{
    if (!k.scan)
        return;   // '+' and '-': nothing
    const bool shift_ctrl = k.shift_ctrl();
    if (move_table_cursor(t, k))
        return;
    switch (k.code) {
    case pc_scan::INSERT:
        if (!channel_loss_ok(NUM_CHANNELS - 1, NUM_CHANNELS - 1, channel_loss::off_the_end, "Insert"))
            return;
        shift_structure_down(current_channel(t));
        redraw_table(t);
        show_chan_used();
        return;
    case pc_scan::DELETE:
        shift_structure_up(current_channel(t));
        redraw_table(t);
        show_chan_used();
        return;
    case alt_key::P:
        toggle_pmr(t);
        return;
    case alt_key::T:
        sort_top = static_cast<int16_t>(current_channel(t));
        show_sort_limits();
        return;
    case alt_key::B:
        sort_bottom = static_cast<int16_t>(current_channel(t));
        show_sort_limits();
        return;
    case alt_key::S:
        sort_by_freq(sort_top, sort_bottom);
        delta_chan = 1;
        redraw_table(t);
        return;
    case alt_key::Z:
        switch_screen_lines(t);
        return;
    case alt_key::U:
        take_back(t);
        return;
    case alt_key::C:
        copy_sort_range();
        return;
    default:
        break;
    }

    // The keys that open a dialog; the row under the cursor is drawn again
    // afterwards, whatever the dialog covered.
    switch (k.code) {
    case pc_scan::F1:
    case pc_scan::ALT_K:
        field_help(t.x_index);
        break;
    case pc_scan::F2:
        program_options();
        show_menu_bar();
        show_interface_status();   // the slot's device may have changed
        break;
    case pc_scan::F3:
        edit_system();
        break;
    case pc_scan::F4:
        edit_priority();
        break;
    case pc_scan::F5:
        edit_pms();
        break;
    case pc_scan::F6:
        edit_bandplan();
        break;
    case pc_scan::F7:
        if (load_file() == 0)
            t.bookmark = 0;
        break;
    case pc_scan::F8:
        if (the_console().can_show(maxdispy + 1))
            save_file(0);
        else
            save_unseen();
        break;
    case pc_scan::F9:
        read_asking_first(AREA_ALL);
        redraw_screen(t);
        break;
    case pc_scan::F10:
        ask_write_radio();
        setup_screen();
        break;
    case alt_key::F:
        if (shift_ctrl) {
            ask_factory_reset();
        } else {
            t.retval = menu(t, 1);
        }
        redraw_screen(t);
        break;
    case alt_key::E:
        if (shift_ctrl)
            export_csv_dialog(sort_top, sort_bottom);
        else
            t.retval = menu(t, 2);
        redraw_screen(t);
        break;
    case alt_key::R:
        t.retval = menu(t, 3);
        redraw_screen(t);
        break;
    case alt_key::A:
        set_column_in_range(t);
        break;
    case alt_key::X:
        clear_sort_range(t);
        break;
    case alt_key::V:
        paste_at_cursor(t);
        break;
    case alt_key::I:
        if (shift_ctrl) {
            import_csv_file();
            redraw_table(t);
            show_chan_used();
        } else {
            prog_info();
        }
        break;
    default:
        return;
    }
    redraw_row(t);
}

int run_control_key(term_state& t, key_press k)
{
    if (k.is_char(KEY_CTRL_F)) {
        t.reset_freq = 1;
        find_channel(t);
        return 1;
    }
    if (k.is_char(KEY_CTRL_G)) {
        t.reset_freq = 1;
        find_again(t);
        return 1;
    }
    return 0;
}

int run_loop_key(term_state& t, key_press k)
{
    if (k.extended())
        return 0;
    switch (k.code) {
    case KEY_TAB:
        move_table_cursor(t, k);
        return 1;
    case KEY_ENTER:
        t.reset_freq = 1;
        table_enter(t);
        return 1;
    case KEY_ESC:
        return 1;
    default:
        return 0;
    }
}
