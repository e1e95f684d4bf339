#include "ui/help.h"

#include "ui/info.h"
#include "winlib/windows.h"
#include "winlib/wtext.h"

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
const char lowfreqhelp[] = "Enter a frequency between .1 and 2000MHz for the LOW Scan Edge.";
const char highfreqhelp[] = "Enter a frequency between .1 and 2000MHz for the HIGH Scan Edge.";
const char pmsskiphelp[] = "Press ENTER to edit the PMS Scan Pass List for this bank.";
const char passbankhelp[] = "PGUP/PGDN";
const char priobankhelp[] = "Enter the priority bank as two hexadecimal digits.";
const char priochanhelp[] = "Enter the priority channel as two hexadecimal digits.";
const char pmrhelp[] = "Enter a CHANNEL-BANK combination. A0-00 to C9-39.";
const char systemontimerhelp[] = "Enter a time from 0000 to 2359 for turn on timer. 2400 to disable.";
const char systemofftimerhelp[] = "Enter a time from 0000 to 2359 for turn off timer. 2400 to disable.";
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

struct help_line {
    int row;
    const char* text;
};

template <int N>
void write_lines(const help_line (&lines)[N])
{
    for (const help_line& l : lines)
        w_puts_xy(2, l.row, l.text);
}

// A key help row: the key name in white on blue, its description in the
// window's normal colour.
struct key_line {
    int row;
    const char* key;
    int column;               // of the description
    const char* text;
};

template <int N>
void key_page(const key_line (&lines)[N])
{
    w_cls();
    for (const key_line& l : lines) {
        tcolor = 31;
        w_puts_xy(2, l.row, l.key);
        if (l.text) {
            setwcolor(0);
            w_puts_xy(l.column, l.row, l.text);
        }
    }
    setwcolor(0);
    io_prompt("");
}

const key_line page1[] = {
    {1, "F2", 8, "Program Options."},
    {2, "F3", 8, "Edit System Data."},
    {3, "F4", 8, "Edit Priority Data."},
    {4, "F5", 8, "Edit PMS data."},
    {5, "F6", 8, "Edit Bandplan."},
    {6, "F7", 8, "Read data from disk."},
    {7, "F8", 8, "Save data to disk."},
    {8, "F9", 8, "Read data from radio."},
    {9, "F10", 8, "Write data to radio."},
    {11, "ALT-R T", 10, "Test the radio connection; nothing is written."},
};

const key_line page2[] = {
    {1, "ALT-I", 9, "Program Information."},
    {2, "ALT-P", 9, "Toggle channel in and out of PMR list."},
    {3, "ALT-T", 9, "Set Top limit for sort and export."},
    {4, "ALT-B", 9, "Set Bottom limit for sort and export."},
    {5, "ALT-S", 9, "Perform sort based on Top and Bottom limits."},
    {6, "ALT-Z", 9, "Shift between 25 and 50 line mode. (VGA only)."},
    {7, "ALT-U", 9, "Undo the last edit or list operation."},
    {8, "SHIFT/CTRL/ALT-I", 20, "Import ASCII datafile."},
    {9, "SHIFT/CTRL/ALT-E", 20, "Export ASCII datafile based on limits."},
    {10, "SHIFT/CTRL/ALT-F", 20, "Factory reset radio."},
    {11, "Type SHIFT/CTRL/ALT-letter as CTRL+ALT+letter.", 0, nullptr},
    {13, "ALT-F/E/R", 20, "The FILE, EDIT and RADIO menus."},
    {14, "CTRL-C", 20, "Quit at once, whatever is running."},
    {15, "CTRL-L", 20, "Draw the whole screen again."},
};

const key_line page3[] = {
    {1, "PageUp", 10, "Jump to previous channel bank."},
    {2, "PageDn", 10, "Jump to next channel bank."},
    {3, "Home", 10, "Jump to first channel in current bank."},
    {4, "End", 10, "Jump to last channel in current bank."},
    {5, "Insert", 10, "Insert a blank channel at cursor."},
    {6, "Delete", 10, "Delete channel at cursor."},
    {7, "CTRL-PageUp/PageDn", 21, "Jump to channel A0:00 or C9:39."},
    {8, "Arrow keys, ENTER, TAB, SHIFT/TAB to move around.", 0, nullptr},
    {9, "ALT-K", 10, "Help, as F1 gives it; also in the editors."},
    {10, "CTRL-Home/CTRL-End", 21, "The same as CTRL-PageUp/PageDn."},
    {11, "In the editors of F3 to F6 and of the EDIT menu:", 0, nullptr},
    {12, "SPACE", 10, "Cycle a value, toggle a switch or clear a slot."},
    {13, "ENTER", 10, "Edit the Scan Pass List of a PMS range."},
    {14, "PageUp/PageDn", 16, "Page the bandplan or a Scan Pass List."},
    {15, "B1-05", 10, "Enter a PMR entry as BANK-CHANNEL."},
};

const key_line page4[] = {
    {1, "CTRL-F", 10, "Find a frequency, a range (144-146) or a label."},
    {2, "CTRL-G", 10, "Find the next match of the last search."},
    {3, "ALT-A", 10, "Set the cursor's MODE, STEP, SKIP, AS, AM or ATT"},
    {4, "", 10, "in every channel in use between the limits."},
    {5, "ALT-X", 10, "Clear every channel between the limits."},
    {6, "ALT-C", 10, "Copy the channels between the limits."},
    {7, "ALT-V", 10, "Paste the copied channels at the cursor."},
    {9, "EDIT, SWAP BANKS", 19, "Swap the cursor's bank with another."},
    {10, "EDIT, DUPLICATES", 19, "Channels that share a frequency."},
    {12, "A block moves by copy, paste and clear.", 0, nullptr},
};

const help_line freq_lines[] = {
    {1, "Enter a frequency between .1 and 2000 MHz."},
    {2, "If valid, the frequency will be entered as soon as"},
    {3, "a movement key is hit. (ENTER, TAB, Arrow, etc.)"},
};

}  // namespace

void main_options()
{
    key_page(page1);
    key_page(page2);
    key_page(page3);
    key_page(page4);
    close_window();
}

void help_chan_freq()
{
    static const help_line more[] = {
        {5, "Registered frequencies are shown in WHITE."},
        {6, "Invalid or cleared frequencies are shown in MAGENTA."},
        {7, "If an invalid frequency is entered, the field will"},
        {8, "blank.  To reset this state, you must exit the field"},
        {9, "and reselect it."},
    };
    write_lines(freq_lines);
    write_lines(more);
}

void help_freq()
{
    write_lines(freq_lines);
}

void help_mode()
{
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

void help_step()
{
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
    static const help_line lines[] = {
        {1, "Entries displaying **-** are empty."},
        {2, "Fields are displayed as BANK-CHANNEL."},
        {4, "A note on empty entries:"},
        {5, "The list will remove blanks after the edit screen,"},
        {6, "is closed."},
    };
    write_lines(lines);
}

void help_pass()
{
    static const help_line more[] = {
        {5, "SPACE clears the slot. PGUP/PGDN show the previous"},
        {6, "or next 15 slots (25 in 50 line mode)."},
        {8, "When the list is closed, it is sorted and its blanks"},
        {9, "are removed."},
    };
    write_lines(freq_lines);
    write_lines(more);
}
