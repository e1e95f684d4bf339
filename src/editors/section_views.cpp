// The PMS range, bandplan, PMR list and scan pass list drawings.
#include "editors/section_views.h"

#include <cstdio>

#include "editors/channel_screen.h"
#include "listops/pmr_list.h"
#include "image/bandplan_lookup.h"
#include "image/codecs.h"
#include "image/radio_image.h"
#include "winlib/screen.h"
#include "winlib/windows.h"
#include "winlib/wtext.h"

void display_pms(int slot)
{
    if (slot < 0 || slot >= NUM_PMS)
        return;
    const pms_rec& p = x10.pms[slot];
    char name[8];
    std::snprintf(name, sizeof name, "%c%d", pms_letter(slot), slot % 10);
    setwcolor(1);
    w_puts_xy(1, slot + 1, name);

    // One byte longer than the field and zeroed, so the text ends even when all eight characters
    // are used.
    char label[LABEL_SIZE + 1] = {};
    strncpypad(label, p.label, LABEL_SIZE);
    char line[96];
    // The widths must match the column table in pms_editor.cpp, because the edit cells lie over
    // this text: from x 5 the edges fall at 5 and 16, the mode at 27, the step at 33, the switches
    // at 43, 47 and 51, the label at 57 and ScanPass at 69.
    std::snprintf(line, sizeof line, "%s  %s  %4s  %8s  %3s %3s %3s   %-8s    ScanPass",
                  freq_cell(p.lowfreq).s, freq_cell(p.highfreq).s, mode_text(p.mode), step_text(p.step),
                  flag_text(p.flags, FLAG_AUTOSTEP), flag_text(p.flags, FLAG_AUTOMODE),
                  flag_text(p.flags, FLAG_ATT), label);
    setwcolor(0);
    w_puts_xy(5, slot + 1, line);
}

void display_all_pms()
{
    for (int slot = 0; slot < NUM_PMS; slot++)
        display_pms(slot);
}

void display_bandplan_entry(int i)
{
    if (i < 0 || i >= NUM_BANDPLAN)
        return;
    const bandplan_rec& b = x10.bandplan[i];
    const int row = i % 20 + 1;
    char num[8];
    std::snprintf(num, sizeof num, "%03d", i);
    setwcolor(1);
    w_puts_xy(2, row, num);
    char line[48];
    // An unused entry has its word set right in the nine places of the frequency, so mode and step
    // stay in their columns.
    std::snprintf(line, sizeof line, "%9s  %4s  %8s", band_unused(b) ? "unused" : freq_cell(b.lowfreq).s,
                  mode_text(b.mode), step_text(b.step));
    setwcolor(0);
    w_puts_xy(7, row, line);
}

// bookmark should be a multiple of 20: the row comes from the entry number, so starting at 45
// would put entry 45 on row 6 and entry 60 on row 1.
void display_bandplan(int bookmark)
{
    for (int i = bookmark; i < bookmark + 20; i++)
        display_bandplan_entry(i);
}

// Drawn in whatever colour the window opened with: positions run down the
// first column, then the next.
void display_all_pmrdata()
{
    for (int c = 0; c < PMR_COLUMNS; c++)
        for (int r = 0; r < PMR_ROWS; r++)
            display_pmrdata(20 * c + r + 1);
}

void display_pmrdata(int position)
{
    if (position < 1 || position > NUM_PMR)
        return;
    // Positions count from 1 and rows from 0: position 45 gives column 2 and row 4, drawn at x 24.
    // The colour is left to the caller.
    const int c = (position - 1) / PMR_ROWS, r = (position - 1) % PMR_ROWS;
    char text[16];
    get_pmrdata(position, text);
    w_puts_xy(pmr_column_x[c], r, text);
}

void display_pmspass_bank_label(int bank_offset)
{
    const int bank = bank_offset / PASS_PER_BANK;
    if (bank < 0 || bank >= NUM_PMS)
        return;
    // The label up to its first zero byte, at most 8 characters.
    char label[LABEL_SIZE + 1] = {};
    for (int i = 0; i < LABEL_SIZE && x10.pms[bank].label[i]; i++)
        label[i] = x10.pms[bank].label[i];
    char line[32];
    std::snprintf(line, sizeof line, "%c%d:   %8s", pms_letter(bank), bank % 10, label);
    tcolor = PMR_ROW_COLOR;
    w_puts_xy(1, 0, line);
    setwcolor(0);
}

// maxentries is the number of lines less one: topslot 650 with 24 draws slots 650 to 674 on rows 1
// to 25, numbered 0 to 24. Nothing stops at the end of a bank, so the caller must shorten the last
// page, as pass_draw does.
void display_pmspass_bank(int topslot, int maxentries)
{
    setwcolor(0);
    for (int i = 1; i <= maxentries + 1; i++) {
        const int slot = topslot + i - 1;
        if (slot < 0 || slot >= NUM_PASS)
            continue;
        char line[32];
        std::snprintf(line, sizeof line, "%2d:  %s", slot % PASS_PER_BANK, freq_cell(x10.pmspass[slot].freq).s);
        w_puts_xy(1, i, line);
    }
}

void scroll_pmspass_bank(int top_chan, int /*bookmark*/, int length, int /*direction*/)
{
    display_pmspass_bank(top_chan, length);
}

// Works in three steps: sort by decoded frequency, count the zeros that gathered in front, then
// move the used slots down over them.
uint8_t sort_pmspass(int index)
{
    if (index < 0 || index >= NUM_PMS)
        return 0;
    pass_rec* bank = &x10.pmspass[index * PASS_PER_BANK];
    // Neighbour exchange, equal values stay: the unused slots (0) come first.
    for (int pass = 0; pass < PASS_PER_BANK - 1; pass++)
        for (int i = 0; i < PASS_PER_BANK - 1; i++)
            if (get_long_freq(bank[i].freq) > get_long_freq(bank[i + 1].freq)) {
                pass_rec t = bank[i];
                bank[i] = bank[i + 1];
                bank[i + 1] = t;
            }
    int first_used = 0;
    while (first_used < PASS_PER_BANK && get_long_freq(bank[first_used].freq) == 0)
        first_used++;
    const int used = PASS_PER_BANK - first_used;
    // Copying upwards in place works because the source is never below the target. With three used
    // slots, 47 to 49 move to 0 to 2 and the rest become empty records; with none used, the whole
    // bank is cleared.
    for (int i = 0; i < PASS_PER_BANK; i++)
        bank[i] = i < used ? bank[first_used + i] : pass_rec{};
    return static_cast<uint8_t>(used);
}
