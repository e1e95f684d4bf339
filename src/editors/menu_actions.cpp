// What the entries of the FILE, EDIT and RADIO menus run, and the run of
// the menus with Left and Right from one to the next.
#include "editors/menu_actions.h"

#include "clone/radio_areas.h"
#include "clone/write_radio.h"
#include "editors/banner_editor.h"
#include "editors/channel_screen.h"
#include "editors/compare_dialog.h"
#include "editors/merge_dialog.h"
#include "editors/connection_window.h"
#include "editors/link_editors.h"
#include "editors/list_dialogs.h"
#include "editors/load_save.h"
#include "editors/report_dialog.h"
#include "editors/section_editors.h"
#include "editors/section_views.h"
#include "editors/unsaved.h"
#include "editors/vfo_editor.h"
#include "ui/info.h"
#include "ui/port_options.h"
#include "ui/select_list.h"
#include "winlib/screen.h"
#include "winlib/windows.h"

namespace {

// A link table: the grid, one key, then its editor in the same window.
void link_view(int window, void (*draw)(), void (*edit)())
{
    open_window(window);
    draw();
    next_key();
    edit();
    close_window();
}

}  // namespace

int set_file_options()
{
    const int r = get_file_options();
    switch (r) {
    case 0:
        load_file();
        break;
    case 1:
        save_file(0);
        break;
    case 2:
        save_file(1);
        break;
    case 3:
        program_options();
        show_interface_status();   // the slot's device may have changed
        break;
    case 4:
        dump_data();
        break;
    case 5:
        print_list();
        break;
    case 6:
        prog_info();
        break;
    case 7:
        compare_with_file();
        break;
    case 8:
        merge_from_file();
        break;
    case 9:
        return MENU_EXIT;
    default:
        break;
    }
    return r;
}

int set_edit_options(term_state* cursor)
{
    const int r = get_edit_options();
    switch (r) {
    case 0:
        edit_vfo();
        show_vfos();
        break;
    case 1:
        edit_pms();
        break;
    case 2:
        edit_banner();
        show_banner();
        break;
    case 3:
        edit_system();
        break;
    case 4:
        edit_bandplan();
        break;
    case 5:
        edit_priority();
        break;
    case 6:
        edit_pmr();
        break;
    case 7:
        link_view(WIN_MRLINK, display_mrlink, edit_mrlink);
        break;
    case 8:
        link_view(WIN_PMSLINK, display_pmslink, edit_pmslink);
        break;
    case 9:
        if (cursor)
            swap_bank_dialog(*cursor);
        break;
    case 10:
        if (cursor)
            duplicates_dialog(*cursor);
        break;
    default:
        break;
    }
    return r;
}

// The RADIO menu closes before a sub-menu opens; whatever ends a sub-menu
// without an entry ends the menus with the RADIO menu's own result.
int set_radio_options()
{
    const int r = get_radio_options();
    int area;
    switch (r) {
    case 0:
        area = get_individual_radio_rd_options();
        if (area >= 0 && area <= 98)
            read_asking_first(area);
        break;
    case 1:
        area = get_individual_radio_wr_options();
        if (area >= 0 && area <= 98)
            ask_write_radio_section(area);
        break;
    case 2:
        verify_receiver();
        break;
    case 3:
        ask_factory_reset();
        break;
    case 4:
        test_connection();
        break;
    case 5:
        read_again_what_failed();
        break;
    default:
        break;
    }
    return r;
}

int drop_down(int menunum, term_state* cursor)
{
    for (;;) {
        if (menunum > 3)
            menunum = 1;
        if (menunum < 1)
            menunum = 3;
        int r;
        if (menunum == 1)
            r = set_file_options();
        else if (menunum == 2)
            r = set_edit_options(cursor);
        else
            r = set_radio_options();
        if (r == RESP_RIGHT)
            menunum++;
        else if (r == RESP_LEFT)
            menunum--;
        else
            return r;
    }
}
