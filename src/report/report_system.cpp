// The report's system settings part.
#include "image/codecs.h"
#include "image/radio_image.h"
#include "report/report.h"

namespace {

const char* on_off(int bit)
{
    return bit ? "On " : "Off";
}

// "Off" for a timer that is off, else hours and minutes as "%02d%02d".
const char* timer_text(const uint8_t* timer, char* buf, int size)
{
    if (timer[0] == 0xFF)
        return "Off";
    std::snprintf(buf, static_cast<size_t>(size), "%02d%02d", timer[0], timer[1]);
    return buf;
}

}  // namespace

void filewrite_system()
{
    const system_rec& s = x10.systembits;
    char on[8], off[8];
    std::fputs("[SYSTEM DATA]\n", logout);
    std::fprintf(logout, "        Battery Saver: %s\n", on_off(s.clock & 0x01));
    std::fprintf(logout, "          Keypad Beep: %s\n", (s.clock & 0x02) ? "Off" : "On ");
    std::fprintf(logout, "             Language: %s\n", (s.clock & 0x20) ? "English " : "Japanese");
    std::fprintf(logout, "                Clock: %s\n", on_off(s.clock & 0x80));
    std::fprintf(logout, "         LCD Contrast: %02d\n", s.lcd);
    std::fprintf(logout, "           User Level: %s\n", (s.prio & 0x01) ? "Expert  " : "Beginner");
    std::fprintf(logout, "     Mode Select Scan: %s\n", mode_text(s.memsel));
    std::fprintf(logout, "            Scan Skip: %s\n", on_off(s.prio & 0x08));
    std::fprintf(logout, "           Scan Level: %02d\n", s.slevel & 0x07);
    std::fprintf(logout, "        Channel Scope: %s\n", scope_text(bitposition(s.channelscope & 0x07)));
    std::fprintf(logout, "  Scope Magnification: %s\n", scopesize_text((s.channelscope >> 4) & 0x07));
    std::fprintf(logout, "        Priority Mode: %s\n", bst_text(get_bst(s.prio, 0x30, 4)));
    std::fprintf(logout, "            Scan Mode: %s\n", bst_text(get_bst(s.prio, 0x06, 1)));
    std::fprintf(logout, "             On Timer: %s\n", timer_text(s.ontimer, on, sizeof on));
    std::fprintf(logout, "            Off Timer: %s\n", timer_text(s.offtimer, off, sizeof off));
    std::fprintf(logout, "         Option Level: %02d\n", s.optionlevel);
    std::fputs("\n", logout);
}
