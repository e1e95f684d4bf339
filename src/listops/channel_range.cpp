/*
 * Typed text is turned into absolute channel numbers in layers: parse_range_or_section tries the
 * section words and then parse_channel_range, which splits at the hyphen and leaves both ends to
 * parse_first_last and parse_channel. Every parser returns 0, or -1 with a sentence in why, and
 * writes its range or section result only on success. The table of section words serves parsing,
 * naming and the help text alike.
 */
#include "listops/channel_range.h"

#include "base/ascii.h"
#include "image/radio_image.h"

namespace {

struct section_name {
    image_section section;
    const char* word;
};

// A word added here is accepted by the parser and listed by range_forms without further change.
constexpr section_name section_names[] = {
    {image_section::bandplan, "BANDPLAN"}, {image_section::pms, "PMS"},       {image_section::system, "SYSTEM"},
    {image_section::priority, "PRIORITY"}, {image_section::vfo, "VFO"},       {image_section::banner, "BANNER"},
    {image_section::pmr, "PMR"},           {image_section::links, "LINKS"},
};

std::string_view trimmed(std::string_view t)
{
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t'))
        t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t'))
        t.remove_suffix(1);
    return t;
}

bool all_digits(std::string_view t)
{
    // Empty text is no number, which is what makes "B3:" fail.
    if (t.empty())
        return false;
    for (const char c : t)
        if (!ascii_is_digit(c))
            return false;
    return true;
}

std::string quoted(std::string_view t)
{
    std::string q(1, '"');
    q += t;
    q += '"';
    return q;
}

// The number of a bank name "B3" (0..29), -1 when t is no bank name.
int bank_number(std::string_view t)
{
    if (t.size() != 2 || !ascii_is_digit(t[1]))
        return -1;
    // Clearing bit 0x20 turns an ASCII small letter into its capital, so "b3" reads as "B3": 1 *
    // 10 + 3 = 13.
    const char letter = char(t[0] & ~0x20);
    if (letter < 'A' || letter > 'C')
        return -1;
    return (letter - 'A') * 10 + (t[1] - '0');
}

// Wider than bank_number on purpose of the message: "D4" has the shape of a bank and is told that
// no such bank exists, while "XY" is simply not a channel.
bool looks_like_bank(std::string_view t)
{
    return t.size() == 2 && ((t[0] >= 'A' && t[0] <= 'Z') || (t[0] >= 'a' && t[0] <= 'z')) && ascii_is_digit(t[1]);
}

}  // namespace

int parse_channel(std::string_view text, int& chan, std::string& why, bool last_of_bank)
{
    const std::string_view t = trimmed(text);
    if (t.empty()) {
        why = "no channel given";
        return -1;
    }
    if (all_digits(t)) {
        long n = 0;
        // Stops growing once it reaches 100000, so a long row of digits cannot overflow and is
        // still refused; leading zeros do no harm.
        for (const char c : t)
            n = n < 100000 ? n * 10 + (c - '0') : n;
        if (n >= NUM_CHANNELS) {
            why = "channel " + std::string(t) + " is beyond C9:39 (by number, channels are 0000 to 1199)";
            return -1;
        }
        chan = int(n);
        return 0;
    }
    const size_t colon = t.find(':');
    // Without a colon find gives npos and substr returns the whole text.
    const std::string_view bank_text = t.substr(0, colon);
    if (!looks_like_bank(bank_text)) {
        why = quoted(t) + " is not a channel";
        return -1;
    }
    const int bank = bank_number(bank_text);
    if (bank < 0) {
        why = quoted(t) + " names no bank: the banks are A0 to C9";
        return -1;
    }
    if (colon == std::string_view::npos) {
        // A bank alone stands for its first or its last channel, as the caller asks: "B3" is 13 *
        // 40 = 520, or 559 with last_of_bank.
        chan = bank * CHANNELS_PER_BANK + (last_of_bank ? CHANNELS_PER_BANK - 1 : 0);
        return 0;
    }
    const std::string_view place_text = t.substr(colon + 1);
    if (!all_digits(place_text) || place_text.size() > 2) {
        why = quoted(t) + " is not a channel";
        return -1;
    }
    // One digit is a place too: "B3:7" is 527, the same as "B3:07".
    const int place = place_text.size() == 1 ? place_text[0] - '0' : (place_text[0] - '0') * 10 + (place_text[1] - '0');
    if (place >= CHANNELS_PER_BANK) {
        why = quoted(t) + " names no channel: the places of a bank are 00 to 39";
        return -1;
    }
    chan = bank * CHANNELS_PER_BANK + place;
    return 0;
}

int parse_first_last(std::string_view first, std::string_view last, channel_range& out, std::string& why)
{
    channel_range r;
    // The first end opens a bank and the last end closes it, so "B3-B5" runs from 520 to 639. When
    // the first end fails the last is not parsed, and why keeps the first reason.
    if (parse_channel(first, r.first, why, false) != 0 || parse_channel(last, r.last, why, true) != 0)
        return -1;
    if (r.last < r.first) {
        why = "the range " + std::string(trimmed(first)) + " - " + std::string(trimmed(last)) +
              " ends before it starts";
        return -1;
    }
    out = r;
    return 0;
}

int parse_channel_range(std::string_view text, channel_range& out, std::string& why)
{
    const std::string_view t = trimmed(text);
    const size_t dash = t.find('-');
    if (dash == std::string_view::npos)
        return parse_first_last(t, t, out, why);
    // Refuses an open end such as "120-" and a second hyphen as in "1-2-3".
    if (dash == 0 || dash + 1 == t.size() || t.find('-', dash + 1) != std::string_view::npos) {
        why = quoted(t) + " is not a range";
        return -1;
    }
    return parse_first_last(t.substr(0, dash), t.substr(dash + 1), out, why);
}

int parse_range_or_section(std::string_view text, range_or_section& out, std::string& why)
{
    const std::string_view t = trimmed(text);
    for (const section_name& s : section_names) {
        const std::string_view w = s.word;
        // The sizes must agree first: a prefix comparison alone would take "P" for "PMS". The
        // length also bounds the read, as a string_view need not end in a zero byte.
        if (t.size() == w.size() && ascii_prefix_caseeq(t.data(), s.word, t.size())) {
            out = range_or_section{s.section, {}};
            return 0;
        }
    }
    range_or_section r;
    if (parse_channel_range(t, r.channels, why) != 0)
        return -1;
    out = r;
    return 0;
}

const char* section_word(image_section s)
{
    for (const section_name& n : section_names)
        if (n.section == s)
            return n.word;
    // Reached only for a section that the table does not hold.
    return "";
}

std::string range_forms(bool sections)
{
    std::string s = "a range is a bank (B3), banks (B3-B5), channels by name (B3:00-B3:19) or by number (0120-0199)";
    if (!sections)
        return s;
    s += ", or a section:";
    for (const section_name& n : section_names)
        s += std::string(" ") + n.word;
    return s;
}
