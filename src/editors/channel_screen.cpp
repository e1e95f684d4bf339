/*
 * Draws the channel table and the panels below it from x10 and a few globals. Rows are counted
 * back from maxdispy, so set_channel_screen_lines must have fixed the geometry before anything is
 * drawn. The drawing colour is shared state in tcolor: most panel functions select colour 0 when
 * done, but the row and cell functions leave another one selected, so a caller picks its colour
 * before drawing on.
 */
#include "editors/channel_screen.h"

#include "winlib/screen_setup.h"

#include <cstdio>
#include <cstring>

#include "base/settings.h"
#include "listops/pmr_list.h"
#include "base/ascii.h"
#include "image/codecs.h"
#include "image/radio_image.h"
#include "serial/cable_finder.h"
#include "winlib/windows.h"
#include "winlib/wtext.h"

int16_t ch_winsize = 15;
int16_t sort_top = 0, sort_bottom = 39;

void set_channel_screen_lines(int fifty)
{
    set_screen_geometry(fifty);
    // Read after the geometry call, which settles maxdispy. With maxdispy 24 this gives 15: titles
    // on row 0, channels on rows 1 to 15, the double line on row 16 and the panels from row 18.
    ch_winsize = int16_t(maxdispy - 9);
}

int16_t ch_offset = 0;

// These columns must agree with the format in display_channel_data. The data starts at column 10
// with two blanks, so the frequency stands at 12; nine characters and two blanks later comes the
// mode at 23, then the step at 29, and so on to the label at 62.
const int16_t index_x[NUM_COLUMNS] = {12, 23, 29, 38, 45, 51, 57, 62};
const int16_t index_size[NUM_COLUMNS] = {9, 4, 8, 3, 3, 3, 3, 8};

namespace {

const char column_titles[] =
    "BK:CH CHAN  FREQUENCY  MODE  STEP     SKIP   AS    AM    ATT  LABEL";

// The data file panel holds the name right-aligned in 12 columns and may
// grow to column 38, just before "VFO A". A longer name (a path from the
// configuration file) shows its last part after "...", so that it never
// runs into the VFO panel or wraps onto the next rows.
constexpr int DATAFILE_X = 24;
constexpr int DATAFILE_ROOM = 15;

// A count of the status panel: four digits in the value colour.
void show_count(int x, int y, int n)
{
    char num[8];
    std::snprintf(num, sizeof num, "%04d", n);
    setwcolor(1);
    w_puts_xy(x, y, num);
    setwcolor(0);
}

}  // namespace

void show_menu_bar()
{
    char port[16];
    // portnum counts from 0, so 0 is shown as COM1.
    std::snprintf(port, sizeof port, "Using COM%d", portnum + 1);
    status_top_attrib();
    status_top(1, "FILE   EDIT   RADIO", MENU_TEXT_COLOR);
    status_top(60, port, MENU_TEXT_COLOR);
    status_top(72, "F1=HELP", MENU_TEXT_COLOR);
}

void setup_screen()
{
    setwcolor(0);
    w_xy(0, maxdispy - 8);
    for (int x = 0; x <= 77; x++)
        w_putchar(205);
    // The brackets at columns 1 and 14 enclose columns 2 to 13, the 12 characters of a banner line
    // that show_banner fills in.
    for (int r = maxdispy - 6; r <= maxdispy - 4; r++) {
        w_puts_xy(1, r, "[");
        w_puts_xy(14, r, "]");
    }
    show_menu_bar();
    show_chan_used();
    show_vfos();
    show_datafile();
    show_pmsskip();
    show_sort_limits();
    show_interface_status();
    tcolor = tableheadercolor1;
    w_puts_xy(0, 0, column_titles);
    setwcolor(0);
}

void show_chan_used()
{
    // Counted afresh over all channels on each call, so there is no running total to keep in step
    // with edits.
    int used = 0;
    for (const channel_rec& c : x10.channel)
        if (c.flags & FLAG_INUSE)
            used++;
    show_count(1, maxdispy - 2, used);
    w_puts_xy(6, maxdispy - 2, "Channels Used");
}

void show_datafile()
{
    char shown[DATAFILE_ROOM + 1];
    size_t len = std::strlen(infspc);
    // Up to 15 characters are shown whole, and "%12s" pads only those under 12. A name of 20
    // characters is cut to "..." and its last 12, starting at infspc + 8, which again makes 15 and
    // fills shown with its closing zero.
    if (len <= DATAFILE_ROOM)
        std::snprintf(shown, sizeof shown, "%12s", infspc);
    else
        std::snprintf(shown, sizeof shown, "...%s", infspc + len - (DATAFILE_ROOM - 3));
    for (char* p = shown; *p; p++)
        *p = ascii_upper(*p);
    // Clear what a longer name showed before.
    setwcolor(0);
    w_puts_xy(DATAFILE_X, maxdispy - 6, "               ");
    setwcolor(1);
    w_puts_xy(DATAFILE_X, maxdispy - 6, shown);
    setwcolor(0);
}

void show_sort_limits()
{
    show_count(55, maxdispy - 2, sort_top);
    w_puts_xy(60, maxdispy - 2, "-");
    show_count(62, maxdispy - 2, sort_bottom);
    w_puts_xy(67, maxdispy - 2, "Sort limit");
}

void show_vfos()
{
    char line[48];
    for (int v = 0; v < 2; v++) {
        const vfo_rec& vfo = x10.vfo[v];
        std::snprintf(line, sizeof line, "VFO %c", 'A' + v);
        setwcolor(0);
        w_puts_xy(40, maxdispy - 6 + v, line);
        std::snprintf(line, sizeof line, "%s  %4s  %8s", freq_cell(vfo.freq).s,
                      mode_text(vfo.mode), step_text(vfo.step));
        setwcolor(1);
        w_puts_xy(47, maxdispy - 6 + v, line);
    }
    setwcolor(0);
}

void show_banner()
{
    // Each line is cut at its first zero byte and filled with blanks, so a
    // shorter banner leaves nothing of the one shown before.
    setwcolor(1);
    for (int line = 0; line < 3; line++) {
        char text[13] = {};
        strncpypad(text, x10.bannerdata + 12 * line, 12);
        w_puts_xy(2, maxdispy - 6 + line, text);
    }
    setwcolor(0);
}

void show_pmsskip()
{
    int slots = 0;
    for (const pms_rec& p : x10.pms)
        slots += p.lastpointer;
    show_count(23, maxdispy - 2, slots);
    w_puts_xy(28, maxdispy - 2, "PMS Scan Pass Slots Used");
}

namespace {

// Set while a note covers the interface status, so that clear_status_note can be called on every
// key and redraws only when there is something to remove.
bool note_shown = false;

}  // namespace

void show_status_note(const char* text)
{
    setwcolor(0);
    w_xy(22, maxdispy - 4);
    // Note and status both start at column 22, and clearing to the end of the line first keeps a
    // shorter text from leaving the tail of a longer one.
    w_cleol();
    setwcolor(1);
    w_puts(text);
    setwcolor(0);
    note_shown = true;
}

void clear_status_note()
{
    if (note_shown)
        show_interface_status();
}

void show_interface_status()
{
    // Reset here rather than in clear_status_note, because any redraw of the status wipes the
    // note.
    note_shown = false;
    setwcolor(0);
    w_xy(22, maxdispy - 4);
    w_cleol();
    w_puts("Interface Status: ");
    setwcolor(1);
    // The caption takes 18 characters from column 22, which puts its value at column 40. The cable
    // text below carries on from the cursor after "Idle".
    w_puts_xy(40, maxdispy - 4, "Idle");
    // A USB adapter found in place of the slot's missing device, or several
    // to choose from.
    if (!cable_status().empty()) {
        setwcolor(0);
        w_puts("  ");
        w_puts(cable_status().c_str());
    }
}

int channel_row_color(int chan)
{
    // Being listed comes before being in use, so a listed channel has the same colour either way.
    if (is_in_pmr(chan))
        return PMR_ROW_COLOR;
    // This path also selects colour 1 as a side effect, while the other two select nothing;
    // callers therefore store the result in tcolor themselves.
    if (x10.channel[chan].flags & FLAG_INUSE)
        return setwcolor(1);
    return UNUSED_ROW_COLOR;
}

void display_channel_header(int chan)
{
    char name[8];
    char text[16];
    channel_name(name, chan);
    // Name, blank and four digits must fill the ten columns before the data, which display_channel
    // starts at column 10.
    std::snprintf(text, sizeof text, "%s %04d", name, chan);
    setwcolor(0);
    w_puts(text);
}

void display_channel_data(int chan)
{
    const channel_rec& c = x10.channel[chan];
    char label[LABEL_SIZE + 1] = {};
    strncpypad(label, c.label, LABEL_SIZE);
    char freq[16];
    // An unused channel gets nine blanks, as wide as a frequency, so the columns after it stay in
    // place and old digits are overwritten. Its mode, step, flags and label are still shown.
    if (c.flags & FLAG_INUSE)
        std::snprintf(freq, sizeof freq, "%s", freq_cell(c.freq).s);
    else
        std::snprintf(freq, sizeof freq, "%9s", "");
    char text[96];
    std::snprintf(text, sizeof text, "  %s  %4s  %8s %3s    %3s   %3s   %3s  %-8s", freq,
                  mode_text(c.mode), step_text(c.step), flag_text(c.flags, FLAG_SKIP),
                  flag_text(c.flags, FLAG_AUTOSTEP), flag_text(c.flags, FLAG_AUTOMODE),
                  flag_text(c.flags, FLAG_ATT), label);
    tcolor = static_cast<int16_t>(channel_row_color(chan));
    w_puts(text);
}

void display_channel(int chan, int index)
{
    // A number outside the table draws nothing, and the row keeps whatever it showed before.
    if (!valid_channel(chan))
        return;
    // Window row 0 holds the column titles, so table row 0 is window row 1.
    w_xy(0, index + 1);
    display_channel_header(chan);
    w_xy(10, index + 1);
    display_channel_data(chan);
}

void show_channel_bank(int first)
{
    for (int i = 0; i < ch_winsize; i++)
        display_channel(first + i, i);
}

void scroll_channel_bank(int top_chan, int bookmark, int /*direction*/)
{
    show_channel_bank(bookmark + top_chan);
}

void hilite_cell(int x, int y, int len)
{
    setwcolor(2);
    w_puts_attrib(x, y, len);
    setwcolor(1);
}

void unhilite_cell(int x, int y, int len)
{
    setwcolor(1);
    w_puts_attrib(x, y, len);
    setwcolor(2);
}

void normalize_cell(int x, int y, int len)
{
    // The colour in use is put back, so this can be called in the middle of other drawing, unlike
    // the two functions above.
    int16_t before = tcolor;
    setwcolor(0);
    w_puts_attrib(x, y, len);
    tcolor = before;
}
