#include "platform/ansi_colour.h"

namespace {

void add(std::string& out, bool& first, int n)
{
    if (!first)
        out += ';';
    first = false;
    out += std::to_string(n);
}

void append_mono(std::string& out, uint8_t to)
{
    out += "\x1b[0";
    if (to & 0x08)
        out += ";1";
    if (to & 0x70)
        out += ";7";
    if (to & 0x80)
        out += ";5";
    out += 'm';
}

// What a monochrome display makes of an attribute: black on light grey is
// reverse video, a blue foreground (colour 1) is underlined, any other pair
// is normal text; the intensity bit brightens and bit 7 blinks.
struct mono_look {
    bool bright, underline, reverse, blink;
    bool operator==(const mono_look&) const = default;
};

mono_look mono_look_of(uint8_t a)
{
    const int fg = a & 0x07, bg = (a >> 4) & 0x07;
    const bool reverse = fg == 0 && bg == 7;
    return {(a & 0x08) != 0, !reverse && fg == 1, reverse, (a & 0x80) != 0};
}

void append_monochrome(std::string& out, int from, uint8_t to)
{
    const mono_look look = mono_look_of(to);
    if (from >= 0 && mono_look_of(static_cast<uint8_t>(from)) == look)
        return;
    out += "\x1b[0";
    if (look.bright)
        out += ";1";
    if (look.underline)
        out += ";4";
    if (look.reverse)
        out += ";7";
    if (look.blink)
        out += ";5";
    out += 'm';
}

}  // namespace

int pc_to_ansi(int c)
{
    return ((c & 1) << 2) | (c & 2) | ((c & 4) >> 2);
}

void append_attribute(std::string& out, int from, uint8_t to, const colour_caps& caps)
{
    if (from == to)
        return;
    if (caps.monochrome) {
        append_monochrome(out, from, to);
        return;
    }
    if (!caps.colour) {
        append_mono(out, to);
        return;
    }
    int fg = to & 0x0F, bg = (to >> 4) & 0x07;
    bool blink = to & 0x80;
    bool first = true;
    out += "\x1b[";
    if (from < 0) {
        add(out, first, 0);
        if (!caps.bright16 && fg >= 8)
            add(out, first, 1);
        add(out, first, fg >= 8 && caps.bright16 ? 90 + pc_to_ansi(fg - 8) : 30 + pc_to_ansi(fg & 7));
        add(out, first, 40 + pc_to_ansi(bg));
        if (blink)
            add(out, first, 5);
        out += 'm';
        return;
    }
    int old_fg = from & 0x0F, old_bg = (from >> 4) & 0x07;
    bool old_blink = from & 0x80;
    if (fg != old_fg) {
        // Some consoles keep the bright intensity across a new dim colour:
        // coming down from a bright one, say so.
        if (old_fg >= 8 && fg < 8)
            add(out, first, 22);
        if (fg >= 8 && caps.bright16) {
            add(out, first, 90 + pc_to_ansi(fg - 8));
        } else {
            if (fg >= 8 && old_fg < 8)
                add(out, first, 1);
            add(out, first, 30 + pc_to_ansi(fg & 7));
        }
    }
    if (bg != old_bg)
        add(out, first, 40 + pc_to_ansi(bg));
    if (blink != old_blink)
        add(out, first, blink ? 5 : 25);
    out += 'm';
}
