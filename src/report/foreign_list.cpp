/*
 * Tells what kind of channel list a text is, and holds what the readers of the foreign kinds can
 * share: taking lines, scaling numbers, checking frequencies and building channels.
 * read_foreign_list clears the result, refuses too many rows, passes the text to the reader of its
 * kind and turns an empty result into an error. Rows that cannot be held are counted in the
 * foreign_list, and the text functions later put those counts into words.
 */
#include "report/foreign_list.h"

#include "base/digit_groups.h"
#include "base/settings.h"
#include "image/codecs.h"
#include "report/common_csv.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>

namespace {

// The first line of text, a UTF-8 byte order mark and the line end left out.
std::string_view first_line(std::string_view text)
{
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);
    const size_t end = text.find_first_of("\r\n");
    return end == std::string_view::npos ? text : text.substr(0, end);
}

bool starts_with(std::string_view s, std::string_view prefix)
{
    // substr stops at the end of s, so a text shorter than prefix compares unequal.
    return s.substr(0, prefix.size()) == prefix;
}

// The bookmark file's table header: "# Frequency ;" on a line of its own,
// below the tag table.
bool has_bookmark_header(std::string_view text)
{
    for (size_t at = 0; at < text.size();) {
        size_t end = text.find('\n', at);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view line = trim(text.substr(at, end - at));
        if (starts_with(line, "# Frequency") && line.find(';') != std::string_view::npos)
            return true;
        // The header stands near the top: the tag table is short.
        if (!line.empty() && line[0] != '#' && line.find(';') == std::string_view::npos)
            return false;
        at = end + 1;
    }
    return false;
}

// The schedule's header: "kHz:75;Time(UTC):93;Days:59;...".
bool is_schedule_header(std::string_view line)
{
    return starts_with(line, "kHz") && line.find(";Time(UTC)") != std::string_view::npos;
}

// rir10's own lines: a field 7 followed by a comma, so seven commas.
bool has_rir10_line(std::string_view text)
{
    // The count starts again at each LF, so the seven commas must stand on one line; commas spread
    // over several lines do not add up.
    int commas = 0;
    for (const char c : text) {
        if (c == '\n')
            commas = 0;
        else if (c == ',' && ++commas == 7)
            return true;
    }
    return false;
}

// Indexed by not_taken_why, so the texts must stay in the order of that enum.
const char* const why_texts[NUM_NOT_TAKEN] = {
    "outside 0.1-2000 MHz",
    "in a band the DJ-X10T does not receive",
    "a mode the receiver lacks",
    "the same frequency as an earlier row",
};

int count_rows(std::string_view text)
{
    int n = 0;
    for (const char c : text)
        n += c == '\n';
    // A last line without a line end counts too: "a\nb" and "a\nb\n" are both 2 rows, and an empty
    // text is 0.
    return n + (!text.empty() && text.back() != '\n');
}

}  // namespace

list_kind tell_list_kind(std::string_view text)
{
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);
    // JSON may begin with blank lines; the other kinds begin with their header.
    const size_t json_start = text.find_first_not_of(" \t\r\n");
    // An opening brace settles the kind without parsing; broken JSON is reported later, by
    // read_freq_manager.
    if (json_start != std::string_view::npos && text[json_start] == '{')
        return list_kind::freq_manager;
    const std::string_view head = trim(first_line(text));
    if (is_schedule_header(head))
        return list_kind::schedule;
    if (has_bookmark_header(text))
        return list_kind::bookmarks;
    if (is_common_csv(text))
        return list_kind::common_csv;
    // This test comes last because any line with seven commas passes it, whatever its header says.
    // A text of blanks alone also counts as rir10's own list, not as unknown.
    if (trim(text).empty() || has_rir10_line(text))
        return list_kind::rir10_csv;
    return list_kind::unknown;
}

const char* list_kind_name(list_kind kind)
{
    switch (kind) {
    case list_kind::rir10_csv: return "rir10 CSV list";
    case list_kind::common_csv: return "CSV channel list";
    case list_kind::bookmarks: return "bookmark file";
    case list_kind::freq_manager: return "frequency manager list";
    case list_kind::schedule: return "schedule";
    case list_kind::unknown: break;
    }
    return "file of no known kind";
}

std::string unknown_kind_text(const char* file)
{
    return std::string("can't tell what ") + file +
           " holds: not a CSV channel list, bookmark file, frequency manager list or schedule";
}

std::string_view take_line(std::string_view& text)
{
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // Without an LF the rest of text is the line and text becomes empty, so a caller can loop
    // until it is empty. "a\r\nb" gives "a" and leaves "b".
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    return line;
}

utc_day utc_day_of(long long t)
{
    const std::time_t tt = static_cast<std::time_t>(t);
    std::tm tm{};
    gmtime_r(&tt, &tm);
    // tm_wday counts from Sunday as 0: Sunday gives (0 + 6) % 7 = 6 and Monday (1 + 6) % 7 = 0.
    // tm_mon counts from 0, hence the 1 added.
    return {(tm.tm_wday + 6) % 7, tm.tm_mday, tm.tm_mon + 1};
}

channel_rec list_channel(uint32_t f, uint8_t mode, std::string_view name)
{
    // Starts from all zeros, so fields not set below hold 0 and not leftover bytes.
    channel_rec c{};
    insert_freq(c.freq, f);
    c.mode = mode;
    const int16_t band = get_autobandplan(f);
    c.step = band != NO_BANDPLAN ? x10.bandplan[band].step : 0;
    c.flags = FLAG_INUSE;
    utf8_to_label(name, c.label);
    return c;
}

bool can_hold(uint32_t f, foreign_list& out)
{
    // Range is tested first and returns at once, so a row is counted under one reason only. The
    // blocked bands matter only while rir10t is set.
    if (!freq_in_range(f)) {
        out.not_taken[OUT_OF_RANGE]++;
        return false;
    }
    if (rir10t && x10t_blocked(f)) {
        out.not_taken[X10T_BAND]++;
        return false;
    }
    return true;
}

std::string list_problem_text(const csv_problem& p)
{
    if (p.line > 0)
        return problem_text(p);
    return p.column + " \"" + p.value + "\": " + p.why;
}

std::string not_taken_text(const foreign_list& list)
{
    int total = 0, reasons = 0;
    for (const int n : list.not_taken) {
        total += n;
        reasons += n > 0;
    }
    if (total == 0)
        return "";
    char text[64];
    std::snprintf(text, sizeof text, "%d row%s not taken: ", total, total == 1 ? "" : "s");
    std::string out = text;
    const char* sep = "";
    for (int i = 0; i < NUM_NOT_TAKEN; i++) {
        if (list.not_taken[i] == 0)
            continue;
        out += sep;
        // With a single reason the total in front already gives the number, so counts are written
        // only when there are several.
        if (reasons > 1)
            out += std::to_string(list.not_taken[i]) + " ";
        out += why_texts[i];
        sep = ", ";
    }
    return out;
}

std::string list_summary(const foreign_list& list, int first, int last)
{
    const size_t n = list.channels.size();
    char a[8], b[8], text[64];
    channel_name(a, first);
    channel_name(b, last);
    if (n == 1)
        std::snprintf(text, sizeof text, "1 channel, %s", a);
    else
        std::snprintf(text, sizeof text, "%zu channels, %s - %s", n, a, b);
    std::string out = text;
    const std::string left = not_taken_text(list);
    if (!left.empty())
        out += "; " + left;
    if (list.unknown_days > 0) {
        std::snprintf(text, sizeof text, "; %d row%s kept with days not understood", list.unknown_days,
                      list.unknown_days == 1 ? "" : "s");
        out += text;
    }
    return out;
}

bool parse_scaled(std::string_view text, double scale, uint32_t& out)
{
    text = trim(text);
    bool digits = false, point = false;
    for (const char c : text) {
        // Only digits and one point get through, since from_chars would also take "-5", "1e5",
        // "inf" or "nan".
        if (c >= '0' && c <= '9')
            digits = true;
        else if (c == '.' && !point)
            point = true;
        else
            return false;
    }
    if (!digits)
        return false;
    double value = 0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), value);
    // When the number is out of range, from_chars leaves value at 0, so the error code is tested
    // as well as the product. This also keeps the cast below within 32 bits.
    if (r.ec == std::errc::result_out_of_range || value * scale >= 4294967295.0) {
        out = UINT32_MAX;
        return true;
    }
    if (r.ec != std::errc() || r.ptr != text.data() + text.size())
        return false;
    // Rounded, not cut off, as products are inexact: 0.29 times 100 falls just below 29 in a
    // double. "17895.5" with scale 100 gives 1789550.
    out = static_cast<uint32_t>(std::llround(value * scale));
    return true;
}

int read_foreign_list(std::string_view text, list_kind kind, const list_filters& filters, foreign_list& out)
{
    // Cleared first, so counts, problems and channels of an earlier read cannot mix with this one.
    out = foreign_list{};
    out.kind = kind;
    // Lines are counted, not channels, so headers, comments and the lines of a JSON file all count
    // towards the limit.
    const int rows = count_rows(text);
    if (rows > LIST_ROWS_MAX) {
        out.error = with_commas(rows) + " rows; lists of at most " + with_commas(LIST_ROWS_MAX) + " rows are read";
        return -1;
    }
    int r = -1;
    switch (kind) {
    case list_kind::bookmarks: r = read_bookmarks(text, filters, out); break;
    case list_kind::freq_manager: r = read_freq_manager(text, filters, out); break;
    case list_kind::schedule: r = read_schedule(text, filters, out); break;
    default: out.error = "not a bookmark file, frequency manager list or schedule"; break;
    }
    // Looks only at reads that succeeded, so a failed reader's own error or problems are kept.
    // When rows were left out, the message gives the reasons.
    if (r == 0 && out.channels.empty()) {
        const std::string left = not_taken_text(out);
        out.error = left.empty() ? "it holds no channels" : "nothing to import: " + left;
        r = -1;
    }
    return r;
}
