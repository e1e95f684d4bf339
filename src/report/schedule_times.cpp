/*
 * Turns the text fields of a schedule row into numbers and a day mask, and tests whether such a
 * row covers a given minute, weekday or date. The parsers trim blanks first and signal a malformed
 * field by their return value; the tests take numbers already checked and look at no text. Nothing
 * is kept between calls.
 */
#include "report/schedule_times.h"

#include "base/ascii.h"

namespace {

constexpr const char* day_names[7] = {"Mo", "Tu", "We", "Th", "Fr", "Sa", "Su"};
constexpr const char* full_names[7] = {"Monday", "Tuesday", "Wednesday", "Thursday",
                                       "Friday", "Saturday", "Sunday"};

bool four_digits(std::string_view text, int& hi, int& lo)
{
    if (text.size() != 4)
        return false;
    for (const char c : text)
        if (!ascii_is_digit(c))
            return false;
    hi = (text[0] - '0') * 10 + (text[1] - '0');
    lo = (text[2] - '0') * 10 + (text[3] - '0');
    return true;
}

std::string_view trimmed(std::string_view s)
{
    while (!s.empty() && ascii_is_blank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && ascii_is_blank(s.back()))
        s.remove_suffix(1);
    return s;
}

// Minutes of HHMM up to 2400; -1 otherwise.
int minutes(std::string_view text)
{
    int h, m;
    // four_digits leaves h and m unset when it fails, so it must stay first in this chain.
    if (!four_digits(text, h, m) || m > 59 || h > 24 || (h == 24 && m != 0))
        return -1;
    return h * 60 + m;
}

// "Mo" or "Mo-Fr" (running on past Sunday: "Sa-Mo") into days.
bool day_span(std::string_view text, uint8_t& days)
{
    const size_t dash = text.find('-');
    const int a = weekday_of(text.substr(0, dash));
    const int b = dash == std::string_view::npos ? a : weekday_of(text.substr(dash + 1));
    if (a < 0 || b < 0)
        return false;
    // The end is tested after the bit is set, so a single day marks itself and stops. "Sa-Mo" goes
    // from 5 to 0 and sets bits 5, 6 and 0.
    for (int d = a;; d = (d + 1) % 7) {
        days |= uint8_t(1 << d);
        if (d == b)
            return true;
    }
}

bool has_day(uint8_t days, int weekday)
{
    // Callers pass weekday - 1 for the day before, which is -1 on Monday; adding 7 makes that 6,
    // Sunday.
    return (days >> ((weekday + 7) % 7)) & 1;
}

}  // namespace

bool parse_air_time(std::string_view text, air_time& out)
{
    text = trimmed(text);
    if (text.size() != 9 || text[4] != '-')
        return false;
    const int a = minutes(text.substr(0, 4)), b = minutes(text.substr(5));
    // 2400 is good as a stop only: "2300-2400" gives 1380 and 1440.
    if (a < 0 || b < 0 || a == 1440)
        return false;
    out = {a, b};
    return true;
}

int parse_hhmm(std::string_view text)
{
    const int m = minutes(trimmed(text));
    return m == 1440 ? -1 : m;
}

int weekday_of(std::string_view text)
{
    text = trimmed(text);
    for (int d = 0; d < 7; d++)
        if (text.size() == 2 && ascii_upper(text[0]) == day_names[d][0] &&
            ascii_upper(text[1]) == ascii_upper(day_names[d][1]))
            return d;
    return -1;
}

const char* weekday_name(int weekday)
{
    return weekday >= 0 && weekday < 7 ? full_names[weekday] : "";
}

bool parse_days(std::string_view text, uint8_t& days)
{
    text = trimmed(text);
    days = 0;
    if (text.empty()) {
        days = EVERY_DAY;
        return true;
    }
    // Weekday numbers: "1245" sets bits 0, 1, 3 and 4, or 0x1B. On false, days may be partly
    // filled.
    if (ascii_is_digit(text[0])) {
        for (const char c : text) {
            if (c < '1' || c > '7')
                return false;
            days |= uint8_t(1 << (c - '1'));
        }
        return true;
    }
    while (!text.empty()) {
        const size_t comma = text.find(',');
        if (!day_span(trimmed(text.substr(0, comma)), days))
            return false;
        // Without another comma the whole rest goes, which ends the loop.
        text.remove_prefix(comma == std::string_view::npos ? text.size() : comma + 1);
    }
    return days != 0;
}

bool on_air(const air_time& t, uint8_t days, int weekday, int at)
{
    // Equal times count as the whole day, not as no time at all.
    if (t.start == t.stop || (t.start == 0 && t.stop == 1440))
        return has_day(days, weekday);
    if (t.start < t.stop)
        return at >= t.start && at < t.stop && has_day(days, weekday);
    // Past midnight: the evening of a day it starts, the morning after.
    return (at >= t.start && has_day(days, weekday)) || (at < t.stop && has_day(days, weekday - 1));
}

bool on_air_on(const air_time& t, uint8_t days, int weekday)
{
    // The stop must be above 0: "2300-0000" ends at midnight and reaches no minute of the next
    // day.
    return has_day(days, weekday) || (t.start > t.stop && t.stop > 0 && has_day(days, weekday - 1));
}

int parse_ddmm(std::string_view text)
{
    text = trimmed(text);
    if (text.empty())
        return 0;
    int d, m;
    if (!four_digits(text, d, m) || d < 1 || d > 31 || m < 1 || m > 12)
        return -1;
    // Months are 32 apart and days end at 31, so dates sort correctly; the smallest is 33, which
    // keeps 0 free for an open date.
    return m * 32 + d;
}

bool in_dates(int date, int start, int stop)
{
    // From 2710 (347) to 2803 (124), 15 January (47) is inside and 15 July (239) outside.
    if (start > 0 && stop > 0 && start > stop)
        return date >= start || date <= stop;
    return (start == 0 || date >= start) && (stop == 0 || date <= stop);
}
