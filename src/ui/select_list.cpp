#include "ui/select_list.h"

#include <climits>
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

// What a key gives when it gives no result: the list reads the next key.
constexpr int NO_RESULT = INT_MIN;

// The result of a character key: the item under the highlight i for ENTER
// (none in an empty list), ESC, '+' and '-', the position of a hot letter in
// charlist in either case; NO_RESULT for another character.
int char_result(int ch, int i, int n, const char* charlist)
{
    if (ch == 13)
        return n > 0 ? i : NO_RESULT;
    if (ch == 27)
        return RESP_ESC;
    if (ch == '+')
        return RESP_NEXT;
    if (ch == '-')
        return RESP_PREV;
    const char* at = std::strchr(charlist, upper(ch));
    if (at && upper(ch) != 0)
        return int(at - charlist);
    return NO_RESULT;
}

// The item a cursor key moves the highlight i to, of n in columns of rows
// items; *result for a key that leaves the list instead (PageDn, PageUp,
// Left and Right in one column).
int cursor_target(int scan, int i, int n, int rows, int* result)
{
    const bool one_column = n <= rows;
    switch (scan) {
    case pc_scan::PAGEDN:
        *result = RESP_NEXT;
        return i;
    case pc_scan::PAGEUP:
        *result = RESP_PREV;
        return i;
    case pc_scan::UP:
        return i > 0 ? i - 1 : n - 1;
    case pc_scan::DOWN:
        return i < n - 1 ? i + 1 : 0;
    case pc_scan::HOME:
        return 0;
    case pc_scan::END:
        return n - 1;
    case pc_scan::LEFT:
        if (one_column)
            *result = RESP_LEFT;
        return one_column ? i : sideways(i, n, rows, -1);
    case pc_scan::RIGHT:
        if (one_column)
            *result = RESP_RIGHT;
        return one_column ? i : sideways(i, n, rows, +1);
    default:
        return i;
    }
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

    for (int k = 0; k < n; k++)
        draw_plain(l, k);
    int i = (bookmark >= 0 && bookmark < n) ? bookmark : 0;
    if (n > 0)
        draw_highlight(l, i);

    for (;;) {
        int ch, scan;
        read_key(&ch, &scan);
        int result = NO_RESULT, next = i;
        if (ch != 0)
            result = char_result(ch, i, n, charlist);
        else
            next = cursor_target(scan, i, n, l.rows, &result);
        if (result != NO_RESULT)
            return result;
        if (n == 0 || next == i)
            continue;
        draw_plain(l, i);
        i = next;
        draw_highlight(l, i);
    }
}
