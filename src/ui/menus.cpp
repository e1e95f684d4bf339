/*
 * Shows one menu and returns the chooser's answer without acting on it. Each get_ function hands
 * its own menu_def to show_menu, which lights the bar title if there is one, opens the window,
 * runs get_resp and then undoes both. Item tables and hot letters must stay in step, since an
 * entry picked with ENTER and the same entry picked by letter have to give the same number.
 */
#include "ui/menus.h"

#include <cstring>

#include "ui/select_list.h"
#include "winlib/windows.h"
#include "winlib/wtext.h"

namespace {

const char file_items[10][ITEM_SIZE] = {
    " LOAD      ", " SAVE      ", " SAVE AS   ", " OPTIONS   ", " DUMP TEXT ",
    " PRINT LIST", " PROG INFO ", " COMPARE   ", " MERGE     ", " EXIT      ",
};

const char edit_items[11][ITEM_SIZE] = {
    " VFO       ", " PMS       ", " BANNER    ", " SYSTEM    ", " BANDPLAN  ",
    " PRIORITY  ", " PMR       ", " MR LINK   ", " PMS LINK  ", " SWAP BANKS",
    " DUPLICATES",
};

const char radio_items[6][ITEM_SIZE] = {
    " READ FROM RADIO        ", " WRITE TO RADIO         ", " VERIFY                 ",
    " FACTORY RESET          ", " TEST CONNECTION        ", " READ AGAIN WHAT FAILED ",
};

// Ten entries each; the link table's is not shown, its letter L still picks
// it.
const char read_items[10][ITEM_SIZE] = {
    " READ ALL       ", " READ CHANNELS  ", " READ VFOS      ", " READ PMS       ",
    " READ BANNER    ", " READ SYSTEM    ", " READ BANDPLAN  ", " READ PRIORITY  ",
    " READ PMR       ", " READ LINKTABLE ",
};

// Same order as read_items, so an index or hot letter means the same part of the data in both
// sub-menus.
const char write_items[10][ITEM_SIZE] = {
    " WRITE ALL       ", " WRITE CHANNELS  ", " WRITE VFOS      ", " WRITE PMS       ",
    " WRITE BANNER    ", " WRITE SYSTEM    ", " WRITE BANDPLAN  ", " WRITE PRIORITY  ",
    " WRITE PMR       ", " WRITE LINKTABLE ",
};

constexpr int SUB_MENU_SHOWN = 9;

struct menu_def {
    int window;
    const char (*items)[ITEM_SIZE];
    // Rows drawn and reached by the cursor keys. table_size counts the rows copied; an entry past
    // shown answers to its letter alone, as L does by returning 9.
    int shown;
    int table_size;
    const char* subject;
    const char* hot_letters;
    const char* title;        // on the bar; nullptr for a sub-menu
    int title_x;
};

const menu_def file_menu{WIN_FILE_MENU, file_items, 10, 10, "FILE", "LSAODRPCMX", " FILE ", 0};
const menu_def edit_menu{WIN_EDIT_MENU, edit_items, 11, 11, "EDIT", "VPBSNRMLIAD", " EDIT ", 7};
const menu_def radio_menu{WIN_RADIO_MENU, radio_items, 6, 6, "RADIO", "RWVFTA", " RADIO ", 14};
const menu_def read_menu{WIN_READ_MENU, read_items, SUB_MENU_SHOWN, 10, "RADIO", "ACVPBSNRMLD", nullptr, 0};
const menu_def write_menu{WIN_WRITE_MENU, write_items, SUB_MENU_SHOWN, 10, "RADIO", "ACVPBSNRMLD", nullptr, 0};

int show_menu(const menu_def& m)
{
    // The chooser gets its own copy of the table, and every menu opens on its
    // first entry.
    char items[11][ITEM_SIZE];
    // table_size may not exceed the 11 rows of items; the edit menu fills them all, 11 * 40 = 440
    // bytes.
    std::memcpy(items, m.items, sizeof(char[ITEM_SIZE]) * size_t(m.table_size));
    int bookmark = 0;

    if (m.title)
        status_top(m.title_x, m.title, MENU_OPEN_COLOR);
    // Must come before get_resp, which takes its column height from the current window.
    open_window(m.window);
    const int result = get_resp(0, 0, items, m.shown, 1, bookmark, 1, m.subject, "", m.hot_letters);
    close_window();
    if (m.title)
        status_top(m.title_x, m.title, MENU_TITLE_COLOR);
    return result;
}

}  // namespace

int get_file_options()
{
    return show_menu(file_menu);
}

int get_edit_options()
{
    return show_menu(edit_menu);
}

int get_radio_options()
{
    return show_menu(radio_menu);
}

int get_individual_radio_rd_options()
{
    return show_menu(read_menu);
}

int get_individual_radio_wr_options()
{
    return show_menu(write_menu);
}
