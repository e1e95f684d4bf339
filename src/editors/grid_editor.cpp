#include "editors/grid_editor.h"

#include <cstring>
#include <string>

#include "base/text_pad.h"
#include "editors/cell_keys.h"
#include "editors/cell_loop.h"
#include "editors/check_question.h"
#include "editors/grid_entries.h"
#include "editors/grid_moves.h"
#include "editors/channel_screen.h"
#include "image/radio_image.h"
#include "platform/pc_keys.h"
#include "ui/info.h"
#include "winlib/screen.h"
#include "winlib/wdefs.h"
#include "winlib/windows.h"
#include "winlib/wtext.h"

namespace {

struct grid_state : grid_cursor {
    key_press key;
    cell_entry entry;        // the cursor's entry cell, while it is typed into
    bool editing = false;    // a typed key reached the cell since the cursor came
    bool edited = false;     // some cell changed the image
    bool quit = false;
    std::string note;        // shown on the help line in place of the cell's help, once
};

grid_cell cell_at(const grid& g, const grid_state& s)
{
    return g.cell(s.row, s.column, s.row - s.top);
}

// The entry area: the typed text and the mark after it.
void blank_entry(const grid_cell& c)
{
    blank_cells(c.x, c.y, entry_length(c.kind) + 1);
}

void show_entry(const grid_cell& c, const char* text)
{
    blank_entry(c);
    w_puts_xy(c.x, c.y, text);
    w_putchar(LABEL_MARK);
}

// The mark after a label's text while the cursor is on it.
void draw_label_mark(const grid_cell& c)
{
    setwcolor(0);
    w_putchar_xy(c.x + LABEL_SIZE, c.y, ' ');
    w_putchar_xy(c.x + static_cast<int>(strnlen(reinterpret_cast<const char*>(c.field), LABEL_SIZE)), c.y,
                 LABEL_MARK);
}

// A typed key on the cursor's cell; its change lands in x10 at once. An
// entry shows its text as typed (and its refusal on the help line); every
// other cell is drawn again from the image.
void edit_cell(const grid& g, grid_state& s)
{
    const grid_cell c = cell_at(g, s);
    s.editing = true;
    const cell_change r = type_into_cell(c, s.entry, s.key.code);
    if (r.changed)
        s.edited = true;
    if (entry_length(c.kind) > 0) {
        if (r.entry_begun)
            blank_entry(c);
        if (!r.emptied) {
            if (r.entry_shown)
                show_entry(c, s.entry.text);
            s.note = entry_refusal(c, s.entry.text, false);
            return;
        }
        if (c.cleared)
            s.note = c.cleared;
        blank_entry(c);
    }
    if (c.kind != cell_kind::reserved)
        g.redraw(s.row, s.column, s.row - s.top);
}

// The cursor leaves a cell (or a key ends its entry): a typed entry gives
// way to the stored value, an edited label is filled out to 8 characters
// and its mark goes.
void finish_cell(const grid& g, grid_state& s, int row, int column, int top, bool moved)
{
    const grid_cell c = g.cell(row, column, row - top);
    const bool entry = entry_length(c.kind) > 0;
    // An entry that stored nothing says so on the help line.
    if (entry && s.editing && !s.entry.fresh)
        s.note = entry_refusal(c, s.entry.text, true);
    if ((entry || c.kind == cell_kind::label) && (moved || s.editing)) {
        if (c.kind == cell_kind::label && s.editing) {
            char* label = reinterpret_cast<char*>(c.field);
            char before[LABEL_SIZE];
            std::memcpy(before, label, LABEL_SIZE);
            pad(label, LABEL_SIZE);
            if (std::memcmp(before, label, LABEL_SIZE) != 0)
                s.edited = true;
        }
        blank_cells(c.x, c.y, entry ? entry_length(c.kind) + 1 : LABEL_SIZE + 1);
        g.redraw(row, column, row - top);
    }
    s.editing = false;
    s.entry.fresh = true;
}

void show_field_help(const grid_cell& c)
{
    if (!c.field_help)
        return;
    open_window(WIN_HELP);
    c.field_help();
    grid_help_footer();
    io_prompt("");
    close_window();
}

int page_rows(const grid& g)
{
    return g.page_rows > 0 ? g.page_rows : g.rows;
}

grid_view view_of(const grid& g)
{
    return {.rows = g.rows, .columns = g.columns, .page = page_rows(g)};
}

void run_extended_key(const grid& g, grid_state& s)
{
    if (move_cursor(view_of(g), s, s.key, true))
        return;
    if (s.key.is(pc_scan::F1) || s.key.is(pc_scan::ALT_K))
        show_field_help(cell_at(g, s));
    else if (s.key.is(pc_scan::F10))
        s.quit = true;
}

// TAB, ENTER and ESC are the grid's; they reach no cell. Returns false for
// every other key.
bool run_loop_key(const grid& g, grid_state& s)
{
    if (!s.key.typed())
        return false;
    switch (s.key.code) {
    case KEY_TAB:
        move_cursor(view_of(g), s, s.key, true);
        return true;
    case KEY_ENTER:
        if (!g.enter || !g.enter(s.row, s.column))
            cursor_down(view_of(g), s, true);
        return true;
    case KEY_ESC:
        s.quit = true;
        return true;
    default:
        return false;
    }
}

void highlight(const grid& g, grid_state& s)
{
    const grid_cell c = cell_at(g, s);
    help_bottom(1, !s.note.empty() ? s.note.c_str() : c.help ? c.help : "");
    s.note.clear();
    if (c.kind == cell_kind::label)
        draw_label_mark(c);
    hilite_cell(c.x, c.y, c.width);
}

// The grid on the one loop of tables: the cells take typed characters
// ('+' and '-' only in a channel entry), the grid everything else.
class grid_cells final : public cell_table {
public:
    grid_cells(const grid& g, grid_state& s) : g_(g), s_(s) {}

    bool for_cell(key_press k) override
    {
        const cell_kind kind = cell_at(g_, s_).kind;
        const bool character = kind == cell_kind::pmr || kind == cell_kind::channel ? k.text() : k.typed();
        return character && !k.is_char(KEY_TAB) && !k.is_char(KEY_ENTER) && !k.is_char(KEY_ESC);
    }

    // Movement and the grid's own keys: the cell left gives up its entry
    // and its colour, and a new page is drawn.
    bool table_key(key_press) override
    {
        const int oldrow = s_.row, oldcolumn = s_.column, oldtop = s_.top;
        if (s_.key.scan)
            run_extended_key(g_, s_);
        else
            run_loop_key(g_, s_);
        const grid_cell old = g_.cell(oldrow, oldcolumn, oldrow - oldtop);
        finish_cell(g_, s_, oldrow, oldcolumn, oldtop, s_.row != oldrow || s_.column != oldcolumn);
        normalize_cell(old.x, old.y, old.width);
        if (s_.top != oldtop)
            g_.draw(s_.top);
        return true;
    }

    void cell_key(key_press k) override
    {
        if (k.scan)
            return;   // none: the grid's cells work only on their keys
        edit_cell(g_, s_);
    }

    void show_cursor() override { highlight(g_, s_); }

private:
    const grid& g_;
    grid_state& s_;
};

}  // namespace

void grid_help_footer()
{
    w_puts_xy(2, 12, "Use arrow keys, ENTER, TAB, SHIFT/TAB to move around.");
    w_puts_xy(2, 13, "ESCAPE will save and return to the main screen.");
}

void blank_cells(int x, int y, int width, int color)
{
    setwcolor(color);
    for (int i = 0; i < width; i++)
        w_putchar_xy(x + i, y, ' ');
}

void run_grid(const grid& g)
{
    open_window(g.window);
    g.draw(0);
    grid_state s;
    highlight(g, s);
    grid_cells cells(g, s);
    for (;;) {
        while (!s.quit) {
            s.key = next_key();
            run_cell_key(cells, s.key);
        }
        if (!g.check)
            break;
        const std::vector<check_problem> problems = g.check();
        if (problems_kept(problems))
            break;
        // Back to the first problem, on its page.
        s.quit = false;
        const grid_cell old = cell_at(g, s);
        normalize_cell(old.x, old.y, old.width);
        g.place(problems.front(), s.row, s.column);
        const int rows = page_rows(g);
        const int top = s.row - s.row % rows;
        if (top != s.top) {
            s.top = top;
            g.draw(top);
        }
        highlight(g, s);
    }
    if (g.leave)
        g.leave(s.edited);
    close_window();
}
