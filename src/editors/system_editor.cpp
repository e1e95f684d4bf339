// The system settings as a grid of four rows of four values, in the places
// the view draws them.
#include "editors/section_editors.h"

#include "editors/grid_editor.h"
#include "editors/section_views.h"
#include "image/codecs.h"
#include "image/radio_image.h"
#include "ui/help.h"
#include "winlib/wtext.h"

namespace {

constexpr int ROWS = 4, COLUMNS = 4;
constexpr int column_x[COLUMNS] = {10, 31, 45, 62};

// Scan and priority mode: Busy, Stop, Timer in their two bits.
constexpr uint8_t scan_modes[] = {0x00, 0x02, 0x04};
constexpr uint8_t prio_modes[] = {0x00, 0x10, 0x20};
constexpr uint8_t slevels[] = {0, 1, 2, 3, 4, 5, 6, 7};
// The receiver gives no range for its LCD contrast; 0 to 15 are offered.
constexpr uint8_t lcd_levels[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
// Channel scope: one set bit, Single, Interval, Continuous.
constexpr uint8_t scopes[] = {0x01, 0x02, 0x04};
constexpr uint8_t scope_sizes[] = {0x00, 0x10, 0x20, 0x30, 0x40};

struct system_item {
    cell_kind kind;
    int width;
    uint8_t bit_or_mask;       // toggle: the bit; choice: the bits
    const uint8_t* values;
    int count;
    const char* help;
    void (*draw)(int x, int y);
    void (*field_help)();
};

void draw_option_level(int x, int y);

// By row, then column, as the view lays them out.
const system_item items[ROWS][COLUMNS] = {
    {{cell_kind::timer, 4, 0, nullptr, 0, systemontimerhelp, display_system_ontimer, help_system_ontimer},
     {cell_kind::toggle, 3, SYS_CLOCK_SHOWN, nullptr, 0, systemclockhelp, display_system_clock, help_system_clock},
     {cell_kind::toggle, 3, SYS_SCAN_SKIP, nullptr, 0, systemscanskiphelp, display_system_scanskip, help_system_scanskip},
     {cell_kind::toggle, 8, SYS_EXPERT, nullptr, 0, systemuserlevelhelp, display_system_userlevel, help_system_userlevel}},
    {{cell_kind::timer, 4, 0, nullptr, 0, systemofftimerhelp, display_system_offtimer, help_system_offtimer},
     {cell_kind::toggle, 3, SYS_BEEP_OFF, nullptr, 0, systembeephelp, display_system_beep, help_system_beep},
     {cell_kind::choice, 2, 0x07, slevels, 8, systemsmeterhelp, display_system_slevel, help_system_smeter},
     {cell_kind::choice, 10, 0x07, scopes, 3, systemchanscopehelp, display_system_scope, help_system_chanscope}},
    {{cell_kind::choice, 5, 0x30, prio_modes, 3, systempriomodehelp, display_system_priomode, help_system_priomode},
     {cell_kind::toggle, 3, SYS_BATTERY_SAVER, nullptr, 0, systembatteryhelp, display_system_battery, help_system_battery},
     {cell_kind::choice, 2, 0xFF, lcd_levels, 16, systemlcdhelp, display_system_lcd, help_system_lcd},
     {cell_kind::choice, 6, 0x70, scope_sizes, 5, systemscopemaghelp, display_system_scopemag, help_system_scopemag}},
    {{cell_kind::choice, 5, 0x06, scan_modes, 3, systemscanmodehelp, display_system_scanmode, help_system_scanmode},
     {cell_kind::mode, 4, 0, nullptr, 0, systemmselhelp, display_system_memsel, help_system_memsel},
     {cell_kind::reserved, 2, 0, nullptr, 0, systemoptionlevelhelp, draw_option_level, help_system_optionlevel},
     {cell_kind::toggle, 8, SYS_ENGLISH, nullptr, 0, systemlanguagehelp, display_system_language, help_system_language}},
};

void draw_option_level(int, int)
{
    // Never edited, so never drawn again.
}

// The byte each value lives in.
uint8_t* item_field(int row, int column)
{
    system_rec& s = x10.systembits;
    uint8_t* const fields[ROWS][COLUMNS] = {
        {s.ontimer, &s.clock, &s.prio, &s.prio},
        {s.offtimer, &s.clock, &s.slevel, &s.channelscope},
        {&s.prio, &s.clock, &s.lcd, &s.channelscope},
        {&s.prio, &s.memsel, &s.optionlevel, &s.clock},
    };
    return fields[row][column];
}

grid_cell system_cell(int row, int column, int /*line*/)
{
    const system_item& it = items[row][column];
    grid_cell c =
        grid_column{column_x[column], it.width, it.help, it.field_help}.at(row, it.kind, item_field(row, column));
    if (it.kind == cell_kind::toggle)
        c.bit = it.bit_or_mask;
    else if (it.kind == cell_kind::choice)
        c.mask = it.bit_or_mask;
    c.values = it.values;
    c.count = it.count;
    return c;
}

// A timer of out-of-range bytes reads up to six digits and a level up to
// three: what the value showed before goes first.
void system_redraw(int row, int column, int /*line*/)
{
    const system_item& it = items[row][column];
    blank_cells(column_x[column], row, it.kind == cell_kind::timer ? 6 : it.width < 3 ? 3 : it.width);
    it.draw(column_x[column], row);
}

void system_draw(int /*top*/)
{
    display_system();
}

}  // namespace

void edit_system()
{
    run_grid({.window = WIN_SYSTEM,
              .rows = ROWS,
              .columns = COLUMNS,
              .cell = system_cell,
              .draw = system_draw,
              .redraw = system_redraw});
}
