#include "editors/grid_editor.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "base/ascii.h"
#include "base/text_pad.h"
#include "editors/cell_edits.h"
#include "editors/cell_loop.h"
#include "editors/check_question.h"
#include "editors/grid_entries.h"
#include "editors/grid_moves.h"
#include "editors/channel_screen.h"
#include "image/channel_clear.h"
#include "image/codecs.h"
#include "image/radio_image.h"
#include "listops/pmr_list.h"
#include "platform/pc_keys.h"
#include "ui/info.h"
#include "winlib/screen.h"
#include "winlib/wdefs.h"
#include "winlib/windows.h"
#include "winlib/wtext.h"

namespace {

constexpr int ENTRY_MAX = 10;

struct grid_state : grid_cursor {
    key_press key;
    char entry[ENTRY_MAX + 1] = {};
    uint8_t entry_before[4] = {};   // the cell's bytes when its entry began
    bool reset = true;       // the next typed key starts a new entry
    bool editing = false;    // a typed key reached the cell since the cursor came
    bool edited = false;     // some cell changed the image
    bool quit = false;
    std::string note;        // shown on the help line in place of the cell's help, once
};

// The typed entry of a cell kind: its longest text, 0 for cells that take
// keys one at a time.
int entry_length(cell_kind k)
{
    switch (k) {
    case cell_kind::frequency:
        return 10;
    case cell_kind::timer:
        return 4;
    case cell_kind::channel:
    case cell_kind::pmr:
        return 5;
    default:
        return 0;
    }
}

int field_size(cell_kind k)
{
    switch (k) {
    case cell_kind::frequency:
        return 4;
    case cell_kind::label:
        return LABEL_SIZE;
    case cell_kind::timer:
    case cell_kind::channel:
    case cell_kind::pmr:
        return 2;
    case cell_kind::reserved:
        return 0;
    default:
        return 1;
    }
}

bool is_digit(int ch)
{
    return ch >= '0' && ch <= '9';
}

bool entry_accepts(cell_kind k, int ch)
{
    switch (k) {
    case cell_kind::frequency:
        return is_digit(ch) || ch == '.';
    case cell_kind::timer:
        return is_digit(ch);
    case cell_kind::channel:
    case cell_kind::pmr:
        return is_digit(ch) || ch == '-' || ch == ':' || (k == cell_kind::pmr && ch == '*') ||
               (ascii_upper(static_cast<char>(ch)) >= 'A' && ascii_upper(static_cast<char>(ch)) <= 'Z');
    default:
        return false;
    }
}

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

// A typed key in an entry cell. Returns true when the cell is to be drawn
// again from the image (the key cleared it).
bool edit_entry(grid_state& s, const grid_cell& c)
{
    if (s.reset) {
        s.entry[0] = '\0';
        std::memcpy(s.entry_before, c.field, static_cast<size_t>(field_size(c.kind)));
        blank_entry(c);
        s.reset = false;
    }
    // SPACE empties a pass slot or a PMR position at once.
    if (s.key.code == KEY_SPACE && ((c.kind == cell_kind::frequency && c.clearable) || c.kind == cell_kind::pmr)) {
        if (c.kind == cell_kind::pmr) {
            store_entry(c, "", s.entry_before);
        } else {
            insert_freq(c.field, c.cleared_value);
            if (c.cleared)
                s.note = c.cleared;
        }
        s.entry[0] = '\0';
        s.reset = true;
        return true;
    }
    bool shown = false;
    if (entry_accepts(c.kind, s.key.code)) {
        char typed = static_cast<char>(s.key.code);
        if (c.kind == cell_kind::channel || c.kind == cell_kind::pmr)
            typed = ascii_upper(typed);
        // "B105" is taken as B1-05 (B1:05 for a channel).
        if ((c.kind == cell_kind::channel || c.kind == cell_kind::pmr) && std::strlen(s.entry) == 2 && is_digit(typed))
            entry_append(s.entry, entry_length(c.kind), c.kind == cell_kind::pmr ? '-' : ':');
        entry_append(s.entry, entry_length(c.kind), typed);
        shown = true;
    } else if (s.key.code == KEY_BACKSPACE) {
        shown = entry_backspace(s.entry);
    }
    if (shown)
        show_entry(c, s.entry);
    store_entry(c, s.entry, s.entry_before);
    s.note = entry_refusal(c, s.entry, false);
    return false;
}

void edit_choice(const grid_cell& c)
{
    const uint8_t current = c.field[0] & c.mask;
    int next = 0;
    for (int i = 0; i < c.count; i++)
        if (c.values[i] == current)
            next = (i + 1) % c.count;
    c.field[0] = static_cast<uint8_t>((c.field[0] & ~c.mask) | c.values[next]);
}

void edit_label(const grid_state& s, const grid_cell& c)
{
    char* label = reinterpret_cast<char*>(c.field);
    const size_t len = strnlen(label, LABEL_SIZE);
    if (s.key.code == KEY_BACKSPACE) {
        if (len > 0)
            label[len - 1] = '\0';
    } else if (std::memcmp(label, EMPTY_LABEL, LABEL_SIZE) == 0) {
        std::memset(label, 0, LABEL_SIZE);
        label[0] = static_cast<char>(s.key.code);
    } else if (len < LABEL_SIZE) {
        label[len] = static_cast<char>(s.key.code);
    }
}

// SPACE on a mode or step with an automatic switch turns the switch off.
void space_clears_automatic(const grid_state& s, const grid_cell& c)
{
    if (s.key.code == KEY_SPACE && c.flags)
        *c.flags = static_cast<uint8_t>(*c.flags & ~c.bit);
}

void edit_step(const grid_state& s, const grid_cell& c)
{
    uint8_t code = c.field[0] & c.mask;
    space_clears_automatic(s, c);
    step_key(code, s.key.code, c.mask + 1);
    c.field[0] = static_cast<uint8_t>((c.field[0] & ~c.mask) | (code & c.mask));
}

// The mark after a label's text while the cursor is on it.
void draw_label_mark(const grid_cell& c)
{
    setwcolor(0);
    w_putchar_xy(c.x + LABEL_SIZE, c.y, ' ');
    w_putchar_xy(c.x + static_cast<int>(strnlen(reinterpret_cast<const char*>(c.field), LABEL_SIZE)), c.y,
                 LABEL_MARK);
}

// A typed key on the cursor's cell; its change lands in x10 at once.
void edit_cell(const grid& g, grid_state& s)
{
    const grid_cell c = cell_at(g, s);
    uint8_t before[LABEL_SIZE] = {};
    const int size = field_size(c.kind);
    if (size > 0)
        std::memcpy(before, c.field, static_cast<size_t>(size));
    const uint8_t flags_before = c.flags ? *c.flags : 0;
    s.editing = true;

    bool redraw = true;
    switch (c.kind) {
    case cell_kind::frequency:
    case cell_kind::timer:
    case cell_kind::channel:
    case cell_kind::pmr:
        redraw = edit_entry(s, c);
        if (redraw)
            blank_entry(c);
        break;
    case cell_kind::mode:
        space_clears_automatic(s, c);
        mode_key(c.field[0], s.key.code);
        break;
    case cell_kind::step:
        edit_step(s, c);
        break;
    case cell_kind::toggle:
        if (c.yes_no)
            switch_key(c.field[0], c.bit, s.key.code);
        else if (s.key.code == KEY_SPACE)
            c.field[0] ^= c.bit;
        break;
    case cell_kind::choice:
        if (s.key.code == KEY_SPACE)
            edit_choice(c);
        break;
    case cell_kind::label:
        edit_label(s, c);
        break;
    case cell_kind::reserved:
        redraw = false;
        break;
    }

    const bool changed = (size > 0 && std::memcmp(before, c.field, static_cast<size_t>(size)) != 0) ||
                         (c.flags && *c.flags != flags_before);
    if (changed)
        s.edited = true;
    if (redraw)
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
    if (entry && s.editing && !s.reset)
        s.note = entry_refusal(c, s.entry, true);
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
    s.reset = true;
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
    if (s.key.extended())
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
