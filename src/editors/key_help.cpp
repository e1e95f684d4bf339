// The key help pages, drawn from the table of keys: on each page the key in
// white on blue, its description in the window's normal colour.
#include "editors/key_table.h"

#include "ui/info.h"
#include "winlib/windows.h"
#include "winlib/wtext.h"

namespace {

constexpr int KEY_PAGES = 4;

void key_page(int page)
{
    w_cls();
    for (const key_entry& e : key_table()) {
        if (e.page != page)
            continue;
        tcolor = 31;
        w_puts_xy(2, e.row, e.label);
        if (e.does) {
            setwcolor(0);
            w_puts_xy(e.column, e.row, e.does);
        }
    }
    setwcolor(0);
    io_prompt("");
}

}  // namespace

void main_options()
{
    for (int page = 1; page <= KEY_PAGES; page++)
        key_page(page);
    close_window();
}
