/*
 * Turns the channels in use of a range into two text formats. Both builders walk the global x10
 * through each_in_use, take the mode from export_mode and the filter from bandwidth_of, and return
 * the finished text. The file writers build that text first and then hand it to write_text_file.
 * Frequencies are held in 10 Hz units, so both formats multiply them by ten to get Hz.
 */
#include "report/foreign_export.h"

#include "image/codecs.h"
#include "report/common_csv.h"
#include "report/text_file.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <set>

namespace {

using json = nlohmann::ordered_json;

constexpr uint8_t AM = 1, NFM = 2, WFM = 3, USB = 4, LSB = 5, CW = 6;

// The channels in use of a range, bank by bank.
template <class Each>
void each_in_use(int lowchan, int highchan, Each each)
{
    // Clamping keeps chan a valid index for any range given; when low ends up above high, nothing
    // is visited.
    const int low = std::max(lowchan, 0);
    const int high = std::min(highchan, NUM_CHANNELS - 1);
    for (int chan = low; chan <= high; chan++)
        if (x10.channel[chan].flags & FLAG_INUSE)
            each(chan, x10.channel[chan]);
}

std::string bank_of(int chan)
{
    return std::string(1, bank_letter(chan)) + char('0' + bank_digit(chan));
}

const char* modulation_name(uint8_t mode)
{
    switch (mode) {
    case NFM: return "Narrow FM";
    case WFM: return "WFM (stereo)";
    case USB: return "USB";
    case LSB: return "LSB";
    case CW: return "CW-U";
    default: return "AM";
    }
}

// The frequency manager's demodulator numbers.
int mode_number(uint8_t mode)
{
    switch (mode) {
    case NFM: return 0;
    case WFM: return 1;
    case USB: return 4;
    case CW: return 5;
    case LSB: return 6;
    default: return 2;
    }
}

// A tag colour for each bank row: A grey-blue, B green, C orange, lighter
// with the bank's digit.
std::string tag_colour(int chan)
{
    static const int base[3][3] = {{0x40, 0x80, 0xc0}, {0x40, 0xa0, 0x40}, {0xd0, 0x80, 0x20}};
    // Ten banks share a row of base: bank 23 takes row 2. A digit of 3 then lifts each part by 18,
    // which turns #d08020 into #e29232.
    const int* b = base[(chan / CHANNELS_PER_BANK) / 10];
    const int lift = bank_digit(chan) * 6;
    // Room for "#", six hex digits and the zero byte; the cap at 255 keeps each part to two
    // digits.
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", std::min(b[0] + lift, 255), std::min(b[1] + lift, 255),
                  std::min(b[2] + lift, 255));
    return text;
}

}  // namespace

uint8_t export_mode(const channel_rec& c)
{
    if (c.mode >= AM && c.mode <= CW)
        return c.mode;
    const int16_t band = get_autobandplan(get_long_freq(c.freq));
    const uint8_t m = band != NO_BANDPLAN ? x10.bandplan[band].mode : AM;
    // The bandplan's mode may itself be outside AM..CW, so it is checked again before it is used.
    return m >= AM && m <= CW ? m : AM;
}

int bandwidth_of(uint8_t mode, uint32_t f)
{
    switch (mode) {
    case NFM: return 12500;
    case WFM: return 160000;
    case USB:
    case LSB: return 2800;
    case CW: return 500;
    // f counts 10 Hz units, so 3000000 is 30 MHz.
    default: return f < 3000000 ? 9000 : 6000;
    }
}

std::string bookmarks_text(int lowchan, int highchan)
{
    std::string tags = "# Tag name          ;  color\n", rows;
    std::string last_bank;
    char line[160];
    each_in_use(lowchan, highchan, [&](int chan, const channel_rec& c) {
        const std::string bank = bank_of(chan);
        // Channels come in ascending order, so those of a bank are adjacent and comparing with the
        // last bank is enough to write its tag once.
        if (bank != last_bank) {
            std::snprintf(line, sizeof line, "%-20s; %s\n", bank.c_str(), tag_colour(chan).c_str());
            tags += line;
            last_bank = bank;
        }
        const uint32_t f = get_long_freq(c.freq);
        const uint8_t mode = export_mode(c);
        // The name is padded in characters, not bytes, as the columns show.
        std::string name = label_to_utf8(c.label);
        int chars = 0;
        // UTF-8 continuation bytes (10xxxxxx) are not counted: "Zürich" has 7 bytes but 6
        // characters, so it gets 19 blanks. A printf width would count bytes and shift the
        // columns.
        for (const char b : name)
            chars += (b & 0xC0) != 0x80;
        name.append(size_t(std::max(25 - chars, 0)), ' ');
        // 10ull makes the product 64 bits wide, as a 32-bit one would wrap above about 4.29 GHz.
        std::snprintf(line, sizeof line, "%12llu; %s; %-20s; %10d; %s\n", 10ull * f, name.c_str(),
                      modulation_name(mode), bandwidth_of(mode, f), bank.c_str());
        rows += line;
    });
    // The tag table stands first in the file but is complete only after the walk, so tags and rows
    // are gathered apart and joined here.
    return tags + "\n# Frequency ; Name                     ; Modulation          ;  Bandwidth; Tags\n" + rows;
}

std::string freq_manager_text(int lowchan, int highchan)
{
    // An ordered_json object keeps the order of insertion, so lists and bookmarks come out in
    // channel order.
    json lists = json::object();
    std::string first_list;
    each_in_use(lowchan, highchan, [&](int chan, const channel_rec& c) {
        const std::string bank = bank_of(chan);
        // A list is made when its bank's first channel turns up, so empty banks get none. The
        // first one made becomes the selected list; with no channel in use that name stays empty.
        if (!lists.contains(bank)) {
            lists[bank] = {{"showOnWaterfall", true}, {"bookmarks", json::object()}};
            if (first_list.empty())
                first_list = bank;
        }
        json& marks = lists[bank]["bookmarks"];
        const std::string label = label_to_utf8(c.label);
        std::string name = label;
        // The name is the JSON key, so a repeated one would overwrite the earlier bookmark. Three
        // channels labelled "Tower" become "Tower", "Tower (2)" and "Tower (3)".
        for (int n = 2; marks.contains(name); n++)
            name = label + " (" + std::to_string(n) + ")";
        const uint32_t f = get_long_freq(c.freq);
        const uint8_t mode = export_mode(c);
        marks[name] = {{"frequency", 10.0 * f}, {"bandwidth", double(bandwidth_of(mode, f))},
                       {"mode", mode_number(mode)}};
    });
    json doc = {{"bookmarkDisplayMode", 1}, {"lists", lists}, {"selectedList", first_list}};
    return doc.dump(4) + "\n";
}

int write_bookmarks_file(const char* name, int lowchan, int highchan)
{
    std::FILE* out = nullptr;
    const std::string text = bookmarks_text(lowchan, highchan);
    // The lambda captures out by reference, so it uses the stream out holds when it is called, not
    // the nullptr set above.
    return write_text_file(name, out, [&] { std::fwrite(text.data(), 1, text.size(), out); });
}

int write_freq_manager_file(const char* name, int lowchan, int highchan)
{
    std::FILE* out = nullptr;
    const std::string text = freq_manager_text(lowchan, highchan);
    return write_text_file(name, out, [&] { std::fwrite(text.data(), 1, text.size(), out); });
}
