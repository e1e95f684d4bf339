#include "editors/banner_editor.h"

#include <cstring>

#include "editors/cell_loop.h"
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

// The banner on the one loop of tables: three lines of one cell each, whose
// cells take every character ('+' and '-' too) and Backspace. The line left
// loses its highlight and its mark, which goes after the current line's text.
class banner_cells final : public cell_table {
public:
    explicit banner_cells(banner_copy& b) : b_(b) {}

    bool leave = false;   // ESC or F10: the lines go back to the image

    bool for_cell(key_press k) override
    {
        return k.text() && !k.is_char(KEY_ENTER) && !k.is_char(KEY_ESC) && !k.is_char(KEY_TAB);
    }

    bool table_key(key_press k) override
    {
        if (k.is_char(KEY_ESC) || k.is(pc_scan::F10))
            leave = true;
        else if (k.is_char(KEY_ENTER))
            cursor_down(view_, at_, true);
        else if (k.is(pc_scan::F1) || k.is(pc_scan::ALT_K))
            show_help();
        else
            move_cursor(view_, at_, k, true);   // one column: Right, Left and TAB stay
        return true;
    }

    void cell_key(key_press k) override
    {
        unhilite_cell(TEXT_X, index_y[shown_], LINE_LEN);
        remove_mark(b_, shown_);
        const int y = at_.row;
        draw_mark(b_, y);
        char* line = b_.line[y];
        const int len = static_cast<int>(std::strlen(line));
        if (k.is_char(KEY_BACKSPACE)) {
            if (len > 0) {
                remove_mark(b_, y);
                line[len - 1] = 0;
                draw_line(b_, y);
                draw_mark(b_, y);
            }
        } else if (k.text() && len < LINE_LEN) {
            line[len] = static_cast<char>(k.code);
            draw_line(b_, y);
            draw_mark(b_, y);
        }
    }

    void show_cursor() override
    {
        hilite_cell(TEXT_X, index_y[at_.row], LINE_LEN);
        shown_ = at_.row;
    }

private:
    banner_copy& b_;
    const grid_view view_{.rows = LINES, .columns = 1, .page = LINES};
    grid_cursor at_;
    int shown_ = 0;   // the line highlighted last
};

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

    banner_cells cells(b);
    hilite_cell(TEXT_X, index_y[0], LINE_LEN);
    draw_mark(b, 0);
    help_bottom(1, bannerhelp);
    while (!cells.leave)
        run_cell_key(cells, next_key());
    write_back(b);
    close_window();
}
