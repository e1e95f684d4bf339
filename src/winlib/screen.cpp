#include "winlib/screen.h"

#include "platform/clock.h"
#include "winlib/screen_setup.h"

namespace {

uint8_t video_cells[VIDEO_BYTES];

bool cursor_shown = true;
int cursor_col = 0, cursor_row = 0;

// The modifiers of the key stroke read last: the terminal's nearest
// counterpart of the keyboard flag byte.
uint8_t key_mods = 0;

int rows_shown()
{
    int rows = maxdispy + 1;
    if (rows < 1)
        rows = 1;
    if (rows > SCREEN_ROWS)
        rows = SCREEN_ROWS;
    return rows;
}

void tell_cursor()
{
    if (console_ready())
        the_console().cursor(cursor_shown, cursor_col, cursor_row);
}

void clear_rows(int rows, uint8_t attr)
{
    for (int i = 0; i < rows * SCREEN_COLS; i++) {
        video_cells[i * 2] = ' ';
        video_cells[i * 2 + 1] = attr;
    }
}

// Whoever blocks presents first; registered as soon as the window library
// is part of the program, so that waits outside it (the serial line, the
// delays) show the screen too.
const bool hook_installed = (set_present_hook(present_video), true);

}  // namespace

uint8_t* vid_mem = video_cells;
int16_t extended = 0;
const int16_t mono_data[4] = {15, 120, 33, 31};

void present_video()
{
    (void)hook_installed;
    if (!console_ready())
        return;
    console& c = the_console();
    c.present(vid_mem, rows_shown());
    c.cursor(cursor_shown, cursor_col, cursor_row);
}

// Video.

void goto_xy(int x, int y)
{
    cursor_col = x;
    cursor_row = y;
    tell_cursor();
}

void cls()
{
    clear_rows(25, 7);
    goto_xy(0, 0);
}

void text_cursor_off()
{
    cursor_shown = false;
    tell_cursor();
}

void text_cursor_on()
{
    cursor_shown = true;
    tell_cursor();
}

// A terminal has one cursor shape; the block cursor is the same visible
// cursor.
void big_text_cursor()
{
    text_cursor_on();
}

// Mode 3 clears the screen; the number of rows shown follows maxdispy,
// which start-up and the 25/50-line toggle set.
int set_video_mode()
{
    clear_rows(SCREEN_ROWS, 7);
    return 3;
}

// 3 (colour text) on a console that shows colours, 7 (monochrome text) on
// one that does not; 0 (not a text mode) when no console could be opened.
int video_mode()
{
    if (!console_ready())
        return 0;
    return the_console().colour() ? 3 : 7;
}

// Video memory always has 50 rows; the console shows as many as maxdispy
// asks for.
int set_50lines()
{
    return 0;
}

// Keyboard.

void read_key(int* scan1, int* scan2)
{
    present_video();
    key_stroke k = the_console().wait_key();
    key_mods = k.mods;
    *scan1 = k.ch;
    *scan2 = k.scan;
}

namespace {

uint8_t mods_now()
{
    uint8_t held = console_ready() ? the_console().held_modifiers() : 0;
    return key_mods | held;
}

}  // namespace

key_press next_key()
{
    int ch, scan;
    read_key(&ch, &scan);
    const key_press k = ch == 0 ? key_press::scan_key(scan, mods_now()) : key_press::character(ch, mods_now());
    extended = k.extended() ? 1 : 0;
    return k;
}

int get_keyboard()
{
    return next_key().keyboard_code();
}

void discard_typed_keys()
{
    the_console().discard_keys();
}

int8_t waitforkb()
{
    // ALT-letters and ALT-digits by scan code: 16..25, 30..38, 44..50 and
    // 120..129.
    static const char row_q[] = "QWERTYUIOP";
    static const char row_a[] = "ASDFGHJKL";
    static const char row_z[] = "ZXCVBNM";
    static const char digits[] = "1234567890";
    int ch, scan;
    read_key(&ch, &scan);
    if (ch == 1 || ch == 2)
        return -1;
    if (ch != 0)
        return int8_t(ch);
    if (scan >= 16 && scan <= 25)
        return row_q[scan - 16];
    if (scan >= 30 && scan <= 38)
        return row_a[scan - 30];
    if (scan >= 44 && scan <= 50)
        return row_z[scan - 44];
    if (scan >= 120 && scan <= 129)
        return digits[scan - 120];
    return -1;
}

int isshiftdown()
{
    return (mods_now() & MOD_SHIFT) ? 1 : 0;
}

int isctrldown()
{
    return (mods_now() & MOD_CTRL) ? 1 : 0;
}

int isaltdown()
{
    return (mods_now() & MOD_ALT) ? 1 : 0;
}

// Sounds: the terminal has one tone, its bell; each sound keeps its length
// so that what follows it starts as late as on the PC.

namespace {

void tone(int ms)
{
    if (console_ready())
        the_console().bell();
    delay_ms(ms);
}

}  // namespace

void beep()
{
    tone(250);
}

void shortbeep()
{
    tone(10);
}

void downsqueek()
{
    tone(50);
}

// 62 steps of 1 ms, 500 Hz to 4,465 Hz.
void upsqueek()
{
    int steps = 0;
    for (int hz = 500; hz <= 4500; hz += 65)
        steps++;
    tone(steps);
}
