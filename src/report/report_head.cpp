// The report's first parts: the VFOs, the PMR list and the priority record.
#include "image/codecs.h"
#include "image/radio_image.h"
#include "report/report.h"

void filewrite_vfo(int vfo)
{
    const vfo_rec& v = x10.vfo[vfo ? 1 : 0];
    // The width of four is less than a number with four decimals needs, so it adds no padding: 0.5
    // prints as 0.5000 right after the indent.
    std::fprintf(logout, "[VFO %c]\n  %04.04f\n\n", vfo ? 'B' : 'A', get_freq(v.freq));
}

void filewrite_pmrdata()
{
    std::fputs("[PMR DATA]\n", logout);
    for (int p = 1; p <= NUM_PMR; p++) {
        // PG00 is the last slot and the last page is slot 1. Slot 0 holds the count and is not
        // printed.
        const pmr_entry& e = x10.pmrdata[NUM_PMR + 1 - p];
        if (e.bank[0] == PMR_EMPTY) {
            std::fprintf(logout, "  PG%02d: **-**\n", p - 1);
        } else {
            char name[3];
            bank_name_of_code(name, e.bank[0]);
            std::fprintf(logout, "  PG%02d: %s-%02d\n", p - 1, name, e.bank[1]);
        }
    }
    std::fputs("\n", logout);
}

void filewrite_priority()
{
    const prio_rec& p = x10.prio;
    std::fputs("[PRIORITY DATA]\n", logout);
    std::fprintf(logout, "  Priority Frequency: %9.04f\n", get_freq(p.freq));
    std::fprintf(logout, "       Priority Mode: %4s\n", mode_text(p.mode));
    // The mask keeps the upper four bits of the byte out of the step lookup.
    std::fprintf(logout, "       Priority Step: %8s\n", step_text(p.step & 0x0F));
    std::fprintf(logout, "       Priority Bank: %02X\n", p.priobank);
    std::fprintf(logout, "    Priority Channel: %02X\n", p.priochan);
    std::fputs("\n\n", logout);
}
