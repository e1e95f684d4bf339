// The report's channel, PMS range and scan pass parts.
#include "image/codecs.h"
#include "image/radio_image.h"
#include "report/report.h"

#include <cstdio>
#include <string>

// The two formats below lay out the same columns, so a change to one needs the same change in the
// other. The label buffer has a zeroed byte beyond LABEL_SIZE, so a label of full length still
// ends in a terminator.
std::string channel_report_line(int chan)
{
    const channel_rec& c = x10.channel[chan];
    char label[LABEL_SIZE + 1] = {};
    strncpypad(label, c.label, LABEL_SIZE);
    const char letter = bank_letter(chan);
    const int digit = bank_digit(chan);
    const int place = chan % CHANNELS_PER_BANK;
    const char* skip = flag_text(c.flags, FLAG_SKIP);
    const char* as = autostep_text((c.flags & FLAG_AUTOSTEP) ? 1 : 0);
    const char* am = flag_text(c.flags, FLAG_AUTOMODE);
    const char* att = flag_text(c.flags, FLAG_ATT);
    char line[96];
    // A channel not in use gets 12 blanks in place of the frequency: one space, nine characters of
    // number and two spaces. The other fields are printed whatever this flag says.
    if (c.flags & FLAG_INUSE)
        std::snprintf(line, sizeof line, "  %c%d:%02d %04d: %9.04f  %4s  %8s %3s    %3s   %3s   %3s  %-8s", letter,
                      digit, place, chan, get_freq(c.freq), mode_text(c.mode), step_text(c.step), skip, as, am, att,
                      label);
    else
        std::snprintf(line, sizeof line, "  %c%d:%02d %04d:            %4s  %8s %3s    %3s   %3s   %3s  %-8s", letter,
                      digit, place, chan, mode_text(c.mode), step_text(c.step), skip, as, am, att, label);
    return line;
}

void filewrite_channel(int chan)
{
    // The line comes without its line feed, which is added here. The temporary string lives until
    // fprintf returns, so c_str stays valid.
    std::fprintf(logout, "%s\n", channel_report_line(chan).c_str());
}

void filewrite_all_channels()
{
    std::fputs("[CHANNEL DATA]\n", logout);
    std::fputs("  BK:CH CHAN  FREQUENCY  MODE  STEP     SKIP   AS    AM    ATT  LABEL\n", logout);
    for (int chan = 0; chan < NUM_CHANNELS; chan++)
        filewrite_channel(chan);
    std::fputs("\n", logout);
}

void filewrite_pms(int slot)
{
    const pms_rec& r = x10.pms[slot];
    char label[LABEL_SIZE + 1] = {};
    strncpypad(label, r.label, LABEL_SIZE);
    std::fprintf(logout, "  %c%d  %9.04f  %9.04f  %4s  %8s  %-8s\n", pms_letter(slot), slot % 10,
                 get_freq(r.lowfreq), get_freq(r.highfreq), mode_text(r.mode), step_text(r.step), label);
}

void filewrite_all_pms()
{
    std::fputs("[PMS DATA]\n", logout);
    for (int slot = 0; slot < NUM_PMS; slot++)
        filewrite_pms(slot);
    std::fputs("\n", logout);
}

// The banks lie one after another in pmspass, so bank 2 starts at index 2 * PASS_PER_BANK. slot
// must be from 0 to NUM_PMS - 1.
void filewrite_pmspass(int slot)
{
    for (int s = 0; s < PASS_PER_BANK; s++)
        std::fprintf(logout, "  %c%d  %02d  %9.04f\n", pms_letter(slot), slot % 10, s,
                     get_freq(x10.pmspass[slot * PASS_PER_BANK + s].freq));
}

void filewrite_all_pmspass()
{
    std::fputs("[PMS SCAN PASS DATA]\n", logout);
    for (int slot = 0; slot < NUM_PMS; slot++)
        filewrite_pmspass(slot);
    std::fputs("\n", logout);
}
