// The one way commands name channels: a bank ("B3"), banks ("B3-B5"),
// channels by name ("B3:00-B3:19") or by number ("0120-0199"), one channel
// ("B3:07", "0127"), and, where a command takes a section whole, its name
// ("PMS"). Letters in any case, blanks around a word ignored. A bad text
// gives -1 and why: what is wrong with it, to be followed by the forms
// (range_forms) in the message.
#pragma once

#include <string>
#include <string_view>

// Channels first..last, both included, 0..1199.
struct channel_range {
    int first = 0, last = -1;

    int count() const { return last - first + 1; }
    bool holds(int chan) const { return chan >= first && chan <= last; }
};

// The sections a command can take whole, by the names the user types.
enum class image_section { none, bandplan, pms, system, priority, vfo, banner, pmr, links };

// What a command names: a section whole, or (section none) channels.
struct range_or_section {
    image_section section = image_section::none;
    channel_range channels;
};

// One channel by name or number; a bank stands for its first channel when
// last_of_bank is false, for its last when it is true.
int parse_channel(std::string_view text, int& chan, std::string& why, bool last_of_bank = false);

// A range as one word, "FIRST-LAST" or one bank or channel. A range whose
// end comes before its start is refused.
int parse_channel_range(std::string_view text, channel_range& out, std::string& why);

// A range as two words, FIRST and LAST (--export, --replace): from the
// start of what FIRST names to the end of what LAST names ("B3" "B5" is
// B3:00 to B5:39).
int parse_first_last(std::string_view first, std::string_view last, channel_range& out, std::string& why);

// A section name or a range.
int parse_range_or_section(std::string_view text, range_or_section& out, std::string& why);

// The upper-case name of a section ("BANDPLAN"); "" for none.
const char* section_word(image_section s);

// The forms of a range for a message: "a range is a bank (B3), banks
// (B3-B5), channels by name (B3:00-B3:19) or by number (0120-0199)", with
// the section names after it when sections is true.
std::string range_forms(bool sections);
