// The SDR bookmark file: a tag table ("# Tag name ; color" and a row per
// tag), then "# Frequency ; Name ; Modulation ; Bandwidth ; Tags" and a row
// per bookmark, the frequency in Hz. A name may hold the separator, so the
// name is everything between the first field and the last three.
#include "report/foreign_list.h"

#include "report/common_csv.h"

#include <vector>

namespace {

struct modulation {
    const char* name;
    int mode;   // -1: the receiver has none
};

// The SDR's demodulators, as the file names them.
constexpr modulation modulations[] = {
    {"AM", 1},  {"AM-Sync", 1}, {"Narrow FM", 2}, {"WFM (mono)", 3}, {"WFM (stereo)", 3},
    {"WFM (oirt)", 3}, {"LSB", 5}, {"USB", 4}, {"CW-L", 6}, {"CW-U", 6},
};

int mode_of(std::string_view name)
{
    for (const modulation& m : modulations)
        if (name == m.name)
            return m.mode;
    return -1;
}

std::vector<std::string_view> split(std::string_view line, char sep)
{
    std::vector<std::string_view> out;
    for (;;) {
        const size_t at = line.find(sep);
        out.push_back(line.substr(0, at));
        if (at == std::string_view::npos)
            return out;
        line.remove_prefix(at + 1);
    }
}

bool has_tag(std::string_view tags, std::string_view tag)
{
    for (const std::string_view t : split(tags, ','))
        if (trim(t) == tag)
            return true;
    return false;
}

// Reads the bookmark row of line into out: a problem, a row the tag filter
// leaves out, one that cannot be held, or a channel. True when the filter
// kept the row.
bool take_bookmark(int line, std::string_view row, const list_filters& filters, foreign_list& out)
{
    const std::vector<std::string_view> f = split(row, ';');
    if (f.size() < 5) {
        out.problems.push_back({line, "", std::string(trim(row)), "too few fields: Frequency, Name, Modulation, Bandwidth and Tags are five"});
        return false;
    }
    uint32_t hz10 = 0;
    if (!parse_scaled(f[0], 0.1, hz10)) {
        out.problems.push_back({line, "Frequency", std::string(trim(f[0])), "no number of Hz where the frequency stands"});
        return false;
    }
    const size_t n = f.size();
    if (!filters.tag.empty() && !has_tag(f[n - 1], filters.tag)) {
        out.left_by_filters++;
        return false;
    }
    if (!can_hold(hz10, out))
        return true;
    const int mode = mode_of(trim(f[n - 3]));
    if (mode < 0) {
        out.not_taken[NO_SUCH_MODE]++;
        return true;
    }
    // The name's own separators come back as they stood.
    const std::string_view name(f[1].data(), size_t(f[n - 3].data() - 1 - f[1].data()));
    out.channels.push_back(list_channel(hz10, uint8_t(mode), trim(name)));
    return true;
}

}  // namespace

int read_bookmarks(std::string_view text, const list_filters& filters, foreign_list& out)
{
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);
    bool table = false;   // below the "# Frequency" line
    int kept = 0;
    for (int line = 1; !text.empty(); line++) {
        const std::string_view row = take_line(text);
        const std::string_view trimmed = trim(row);
        if (!table) {
            table = trimmed.substr(0, 11) == "# Frequency";
            continue;
        }
        if (trimmed.empty() || trimmed[0] == '#')
            continue;
        kept += take_bookmark(line, row, filters, out);
    }
    if (!out.problems.empty())
        return -1;
    if (!table) {
        out.error = "no \"# Frequency\" line above the bookmarks";
        return -1;
    }
    if (kept == 0 && !filters.tag.empty()) {
        out.error = "no bookmark carries the tag " + filters.tag;
        return -1;
    }
    return 0;
}
