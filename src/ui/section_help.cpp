// The field help pages of the priority, PMS, bandplan and system editors.
#include "ui/help.h"
#include "ui/help_lines.h"

namespace {

// A page for a value that SPACE runs through.
const help_line space_cycles[] = {{6, "SPACE runs through the values; the receiver takes the"},
                                  {7, "new one with the next write."}};
// Uses rows 6 and 7, as space_cycles does, so a page's own lines must end above row 6.
const help_line space_toggles[] = {{6, "SPACE switches it; the receiver takes the new setting"},
                                   {7, "with the next write."}};

// N is deduced from the table, so lines must be passed as an array; a pointer would not match.
// Both writes share one page, the field's text above and the key's text below.
template <int N>
void cycle_page(const help_line (&lines)[N])
{
    write_lines(lines);
    write_lines(space_cycles);
}

// For a field with two values, where SPACE gives the other one; fields with more values use
// cycle_page.
template <int N>
void toggle_page(const help_line (&lines)[N])
{
    write_lines(lines);
    write_lines(space_toggles);
}

// Shared by the on and off timer pages, which keep their own text to rows 1 and 2. The times of a
// day end at 2359, so 2400 is free to stand for Off.
const help_line timer_rules[] = {
    {3, "Type four digits, HHMM: hours 00 to 23, minutes 00"},
    {4, "to 59. 2400 turns the timer off (shown as Off)."},
    {6, "Any other time is refused: the help line says why and"},
    {7, "the timer keeps its old setting."},
};

}  // namespace

// The channel is typed, not stepped with SPACE, so the page has no shared tail. In B3:17, B3 is
// the bank and 17 the channel within it.
void help_priochan()
{
    static const help_line lines[] = {
        {1, "The memory channel the receiver watches as its"},
        {2, "priority channel while it listens elsewhere."},
        {4, "Type it as the channel screen names it, bank first:"},
        {5, "B3:17 (or B3-17), from A0:00 to C9:39. Any other"},
        {6, "entry is refused and the old channel is kept."},
        {8, "Leaving the editor warns when the channel is empty."},
    };
    write_lines(lines);
}

// ENTER opens a list here instead of changing a value, so neither SPACE text would fit.
void help_scanpass()
{
    static const help_line lines[] = {
        {1, "Each PMS range has a scan pass list: up to 50"},
        {2, "frequencies that the PMS scan passes over."},
        {4, "ENTER opens this range's list; the count shows the"},
        {5, "slots in use."},
        {7, "Leaving the editor warns of pass slots outside the"},
        {8, "range's edges and of a low edge above the high edge."},
    };
    write_lines(lines);
}

// By the rule on this page, edges of 30, 108 and 174 MHz give a 200 MHz channel the 174 entry. In
// the order 30, 174, 108 it would take the 108 entry, the last one not above it, which is why the
// order matters. SPACE has its own meaning here, so the shared tails are left out.
void help_band_edge()
{
    static const help_line lines[] = {
        {1, "The lower edge of a band, .1 to 2000 MHz. A channel"},
        {2, "with Auto mode or step takes them from the band that"},
        {3, "holds its frequency: the last entry whose edge is not"},
        {4, "above it. The edges should rise from entry to entry;"},
        {5, "leaving the editor warns when they do not."},
        {7, "SPACE makes the entry unused (its edge all FF bytes,"},
        {8, "shown as unused): it then matches no frequency."},
    };
    write_lines(lines);
}

// Two tables make up the page: the purpose in rows 1 and 2, the typing rules from row 3.
void help_system_ontimer()
{
    static const help_line lines[] = {{1, "The time of day at which the receiver switches"}, {2, "itself on."}};
    write_lines(lines);
    write_lines(timer_rules);
}

// Differs from the on timer page in row 2 alone; a change to the typing rules belongs in
// timer_rules, where both pages get it.
void help_system_offtimer()
{
    static const help_line lines[] = {{1, "The time of day at which the receiver switches"}, {2, "itself off."}};
    write_lines(lines);
    write_lines(timer_rules);
}

void help_system_clock()
{
    static const help_line lines[] = {{1, "Whether the receiver's display shows the clock:"}, {2, "On or Off."}};
    toggle_page(lines);
}

void help_system_beep()
{
    static const help_line lines[] = {{1, "Whether the receiver beeps at every key press:"}, {2, "On or Off."}};
    toggle_page(lines);
}

void help_system_battery()
{
    static const help_line lines[] = {{1, "Battery Save: with On, the receiver sleeps between"},
                                      {2, "checks of a quiet channel to spare its batteries."}};
    toggle_page(lines);
}

// A mode can be picked by letter as well as with SPACE, so that hint takes row 3; rows 4 and 5
// stay blank before the shared tail.
void help_system_memsel()
{
    static const help_line lines[] = {
        {1, "Mode Sel Scan: a memory scan stops only on channels"},
        {2, "of this mode; All scans the channels of every mode."},
        {3, "The first letter of a mode picks it."},
    };
    cycle_page(lines);
}

void help_system_scanskip()
{
    static const help_line lines[] = {{1, "Scan Skip: with On, a scan passes over the channels"},
                                      {2, "marked Skip in the channel table."}};
    toggle_page(lines);
}

void help_system_smeter()
{
    static const help_line lines[] = {{1, "S-Meter: the signal level a scan needs to stop on a"},
                                      {2, "channel, 00 (any signal) to 07."}};
    cycle_page(lines);
}

void help_system_lcd()
{
    static const help_line lines[] = {{1, "LCD Cont: the contrast of the receiver's display,"}, {2, "00 to 15."}};
    cycle_page(lines);
}

// The value cannot be edited, so the page has neither typing rules nor a SPACE text.
void help_system_optionlevel()
{
    static const help_line lines[] = {
        {1, "Opt.Level: a value the receiver keeps for itself."},
        {2, "It is shown as read and cannot be edited here."},
    };
    write_lines(lines);
}

// There are two levels, hence the toggle text although the values are not On and Off.
void help_system_userlevel()
{
    static const help_line lines[] = {{1, "User Level: Beginner, or Expert for the receiver's"},
                                      {2, "full set of menus."}};
    toggle_page(lines);
}

void help_system_chanscope()
{
    static const help_line lines[] = {{1, "Chan Scope: how the channel scope sweeps: Single,"},
                                      {2, "Interval or Continuous."}};
    cycle_page(lines);
}

void help_system_scopemag()
{
    static const help_line lines[] = {{1, "Scope Mag: how wide a band the channel scope shows"},
                                      {2, "around the frequency, in five steps."}};
    cycle_page(lines);
}

void help_system_language()
{
    static const help_line lines[] = {{1, "The language of the receiver's menus: Japanese or"}, {2, "English."}};
    toggle_page(lines);
}

// The scan mode page uses the same three value names. Here they say how long the receiver stays on
// the priority channel, there when a scan goes on.
void help_system_priomode()
{
    static const help_line lines[] = {
        {1, "Prio Mode: what the receiver does when it finds the"},
        {2, "priority channel busy: Busy stays while the signal"},
        {3, "lasts, Stop stays, Timer stays for a few seconds."},
    };
    cycle_page(lines);
}

void help_system_scanmode()
{
    static const help_line lines[] = {
        {1, "Scan Mode: how a scan goes on after it stops on a"},
        {2, "signal: Busy when the signal ends, Stop not at all,"},
        {3, "Timer after a few seconds."},
    };
    cycle_page(lines);
}
