// Channel lists from the listener's other programs: the bookmark file of an
// SDR receiver (a tag table, then "# Frequency; Name; Modulation;
// Bandwidth; Tags" rows in Hz), the frequency manager lists of another SDR
// program (JSON) and the shortwave broadcast schedule (semicolon-separated,
// kHz, times in UTC, Windows-1252 text). They name no channel places: the
// caller places the list.
//
// The whole file is read first. A row that is malformed (no number where
// the frequency stands, too few fields, a bad time) is a problem and the
// list is not to be applied at all; a row that is well formed but cannot be
// held (outside 0.1-2000 MHz, a band the DJ-X10T does not receive, a mode
// the receiver lacks) is left out and counted, as real files hold such rows.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "image/radio_image.h"
#include "report/common_csv_import.h"

// What a file holds, told from its contents, never from its name.
enum class list_kind {
    unknown,
    rir10_csv,      // rir10's own IMPORT.CSV lines
    common_csv,     // the common channel-list CSV
    bookmarks,      // SDR bookmark file
    freq_manager,   // SDR frequency manager lists (JSON)
    schedule,       // shortwave broadcast schedule
};

list_kind tell_list_kind(std::string_view text);

// "bookmark file", "frequency manager list", "schedule", ...
const char* list_kind_name(list_kind kind);

// The message for a file of no kind: "can't tell what FILE holds: ...".
std::string unknown_kind_text(const char* file);

// A list of more rows than this is refused whole, in one line.
inline constexpr int LIST_ROWS_MAX = 99999;

// The day in UTC a schedule is filtered for.
struct utc_day {
    int weekday = 0;   // 0 Monday .. 6 Sunday
    int day = 1;       // 1..31
    int month = 1;     // 1..12
};

// The day of t (seconds since the epoch) in UTC.
utc_day utc_day_of(long long t);

// What the user keeps of a list. Empty strings and -1: no filter.
struct list_filters {
    std::string tag;        // bookmarks carrying this tag
    std::string list;       // the frequency manager list of this name
    int on = -1;            // schedule: minutes after 00:00 UTC on the air
    int weekday = -1;       // schedule: 0 Monday .. 6 Sunday
    utc_day today;          // schedule: today's weekday (with on) and date
    std::string language;   // schedule: Lng code
    std::string target;     // schedule: Target code
    uint32_t band_low = 0, band_high = 0;   // schedule: 10 Hz units, both 0: none
};

// Why a well-formed row was left out.
enum not_taken_why { OUT_OF_RANGE, X10T_BAND, NO_SUCH_MODE, SAME_FREQUENCY, NUM_NOT_TAKEN };

struct foreign_list {
    list_kind kind = list_kind::unknown;
    std::vector<channel_rec> channels;      // in file order, ready to be placed
    std::vector<csv_problem> problems;      // malformed rows: apply nothing
    int not_taken[NUM_NOT_TAKEN] = {};
    int left_by_filters = 0;                // rows the filters did not keep
    int unknown_days = 0;                   // schedule rows kept with a day form not understood
    std::string error;                      // the file as a whole could not be read
};

// Reads text, a file of kind (bookmarks, freq_manager or schedule), into
// out, with the filters that apply to that kind. 0, or -1 when out.error
// or out.problems says why nothing can be applied; an empty result after
// the filters is -1 too ("no row is on the air at 0300 on Monday").
int read_foreign_list(std::string_view text, list_kind kind, const list_filters& filters, foreign_list& out);

// The readers of each kind, without the row limit and the empty check.
int read_bookmarks(std::string_view text, const list_filters& filters, foreign_list& out);
int read_freq_manager(std::string_view text, const list_filters& filters, foreign_list& out);
int read_schedule(std::string_view text, const list_filters& filters, foreign_list& out);

// A channel of a list: in use at f (10 Hz units, in range), mode code mode,
// the step of the bandplan's band for f (as SPACE on AS takes it), else
// automatic, and the label from name (UTF-8 into code page 437, 8
// characters).
channel_rec list_channel(uint32_t f, uint8_t mode, std::string_view name);

// Counts a row of frequency f (10 Hz units) in out when it cannot be held;
// true when it can.
bool can_hold(uint32_t f, foreign_list& out);

// A malformed row as a line of text: "line 7, kHz \"x\": ...", or for a
// JSON bookmark, which has no line of its own, "list Ham, bookmark \"30 m
// CW\", frequency \"7\": ...".
std::string list_problem_text(const csv_problem& p);

// The rows not taken, for the summary: "37 rows not taken: outside
// 0.1-2000 MHz", "3 rows not taken: 2 outside 0.1-2000 MHz, 1 a mode the
// receiver lacks"; "" when every row was taken.
std::string not_taken_text(const foreign_list& list);

// The summary told before the list is applied: "212 channels, B0:00 -
// B5:11; 37 rows not taken: outside 0.1-2000 MHz", and the schedule rows
// kept with a day form not understood.
std::string list_summary(const foreign_list& list, int first, int last);

// The first line of text, its line end (LF or CR LF) left out; text moves
// past it.
std::string_view take_line(std::string_view& text);

// A decimal number ("198000", "17895.5") times scale, rounded: false for a
// text that is no such number. A value beyond what a frequency can be gives
// UINT32_MAX, which no range takes.
bool parse_scaled(std::string_view text, double scale, uint32_t& out);
