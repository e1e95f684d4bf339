// The shortwave broadcast schedule: a header "kHz:75;Time(UTC):93;Days:59;
// ITU:49;Station:201;Lng:49;Target:62;Remarks:135;P:35;Start:60;Stop:60;"
// (the columns by their names before the colon), then a row per broadcast.
// Every row becomes an AM channel at its frequency labelled with the
// station, one channel per frequency; the filters choose the rows.
#include "report/foreign_list.h"

#include "base/ascii.h"
#include "platform/cp1252.h"
#include "report/common_csv.h"
#include "report/schedule_times.h"

#include <cstdio>
#include <unordered_set>
#include <vector>

namespace {

enum column { KHZ, TIME, DAYS, STATION, LANGUAGE, TARGET, START, STOP, NUM_COLUMNS };
const char* const column_names[NUM_COLUMNS] = {"kHz", "Time(UTC)", "Days", "Station",
                                               "Lng", "Target",    "Start", "Stop"};

constexpr uint8_t MODE_AM = 1;

// Splits line at every ';' into fields (views into line).
void split(std::string_view line, std::vector<std::string_view>& fields)
{
    fields.clear();
    for (;;) {
        const size_t at = line.find(';');
        fields.push_back(line.substr(0, at));
        if (at == std::string_view::npos)
            return;
        line.remove_prefix(at + 1);
    }
}

bool same_code(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); i++)
        if (ascii_upper(a[i]) != ascii_upper(b[i]))
            return false;
    return true;
}

// A field of codes ("E", "E,F") holds code.
bool holds_code(std::string_view field, std::string_view code)
{
    for (;;) {
        const size_t at = field.find(',');
        if (same_code(trim(field.substr(0, at)), code))
            return true;
        if (at == std::string_view::npos)
            return false;
        field.remove_prefix(at + 1);
    }
}

std::string mhz(uint32_t f)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", f / 100000.0);
    return text;
}

// The message for filters that left nothing: "no row is on the air at 0300
// on Monday", with the other filters after it.
std::string nothing_kept(const list_filters& f, int weekday)
{
    std::string out = "no row is";
    if (f.on >= 0) {
        char at[48];
        std::snprintf(at, sizeof at, " on the air at %02d%02d on %s", f.on / 60, f.on % 60, weekday_name(weekday));
        out += at;
    } else if (weekday >= 0) {
        out += std::string(" on the air on ") + weekday_name(weekday);
    }
    const char* sep = out.size() > 9 ? "," : "";
    if (!f.language.empty())
        out += std::string(sep) + " in language " + f.language, sep = ",";
    if (!f.target.empty())
        out += std::string(sep) + " for target " + f.target, sep = ",";
    if (f.band_high > 0)
        out += std::string(sep) + " in " + mhz(f.band_low) + "-" + mhz(f.band_high) + " MHz";
    return out;
}

// The schedule's text: a UTF-8 byte order mark left out; a schedule in
// Windows-1252 converted into converted, one saved again as UTF-8 taken as it is.
std::string_view schedule_text(std::string_view raw, std::string& converted)
{
    if (raw.substr(0, 3) == "\xEF\xBB\xBF")
        raw.remove_prefix(3);
    if (!is_utf8(raw))
        converted = cp1252_to_utf8(raw);
    return converted.empty() ? raw : std::string_view(converted);
}

// Where the header put each column (-1: not there), and how many columns
// it names: a row has at least these.
struct schedule_header {
    int at[NUM_COLUMNS];
    int named = 0;

    schedule_header()
    {
        for (int& a : at)
            a = -1;
    }

    std::string_view get(const std::vector<std::string_view>& fields, column c) const
    {
        return at[c] >= 0 ? fields[size_t(at[c])] : std::string_view();
    }
};

// Reads the header's fields into header; -1 with out.error when it lacks a
// column every row needs.
int read_header(const std::vector<std::string_view>& fields, schedule_header& header, foreign_list& out)
{
    for (int i = 0; i < int(fields.size()); i++) {
        const std::string_view name = trim(fields[size_t(i)].substr(0, fields[size_t(i)].find(':')));
        header.named += !name.empty();
        for (int c = 0; c < NUM_COLUMNS; c++)
            if (header.at[c] < 0 && name == column_names[c])
                header.at[c] = i;
    }
    if (header.at[KHZ] < 0 || header.at[TIME] < 0 || header.at[STATION] < 0) {
        out.error = "a schedule header without kHz, Time(UTC) and Station";
        return -1;
    }
    return 0;
}

// A row's fields as the filters and the channel take them.
struct broadcast {
    uint32_t f = 0;   // 10 Hz units
    air_time t;
    int start = 0, stop = 0;   // dates, 0: open
};

// Reads row `line`'s fields into b; false, with the problem added to out,
// for a row that is malformed.
bool read_broadcast(int line, const std::vector<std::string_view>& fields, const schedule_header& header,
                    broadcast& b, foreign_list& out)
{
    const auto get = [&](column c) { return header.get(fields, c); };
    if (int(fields.size()) < header.named) {
        char why[64];
        std::snprintf(why, sizeof why, "too few fields: %zu of %d", fields.size(), header.named);
        out.problems.push_back({line, "", "", why});
        return false;
    }
    if (!parse_scaled(get(KHZ), 100, b.f)) {
        out.problems.push_back({line, "kHz", std::string(get(KHZ)), "no number of kHz where the frequency stands"});
        return false;
    }
    if (!parse_air_time(get(TIME), b.t)) {
        out.problems.push_back({line, "Time(UTC)", std::string(get(TIME)), "not a time as HHMM-HHMM"});
        return false;
    }
    b.start = parse_ddmm(get(START));
    b.stop = parse_ddmm(get(STOP));
    if (b.start < 0 || b.stop < 0) {
        const bool bad_start = b.start < 0;
        out.problems.push_back({line, bad_start ? "Start" : "Stop", std::string(get(bad_start ? START : STOP)),
                                "not a date as DDMM"});
        return false;
    }
    return true;
}

// The filters as every row is held to them: the weekday asked (that of
// today when only a time is), today's date in day-of-year order.
struct schedule_filter {
    const list_filters& f;
    int weekday;
    int today;
    bool days;   // a weekday to be on the air on
    bool any;    // some filter at all

    explicit schedule_filter(const list_filters& filters)
        : f(filters),
          weekday(f.weekday >= 0 ? f.weekday : f.on >= 0 ? f.today.weekday : -1),
          today(f.today.month * 32 + f.today.day),
          days(weekday >= 0),
          any(days || !f.language.empty() || !f.target.empty() || f.band_high > 0)
    {
    }

    // Whether the filters keep b, of days (when days_known) and the row's
    // fields; a row of days not understood passes the day filter.
    bool keeps(const broadcast& b, uint8_t row_days, bool days_known, std::string_view language,
               std::string_view target) const
    {
        if (days && days_known &&
            !(f.on >= 0 ? on_air(b.t, row_days, weekday, f.on) : on_air_on(b.t, row_days, weekday)))
            return false;
        return !((f.on >= 0 && !in_dates(today, b.start, b.stop)) ||
                 (!f.language.empty() && !holds_code(language, f.language)) ||
                 (!f.target.empty() && !holds_code(target, f.target)) ||
                 (f.band_high > 0 && (b.f < f.band_low || b.f > f.band_high)));
    }
};

// Adds the channel of a kept row at f, unless it cannot be held or a row
// before took its frequency (counted in out).
void keep_channel(uint32_t f, std::string_view station, std::unordered_set<uint32_t>& taken, foreign_list& out)
{
    if (!can_hold(f, out))
        return;
    if (!taken.insert(f).second) {
        out.not_taken[SAME_FREQUENCY]++;
        return;
    }
    out.channels.push_back(list_channel(f, MODE_AM, trim(station)));
}

}  // namespace

int read_schedule(std::string_view raw, const list_filters& filters, foreign_list& out)
{
    std::string converted;
    const std::string_view text = schedule_text(raw, converted);
    const schedule_filter filter(filters);
    schedule_header header;
    std::vector<std::string_view> fields;
    std::unordered_set<uint32_t> taken;
    int kept = 0;

    std::string_view rest = text;
    for (int line = 1; !rest.empty(); line++) {
        const std::string_view row = take_line(rest);
        split(row, fields);
        if (line == 1) {
            if (read_header(fields, header, out) < 0)
                return -1;
            continue;
        }
        if (trim(row).empty())
            continue;
        broadcast b;
        if (!read_broadcast(line, fields, header, b, out))
            continue;
        if (!out.problems.empty())
            continue;   // checking the rest of the file, nothing more to keep

        uint8_t days = EVERY_DAY;
        const bool days_known = parse_days(header.get(fields, DAYS), days);
        if (!filter.keeps(b, days, days_known, header.get(fields, LANGUAGE), header.get(fields, TARGET))) {
            out.left_by_filters++;
            continue;
        }
        kept++;
        out.unknown_days += filter.days && !days_known;
        keep_channel(b.f, header.get(fields, STATION), taken, out);
    }
    if (!out.problems.empty())
        return -1;
    if (header.named == 0) {
        out.error = "no schedule header";
        return -1;
    }
    if (kept == 0 && filter.any) {
        out.error = nothing_kept(filters, filter.weekday);
        return -1;
    }
    return 0;
}
