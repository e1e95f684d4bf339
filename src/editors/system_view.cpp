// The system settings view: label lines in colour 1, values in colour 0.
#include "editors/section_views.h"

#include <cstdio>

#include "image/codecs.h"
#include "image/radio_image.h"
#include "winlib/wtext.h"

namespace {

// Returned by reference, so each draw reads the image's present bytes; const keeps the view from
// changing them.
const system_rec& sys()
{
    return x10.systembits;
}

void value(int x, int y, const char* text)
{
    setwcolor(0);
    w_puts_xy(x, y, text);
}

// Two digits at least: 7 shows as "07", but a byte of 255 takes three cells, which is why the
// editor blanks three before a redraw.
void number(int x, int y, unsigned n)
{
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02u", n);
    value(x, y, buf);
}

void timer(int x, int y, const uint8_t* t)
{
    char buf[12];
    value(x, y, timer_text(t, buf, sizeof buf));
}

}  // namespace

void display_system_ontimer(int x, int y)
{
    timer(x, y, sys().ontimer);
}

void display_system_offtimer(int x, int y)
{
    timer(x, y, sys().offtimer);
}

void display_system_priomode(int x, int y)
{
    // prio also carries the scan mode in 0x06 and two flags, so the mask and shift must match this
    // field alone.
    value(x, y, bst_text(get_bst(sys().prio, 0x30, 4)));
}

void display_system_scanmode(int x, int y)
{
    value(x, y, bst_text(get_bst(sys().prio, 0x06, 1)));
}

void display_system_clock(int x, int y)
{
    value(x, y, on_off_text(sys().clock & SYS_CLOCK_SHOWN));
}

void display_system_beep(int x, int y)
{
    // The stored bit means beep off, hence the negation: a clear bit reads as on.
    value(x, y, on_off_text(!(sys().clock & SYS_BEEP_OFF)));
}

void display_system_battery(int x, int y)
{
    value(x, y, on_off_text(sys().clock & SYS_BATTERY_SAVER));
}

void display_system_memsel(int x, int y)
{
    value(x, y, mode_text(sys().memsel));
}

void display_system_scanskip(int x, int y)
{
    value(x, y, on_off_text(sys().prio & SYS_SCAN_SKIP));
}

void display_system_slevel(int x, int y)
{
    // Bits above the mask are ignored, so 0x0F shows as 07.
    number(x, y, sys().slevel & 0x07);
}

void display_system_lcd(int x, int y)
{
    number(x, y, sys().lcd);
}

void display_system_userlevel(int x, int y)
{
    // Both words fill eight cells, so either one fully covers the other.
    value(x, y, (sys().prio & SYS_EXPERT) ? "Expert  " : "Beginner");
}

void display_system_scope(int x, int y)
{
    // The scope is one set bit below the size bits: 0x42 leaves 0x02 here.
    value(x, y, scope_text(bitposition(sys().channelscope & 0x07)));
}

void display_system_scopemag(int x, int y)
{
    // The size sits in bits 4 to 6; bit 7 is dropped, so 0x30 and 0xB0 both give 3.
    value(x, y, scopesize_text((sys().channelscope >> 4) & 0x07));
}

void display_system_language(int x, int y)
{
    value(x, y, (sys().clock & SYS_ENGLISH) ? "English " : "Japanese");
}

void display_system()
{
    static const char* const labels[4] = {
        " ON Timer                Clock     Scan Skip       User Level",
        "OFF Timer                 Beep       S-Meter       Chan Scope",
        "Prio Mode            Batt Save      LCD Cont        Scope Mag",
        "Scan Mode        Mode Sel Scan     Opt.Level         Language",
    };
    // Labels go first because their spaces run across the value columns and would wipe values
    // already drawn.
    setwcolor(1);
    for (int row = 0; row < 4; row++)
        w_puts_xy(0, row, labels[row]);

    // These positions must agree with column_x and the item table in the editor, which redraws
    // single values there.
    display_system_ontimer(10, 0);
    display_system_offtimer(10, 1);
    display_system_priomode(10, 2);
    display_system_scanmode(10, 3);
    display_system_clock(31, 0);
    display_system_beep(31, 1);
    display_system_battery(31, 2);
    display_system_memsel(31, 3);
    display_system_scanskip(45, 0);
    display_system_slevel(45, 1);
    display_system_lcd(45, 2);
    number(45, 3, sys().optionlevel);
    display_system_userlevel(62, 0);
    display_system_scope(62, 1);
    display_system_scopemag(62, 2);
    display_system_language(62, 3);
}
