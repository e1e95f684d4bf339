#include "ui/select_list.h"

#include <cstring>

#include "platform/pc_keys.h"
#include "winlib/screen.h"
#include "winlib/windows.h"
#include "winlib/wtext.h"

namespace {

struct list_layout {
    int xoffset, yoffset, factor, deltaxval;
    int rows;                                  // items per column
    const char (*item)[ITEM_SIZE];
    const char* charlist;
    int charlist_len;
};

void item_pos(const list_layout& l, int i, int* x, int* y)
{
    *x = l.xoffset + (i / l.rows) * l.deltaxval;
    *y = l.yoffset + (i % l.rows) * l.factor;
}

void write_item(const list_layout& l, int i)
{
    char text[ITEM_SIZE + 1];
    std::memcpy(text, l.item[i], ITEM_SIZE);
    text[ITEM_SIZE] = '\0';
    int x, y;
    item_pos(l, i, &x, &y);
    w_puts_xy(x, y, text);
}

// Normal colours: the text in colour 0, its hot letter in colour 2 at the
// letter's first occurrence.
void draw_plain(const list_layout& l, int i)
{
    setwcolor(0);
    write_item(l, i);
    if (i < l.charlist_len) {
        const char* text = l.item[i];
        const void* at = std::memchr(text, l.charlist[i], strnlen(text, ITEM_SIZE));
        if (at) {
            int x, y;
            item_pos(l, i, &x, &y);
            setwcolor(2);
            w_putchar_xy(x + int(static_cast<const char*>(at) - text), y, uint8_t(l.charlist[i]));
        }
    }
    setwcolor(0);
}

void draw_highlight(const list_layout& l, int i)
{
    setwcolor(1);
    write_item(l, i);
    setwcolor(0);
}

int upper(int ch)
{
    return (ch >= 'a' && ch <= 'z') ? ch - 'a' + 'A' : ch;
}

// Left and Right in a list of several columns: the same row of the
// neighbouring column, from the first column round to the last and back; a
// shorter target column gives its last item.
int sideways(int i, int n, int rows, int step)
{
    int columns = (n + rows - 1) / rows;
    int col = i / rows, row = i % rows;
    col = (col + step + columns) % columns;
    int target = col * rows + row;
    return target < n ? target : n - 1;
}

}  // namespace

int get_resp(int xoffset, int yoffset, const char (*item)[ITEM_SIZE], int totalitems, int factor,
             int bookmark, int deltaxval, const char* subject, const char* helptext,
             const char* charlist)
{
    (void)subject;
    (void)helptext;
    const window_frame& f = frame[num_onscreen];
    list_layout l{xoffset, yoffset, factor, deltaxval, f.endy - f.starty - 1, item, charlist,
                  int(std::strlen(charlist))};
    if (l.rows < 1)
        l.rows = 1;
    const int n = totalitems;
    const bool one_column = n <= l.rows;

    for (int k = 0; k < n; k++)
        draw_plain(l, k);
    int i = (bookmark >= 0 && bookmark < n) ? bookmark : 0;
    if (n > 0)
        draw_highlight(l, i);

    for (;;) {
        int ch, scan;
        read_key(&ch, &scan);
        int next = i;
        if (ch == 13) {
            if (n > 0)
                return i;
            continue;
        }
        if (ch == 27)
            return RESP_ESC;
        if (ch == '+')
            return RESP_NEXT;
        if (ch == '-')
            return RESP_PREV;
        if (ch != 0) {
            const char* at = std::strchr(charlist, upper(ch));
            if (at && upper(ch) != 0)
                return int(at - charlist);
            continue;
        }
        switch (scan) {
        case pc_scan::PAGEDN:
            return RESP_NEXT;
        case pc_scan::PAGEUP:
            return RESP_PREV;
        case pc_scan::UP:
            next = i > 0 ? i - 1 : n - 1;
            break;
        case pc_scan::DOWN:
            next = i < n - 1 ? i + 1 : 0;
            break;
        case pc_scan::HOME:
            next = 0;
            break;
        case pc_scan::END:
            next = n - 1;
            break;
        case pc_scan::LEFT:
            if (one_column)
                return RESP_LEFT;
            next = sideways(i, n, l.rows, -1);
            break;
        case pc_scan::RIGHT:
            if (one_column)
                return RESP_RIGHT;
            next = sideways(i, n, l.rows, +1);
            break;
        default:
            continue;
        }
        if (n == 0 || next == i)
            continue;
        draw_plain(l, i);
        i = next;
        draw_highlight(l, i);
    }
}
