// The schedule's times and days, read as the schedule's own notes give
// them: times "HHMM-HHMM" in UTC, a stop before the start running past
// midnight ("2300-0100"); days "Mo-Fr", "Sa,Su", "1245" (weekday numbers, 1
// Monday to 7 Sunday), "Su", empty for every day; dates DDMM.
#pragma once

#include <cstdint>
#include <string_view>

// A broadcast's hours: minutes after 00:00 UTC, stop up to 1440 (2400).
struct air_time {
    int start = 0, stop = 0;
};

// "0000-0100" into out; false for anything else (hours above 24, minutes
// above 59, a start at 2400).
bool parse_air_time(std::string_view text, air_time& out);

// "0300" as minutes after 00:00, 0..1439; -1 for anything else.
int parse_hhmm(std::string_view text);

// Weekdays as bits, bit 0 Monday .. bit 6 Sunday.
inline constexpr uint8_t EVERY_DAY = 0x7F;

// The days of a Days field: EVERY_DAY for an empty one; false for a form
// not understood (such as "irr" or "Ram"), which the caller keeps.
bool parse_days(std::string_view text, uint8_t& days);

// "Mo" .. "Su" in any letter case: 0 .. 6; -1 otherwise.
int weekday_of(std::string_view text);
// "Monday" .. "Sunday".
const char* weekday_name(int weekday);

// Whether a broadcast of these hours on these days is on the air at minute
// `at` of weekday `weekday`: one that runs past midnight is on the air the
// next morning too.
bool on_air(const air_time& t, uint8_t days, int weekday, int at);
// Whether it is on the air at any time of weekday `weekday`.
bool on_air_on(const air_time& t, uint8_t days, int weekday);

// A DDMM date as day-of-year order (month * 32 + day); 0 for an empty
// field, -1 for one that is no date.
int parse_ddmm(std::string_view text);
// Whether date (month * 32 + day) lies from start to stop (either 0: open
// on that side); a start after the stop runs over the new year.
bool in_dates(int date, int start, int stop);
