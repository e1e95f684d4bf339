// The report's last parts: the link selections, the bandplan, the banner and
// the link table.
#include "image/codecs.h"
#include "image/radio_image.h"
#include "report/report.h"

namespace {

// The digits set in one group of a link table.
void write_link_group(char letter, const uint8_t* table, int group)
{
    // The line is written even when no digit is set, so a group keeps its place in the section.
    // With digits 0 and 3 set, letter B gives "B0 B3 " after the indent.
    std::fputs("  ", logout);
    for (int d = 0; d < 10; d++) {
        if (link_bit(table, group, d))
            std::fprintf(logout, "%c%c ", letter, '0' + d);
    }
    std::fputs("\n", logout);
}

}  // namespace

void filewrite_mrlink()
{
    std::fputs("[MR LINK TABLE]\n", logout);
    for (int g = 0; g < 3; g++)
        write_link_group(static_cast<char>('A' + g), x10.systembits.mrlink, g);
    std::fputs("\n", logout);
}

void filewrite_pmslink()
{
    std::fputs("[PMS LINK TABLE]\n", logout);
    // Letter case alone tells group 0 from group 1 in the output.
    write_link_group('B', x10.systembits.pmslink, 0);
    write_link_group('b', x10.systembits.pmslink, 1);
    std::fputs("\n", logout);
}

void filewrite_bandplan()
{
    std::fputs("[BANDPLAN]\n", logout);
    for (int i = 0; i < NUM_BANDPLAN; i++) {
        const bandplan_rec& b = x10.bandplan[i];
        std::fprintf(logout, "  %03d  %9.04f  %4s  %8s\n", i, get_freq(b.lowfreq), mode_text(b.mode),
                     step_text(b.step));
    }
    std::fputs("\n", logout);
}

void filewrite_banner()
{
    // The precision caps the read at BANNER_SIZE bytes, so the banner needs no terminator; a zero
    // byte ends it sooner.
    std::fprintf(logout, "[OPENING BANNER]\n  %.*s\n\n", BANNER_SIZE, x10.bannerdata);
}

void filewrite_linktable()
{
    std::fputs("[LINK TABLE]\n", logout);
    for (int i = 0; i < LINK_RECORDS; i++) {
        const link_rec& l = x10.linktable[i];
        // 0xFF in the first byte marks an unset entry. It prints as 0.0000, padded to the nine
        // columns a real frequency takes.
        if (l.freq[0] == 0xFF)
            std::fprintf(logout, "  %02d     0.0000\n", i);
        else
            std::fprintf(logout, "  %02d  %9.04f\n", i, get_freq(l.freq));
    }
}
