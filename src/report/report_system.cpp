// The report's system settings part.
#include "image/codecs.h"
#include "image/radio_image.h"
#include "report/report.h"

// Settings that share a byte are taken apart by mask. The same masks stand in the system function
// behind image_difference_list, and both must change together to show a setting alike.
void filewrite_system()
{
    const system_rec& s = x10.systembits;
    char on[8], off[8];
    std::fputs("[SYSTEM DATA]\n", logout);
    std::fprintf(logout, "        Battery Saver: %s\n", on_off_text(s.clock & SYS_BATTERY_SAVER));
    // The bit is set when the beep is off, so it is negated: a clear bit prints as on.
    std::fprintf(logout, "          Keypad Beep: %s\n", on_off_text(!(s.clock & SYS_BEEP_OFF)));
    std::fprintf(logout, "             Language: %s\n", (s.clock & SYS_ENGLISH) ? "English " : "Japanese");
    std::fprintf(logout, "                Clock: %s\n", on_off_text(s.clock & SYS_CLOCK_SHOWN));
    std::fprintf(logout, "         LCD Contrast: %02d\n", s.lcd);
    std::fprintf(logout, "           User Level: %s\n", (s.prio & SYS_EXPERT) ? "Expert  " : "Beginner");
    std::fprintf(logout, "     Mode Select Scan: %s\n", mode_text(s.memsel));
    std::fprintf(logout, "            Scan Skip: %s\n", on_off_text(s.prio & SYS_SCAN_SKIP));
    std::fprintf(logout, "           Scan Level: %02d\n", s.slevel & 0x07);
    std::fprintf(logout, "        Channel Scope: %s\n", scope_text(bitposition(s.channelscope & 0x07)));
    // These are bits 4 to 6 of the byte whose bits 0 to 2 gave the scope above; 0x21 passes 2
    // here.
    std::fprintf(logout, "  Scope Magnification: %s\n", scopesize_text((s.channelscope >> 4) & 0x07));
    // Priority mode and scan mode share prio: mask 0x30 with shift 4 covers bits 4 and 5, mask
    // 0x06 with shift 1 covers bits 1 and 2.
    std::fprintf(logout, "        Priority Mode: %s\n", bst_text(get_bst(s.prio, 0x30, 4)));
    std::fprintf(logout, "            Scan Mode: %s\n", bst_text(get_bst(s.prio, 0x06, 1)));
    std::fprintf(logout, "             On Timer: %s\n", timer_text(s.ontimer, on, sizeof on));
    std::fprintf(logout, "            Off Timer: %s\n", timer_text(s.offtimer, off, sizeof off));
    std::fprintf(logout, "         Option Level: %02d\n", s.optionlevel);
    std::fputs("\n", logout);
}
