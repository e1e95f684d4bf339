/*
 * Holds the fixed wording shown while a field is edited: one-line texts as plain arrays, declared
 * for other code to read by name, and help pages drawn by calling a function. Each page function
 * hands one or two tables of rows and texts to write_lines(), which puts each line at its own row,
 * so pages can share a table as long as the rows do not meet. Nothing is computed or kept between
 * calls, and no key is read here. Rows that a table skips are not cleared, so a page counts on a
 * window that is empty when it is called.
 */
#include "ui/help.h"

#include "ui/help_lines.h"
#include "ui/info.h"
#include "winlib/windows.h"
#include "winlib/wtext.h"

// A const array at namespace scope is private to its source file in C++ unless an extern
// declaration comes first. The declarations in ui/help.h give these texts external linkage, so a
// new text needs its line there too, or users of the name fail to link.
const char chanfreqhelp[] = "Enter a frequency between .1 and 2000MHz or SPACE to clear.";
const char freqhelp[] = "Enter a frequency between .1 and 2000MHz.";
const char modehelp[] = "Space to cycle modes or first letter to set mode.";
const char stephelp[] = "Space to cycle steps or first digit to set step.";
const char atthelp[] = "Space to toggle Attenuation On/Off.";
const char labelhelp[] = "Backspace to edit channel label.";
const char skiphelp[] = "Space to toggle Skip On/Off.";
const char automodehelp[] = "Space to toggle AutoMode feature.";
const char autostephelp[] = "Space to toggle AutoStep feature.";
const char bannerhelp[] = "Backspace to change characters.";
const char mrlinkhelp[] = "Space to toggle MR banks.";
const char pmslinkhelp[] = "Space to toggle PMS banks.";
const char loadhelp[] = "Press ENTER for a list of files.";
const char importnamehelp[] = "A file name, or ENTER for IMPORT.CSV.";
const char schedulehourhelp[] = "HHMM in UTC, today; ENTER: every row.";
const char importplacehelp[] = "A: after the last channel in use, C: from the cursor, R: the sort limits.";
const char printlisthelp[] = "Writes RIR10.html beside the data file, to print or open on a phone.";
const char lowfreqhelp[] = "Enter a frequency between .1 and 2000MHz for the LOW Scan Edge.";
const char highfreqhelp[] = "Enter a frequency between .1 and 2000MHz for the HIGH Scan Edge.";
const char pmsskiphelp[] = "Press ENTER to edit the PMS Scan Pass List for this bank.";
const char passbankhelp[] = "PGUP/PGDN";
// The limits A0:00 and C9:39 are plain text here and appear again in pmrhelp and on the help_pmr()
// page; a change of range has to reach all three.
const char priochanhelp[] = "Enter the priority channel as bank and channel: B3:17. A0:00 to C9:39.";
const char pmrhelp[] = "Enter a BANK-CHANNEL combination: B3-17. A0-00 to C9-39. SPACE empties.";
const char bandedgehelp[] = "Enter the band's lower edge, .1 to 2000MHz, or SPACE for an unused entry.";
// 2400 lies just past the last time of day, 2359, so the value that disables the timer cannot be
// mistaken for a time.
const char systemontimerhelp[] = "Enter a time from 0000 to 2359 for turn on timer. 2400 to disable.";
const char systemofftimerhelp[] = "Enter a time from 0000 to 2359 for turn off timer. 2400 to disable.";
// The texts for priority mode and scan mode are equal but separate arrays, so one can be reworded
// without touching the other.
const char systempriomodehelp[] = "Space to cycle through Busy, Stop, Timer.";
const char systemscanmodehelp[] = "Space to cycle through Busy, Stop, Timer.";
const char systemscanskiphelp[] = "Space to toggle Scan Skip On/Off.";
const char systemclockhelp[] = "Space to toggle Clock display On/Off.";
const char systembeephelp[] = "Space to toggle key Beep On/Off.";
const char systembatteryhelp[] = "Space to toggle Battery Saver On/Off.";
const char systemmselhelp[] = "Space to cycle through Modes.";
const char systemmrlinkhelp[] = "Space to cycle through MR Link channels.";
const char systempmslinkhelp[] = "Space to cycle through PMS Link channels.";
const char systemlcdhelp[] = "Space to cycle through LCD Contrast levels.";
const char systemsmeterhelp[] = "Space to cycle through S-Meter scan levels.";
const char systemuserlevelhelp[] = "Space to toggle User Level.";
const char systemchanscopehelp[] = "Space to cycle through options.";
const char systemscopemaghelp[] = "Space to cycle through magnification options.";
const char systemoptionlevelhelp[] = "This is a reserved field.";
const char systemlanguagehelp[] = "Space to toggle between Japanese/English.";
const char unusedhelp[] = "Unused field.";

namespace {

// Shared by help_chan_freq(), help_freq() and help_pass(). It takes rows 1 to 3, and the pages
// that add a second table start that one at row 5; a fourth line here would close the blank row
// between them, a fifth would be overwritten.
const help_line freq_lines[] = {
    {1, "Enter a frequency between .1 and 2000 MHz."},
    {2, "If valid, the frequency will be entered as soon as"},
    {3, "a movement key is hit. (ENTER, TAB, Arrow, etc.)"},
};

}  // namespace

void help_chan_freq()
{
    static const help_line more[] = {
        {5, "Registered frequencies are shown in WHITE."},
        {6, "Invalid or cleared frequencies are shown in MAGENTA."},
        {7, "If an invalid frequency is entered, the field will"},
        {8, "blank.  To reset this state, you must exit the field"},
        {9, "and reselect it."},
    };
    // The two tables use separate rows, 1 to 3 and 5 to 9, so the order of these calls does not
    // change the finished page.
    write_lines(freq_lines);
    write_lines(more);
}

void help_freq()
{
    write_lines(freq_lines);
}

void help_mode()
{
    // By the rule this page gives, only A is shared, by AM and Auto; N, W, U, L and C each name
    // one mode. The list of modes is literal text and has to be kept in step with the editor by
    // hand.
    static const help_line lines[] = {
        {1, "Modes are cycled with the Spacebar or entered with the"},
        {2, "first character of the mode.  If more than one mode"},
        {3, "starts with the same letter, only those modes starting"},
        {4, "with that letter will be cycled."},
        {6, "Available modes are: AM, NFM, WFM, USB, LSB, CW"},
        {7, "and Auto.  Auto mode is pulled from the mode"},
        {8, "specified in the bandplan."},
    };
    write_lines(lines);
}

// The tallest page here, down to row 10, and its longest line, row 7, has 57 characters and so
// fills columns 2 to 58. write_lines() does not measure or cut, so the window must have room for
// both.
void help_step()
{
    // As the page explains it, 9 picks 9KHz alone, while 1 cycles through seven steps: 1, 10,
    // 12.5, 15, 100, 125 and 150KHz.
    static const help_line lines[] = {
        {1, "Steps are cycled with the Spacebar or entered with the"},
        {2, "first digit of the step.  If more than one step starts"},
        {3, "with the same digit, only those steps starting with that"},
        {4, "digit will be cycled."},
        {6, "Available steps are: None, .05KHz, .10KHz, 1KHz, 2KHz,"},
        {7, "5KHz, 6.25KHz, 9KHz, 10KHz, 12.5KHz, 15KHz, 20KHz, 25KHz,"},
        {8, "30KHz, 50KHz, 100KHz, 125KHz, 150KHz, 200KHz, 250KHz,"},
        {9, "500KHz, Auto.  Auto step is pulled from the step"},
        {10, "specified in the bandplan."},
    };
    write_lines(lines);
}

void help_autostep()
{
    static const help_line lines[] = {
        {1, "The AutoStep feature is toggled with the Spacebar."},
        {2, "When active, the step will be loaded and read from"},
        {3, "the bandplan."},
    };
    write_lines(lines);
}

void help_skip()
{
    static const help_line lines[] = {
        {1, "Skip is toggled with the Spacebar.  If a channel is"},
        {2, "flagged to skip, it will be ignored during scan"},
        {3, "operations."},
    };
    write_lines(lines);
}

void help_automode()
{
    static const help_line lines[] = {
        {1, "AutoMode is toggled with the Spacebar.  If a channel"},
        {2, "is flagged with automode, the mode will be loaded and"},
        {3, "read from the bandplan."},
    };
    write_lines(lines);
}

void help_att()
{
    static const help_line lines[] = {
        {1, "Channel Attenuation is toggled with the Spacebar."},
        {2, "The attenuator lessens interference from strong"},
        {3, "signals on other channels.  This allows the desired"},
        {4, "frequency to be heard clearly."},
    };
    write_lines(lines);
}

void help_label()
{
    static const help_line lines[] = {
        {1, "Labels are automatically padded out to 8 characters."},
        {2, "To edit a label, you MUST BACKSPACE over the current"},
        {3, "label and type in a new one."},
    };
    write_lines(lines);
}

void help_banner()
{
    // Row 4 has no entry and stays blank: write_lines() goes by the row numbers, not by a line's
    // position in the table. An inserted line therefore needs the rows after it renumbered by
    // hand.
    static const help_line lines[] = {
        {1, "Use arrow keys or ENTER to move around."},
        {2, "Backspace over the existing banner to change"},
        {3, "the current data."},
        {5, "The opening greeting for your DJ-X10 is displayed"},
        {6, "on powerup."},
    };
    write_lines(lines);
}

void help_mrlink()
{
    static const help_line lines[] = {
        {1, "Use the SPACEBAR or NUMBER KEYS to toggle the channel"},
        {2, "bank entries."},
        {3, "Keys A-C will jump to the respective bank."},
        {5, "Selected entries will be scanned during a MR Scan."},
    };
    write_lines(lines);
}

void help_pmslink()
{
    static const help_line lines[] = {
        {1, "Use the SPACEBAR or NUMBER KEYS to toggle the PMS"},
        {2, "bank entries."},
        {4, "Selected entries will be scanned during a PMS Scan."},
    };
    write_lines(lines);
}

namespace {

// The same wording as rows 2 and 3 of freq_lines, one row lower because the introduction of an
// edge page takes two rows. A change to the wording belongs in both tables.
const help_line edge_lines[] = {
    {3, "If valid, the frequency will be entered as soon as"},
    {4, "a movement key is hit. (ENTER, TAB, Arrow, etc.)"},
};

}  // namespace

void help_lowfreq()
{
    static const help_line lines[] = {
        {1, "Enter a frequency between .1 and 2000 MHz to be used"},
        {2, "as the LOWER EDGE freqency of the PMS Scan."},
    };
    // The introduction must stay within rows 1 and 2, since edge_lines is written afterwards from
    // row 3 and would cover a third line.
    write_lines(lines);
    write_lines(edge_lines);
}

void help_highfreq()
{
    static const help_line lines[] = {
        {1, "Enter a frequency between .1 and 2000 MHz to be used."},
        {2, "as the UPPER EDGE freqency of the PMS Scan."},
    };
    write_lines(lines);
    write_lines(edge_lines);
}

void help_pmr()
{
    // The page accepts both B3-17 and B3:17, while the one-line pmrhelp shows only the form with
    // the dash.
    static const help_line lines[] = {
        {1, "The channels the receiver's PMR scan watches, in order."},
        {2, "Type each as BANK-CHANNEL, bank first: B3-17 (or"},
        {3, "B3:17, as the channel screen names it), A0-00 to C9-39."},
        {4, "Entries displaying **-** are empty; SPACE empties one."},
        {5, "An entry that names no channel empties its position,"},
        {6, "and the help line says so."},
        {8, "The list will remove blanks after the edit screen"},
        {9, "is closed."},
    };
    write_lines(lines);
}

void help_pass()
{
    // Starts at row 5 to leave row 4 blank below freq_lines. The 15 and 25 slots are fixed text,
    // not taken from the screen mode, so they must follow the page size of the list by hand.
    static const help_line more[] = {
        {5, "SPACE clears the slot. PGUP/PGDN show the previous"},
        {6, "or next 15 slots (25 in 50 line mode)."},
        {8, "When the list is closed, it is sorted and its blanks"},
        {9, "are removed."},
    };
    write_lines(freq_lines);
    write_lines(more);
}
