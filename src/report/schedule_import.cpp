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

}  // namespace

int read_schedule(std::string_view raw, const list_filters& filters, foreign_list& out)
{
    if (raw.substr(0, 3) == "\xEF\xBB\xBF")
        raw.remove_prefix(3);
    // The schedule is Windows-1252; one saved again as UTF-8 is taken as it is.
    std::string converted;
    if (!is_utf8(raw))
        converted = cp1252_to_utf8(raw);
    const std::string_view text = converted.empty() ? raw : std::string_view(converted);

    std::vector<std::string_view> fields;
    int at[NUM_COLUMNS];
    for (int& a : at)
        a = -1;
    int named = 0;   // columns the header names: a row has at least these

    const int weekday = filters.weekday >= 0 ? filters.weekday : filters.on >= 0 ? filters.today.weekday : -1;
    const int today = filters.today.month * 32 + filters.today.day;
    const bool days_filter = weekday >= 0;
    const bool any_filter = days_filter || !filters.language.empty() || !filters.target.empty() ||
                            filters.band_high > 0;
    std::unordered_set<uint32_t> taken;
    int kept = 0;

    size_t pos = 0;
    for (int line = 1; pos < text.size(); line++) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view row = text.substr(pos, end - pos);
        pos = end + 1;
        if (!row.empty() && row.back() == '\r')
            row.remove_suffix(1);
        split(row, fields);
        if (line == 1) {
            for (int i = 0; i < int(fields.size()); i++) {
                const std::string_view name = trim(fields[size_t(i)].substr(0, fields[size_t(i)].find(':')));
                named += !name.empty();
                for (int c = 0; c < NUM_COLUMNS; c++)
                    if (at[c] < 0 && name == column_names[c])
                        at[c] = i;
            }
            if (at[KHZ] < 0 || at[TIME] < 0 || at[STATION] < 0) {
                out.error = "a schedule header without kHz, Time(UTC) and Station";
                return -1;
            }
            continue;
        }
        if (trim(row).empty())
            continue;
        if (int(fields.size()) < named) {
            char why[64];
            std::snprintf(why, sizeof why, "too few fields: %zu of %d", fields.size(), named);
            out.problems.push_back({line, "", "", why});
            continue;
        }
        const auto get = [&](column c) { return at[c] >= 0 ? fields[size_t(at[c])] : std::string_view(); };

        uint32_t f = 0;
        if (!parse_scaled(get(KHZ), 100, f)) {
            out.problems.push_back({line, "kHz", std::string(get(KHZ)), "no number of kHz where the frequency stands"});
            continue;
        }
        air_time t;
        if (!parse_air_time(get(TIME), t)) {
            out.problems.push_back({line, "Time(UTC)", std::string(get(TIME)), "not a time as HHMM-HHMM"});
            continue;
        }
        const int start = parse_ddmm(get(START)), stop = parse_ddmm(get(STOP));
        if (start < 0 || stop < 0) {
            const bool bad_start = start < 0;
            out.problems.push_back({line, bad_start ? "Start" : "Stop", std::string(get(bad_start ? START : STOP)),
                                    "not a date as DDMM"});
            continue;
        }
        if (!out.problems.empty())
            continue;   // checking the rest of the file, nothing more to keep

        uint8_t days = EVERY_DAY;
        const bool days_known = parse_days(get(DAYS), days);
        if (days_filter && days_known &&
            !(filters.on >= 0 ? on_air(t, days, weekday, filters.on) : on_air_on(t, days, weekday))) {
            out.left_by_filters++;
            continue;
        }
        if ((filters.on >= 0 && !in_dates(today, start, stop)) ||
            (!filters.language.empty() && !holds_code(get(LANGUAGE), filters.language)) ||
            (!filters.target.empty() && !holds_code(get(TARGET), filters.target)) ||
            (filters.band_high > 0 && (f < filters.band_low || f > filters.band_high))) {
            out.left_by_filters++;
            continue;
        }
        kept++;
        out.unknown_days += days_filter && !days_known;
        if (!can_hold(f, out))
            continue;
        if (!taken.insert(f).second) {
            out.not_taken[SAME_FREQUENCY]++;
            continue;
        }
        out.channels.push_back(list_channel(f, MODE_AM, trim(get(STATION))));
    }
    if (!out.problems.empty())
        return -1;
    if (named == 0) {
        out.error = "no schedule header";
        return -1;
    }
    if (kept == 0 && any_filter) {
        out.error = nothing_kept(filters, weekday);
        return -1;
    }
    return 0;
}
