#include "editors/banner_editor.h"

#include <cstring>

#include "editors/channel_screen.h"
#include "editors/grid_moves.h"
#include "image/radio_image.h"
#include "base/text_pad.h"
#include "platform/pc_keys.h"
#include "ui/help.h"
#include "ui/info.h"
#include "winlib/screen.h"
#include "winlib/windows.h"
#include "winlib/wtext.h"

namespace {

constexpr int LINES = 3;
constexpr int LINE_LEN = 12;
constexpr int TEXT_X = 10;                 // first text column; ']' stands at 22
constexpr int CLOSE_X = TEXT_X + LINE_LEN;
constexpr int index_y[LINES] = {1, 3, 5};

struct banner_copy {
    char line[LINES][LINE_LEN + 1] = {};
};

void draw_frames()
{
    tcolor = tableheadercolor2;
    for (int i = 0; i < LINES; i++) {
        char frame_text[32] = "Line 1:[            ]";
        frame_text[5] = static_cast<char>('1' + i);
        w_puts_xy(2, index_y[i], frame_text);
    }
    setwcolor(1);
    for (int i = 0; i < LINES; i++)
        w_puts_xy(TEXT_X, index_y[i], "            ");
}

void draw_line(const banner_copy& b, int i)
{
    setwcolor(1);
    w_puts_xy(TEXT_X, index_y[i], "            ");
    w_puts_xy(TEXT_X, index_y[i], b.line[i]);
}

// The mark stands right after the text, on the ']' of a full line.
void draw_mark(const banner_copy& b, int i)
{
    setwcolor(0);
    w_putchar_xy(TEXT_X + static_cast<int>(std::strlen(b.line[i])), index_y[i], LABEL_MARK);
}

void remove_mark(const banner_copy& b, int i)
{
    const int len = static_cast<int>(std::strlen(b.line[i]));
    if (len == LINE_LEN) {
        tcolor = tableheadercolor2;
        w_putchar_xy(CLOSE_X, index_y[i], ']');
    } else {
        setwcolor(1);
        w_putchar_xy(TEXT_X + len, index_y[i], ' ');
    }
}

// Each line goes back as 12 characters, filled with blanks.
void write_back(const banner_copy& b)
{
    for (int i = 0; i < LINES; i++)
        strncpypad(x10.bannerdata + LINE_LEN * i, b.line[i], LINE_LEN);
}

void show_help()
{
    open_window(WIN_HELP);
    help_banner();
    io_prompt("");
    close_window();
}

}  // namespace

void edit_banner()
{
    open_window(WIN_BANNER);
    draw_frames();

    banner_copy b;
    for (int i = 0; i < LINES; i++) {
        const char* src = x10.bannerdata + LINE_LEN * i;
        for (int k = 0; k < LINE_LEN && src[k]; k++)
            b.line[i][k] = src[k];
        w_puts_xy(TEXT_X, index_y[i], b.line[i]);
    }

    int y = 0;
    hilite_cell(TEXT_X, index_y[y], LINE_LEN);
    draw_mark(b, y);
    help_bottom(1, bannerhelp);

    for (;;) {
        const key_press k = next_key();
        const int ch = k.code;
        // '+' and '-' are characters here, not page keys.
        const bool typed = k.text();
        const int oldy = y;
        bool leave = false;

        if (k.scan) {
            switch (ch) {
            case pc_scan::UP:
            case pc_scan::PAGEUP:
                y = wrap_previous(y, LINES);
                break;
            case pc_scan::DOWN:
            case pc_scan::PAGEDN:
                y = wrap_next(y, LINES);
                break;
            case pc_scan::HOME:
                y = 0;
                break;
            case pc_scan::END:
                y = LINES - 1;
                break;
            case pc_scan::F1:
            case pc_scan::ALT_K:
                show_help();
                break;
            case pc_scan::F10:
                leave = true;
                break;
            default:                // Right, Left, SHIFT/TAB: one column only
                break;
            }
        }

        bool is_char = false;
        if (typed) {
            if (ch == KEY_ENTER)
                y = wrap_next(y, LINES);
            else if (ch == KEY_ESC)
                leave = true;
            else if (ch != KEY_TAB && ch != KEY_BACKSPACE)
                is_char = true;
        }

        // The line left goes back to its normal colours and loses its mark;
        // the mark then goes after the current line's text.
        unhilite_cell(TEXT_X, index_y[oldy], LINE_LEN);
        remove_mark(b, oldy);
        draw_mark(b, y);

        char* line = b.line[y];
        const int len = static_cast<int>(std::strlen(line));
        if (typed && ch == KEY_BACKSPACE) {
            delta_banner = 1;
            if (len > 0) {
                remove_mark(b, y);
                line[len - 1] = 0;
                draw_line(b, y);
                draw_mark(b, y);
            }
        } else if (is_char && len < LINE_LEN) {
            line[len] = static_cast<char>(ch);
            delta_banner = 1;
            draw_line(b, y);
            draw_mark(b, y);
        }
        hilite_cell(TEXT_X, index_y[y], LINE_LEN);

        if (leave) {
            write_back(b);
            close_window();
            return;
        }
    }
}
