/*
 * Imports the common CSV in two steps. check_common_csv maps the header, picks a channel for each
 * row and lets row_checker build a complete channel record, collecting records and problems
 * without touching the image. apply_common_csv then copies the records into x10. The caller must
 * apply only a check that returned 0, since applying does not look at the problem list, and should
 * do so before x10 changes again, because the records are copies taken during the check.
 */
#include "report/common_csv_import.h"

#include "base/ascii.h"
#include "base/settings.h"
#include "image/channel_use.h"
#include "image/codecs.h"
#include "report/common_csv.h"
#include "report/csv_records.h"

#include <cstdio>
#include <cstring>

namespace {

// The order must match used_names, which is indexed by these values. DUPLEX and TONE are read only
// to count the rows that set them.
enum column { LOCATION, NAME, FREQUENCY, MODE, TSTEP, SKIP, DUPLEX, TONE, NUM_USED };
const char* const used_names[NUM_USED] = {"Location", "Name", "Frequency", "Mode",
                                          "TStep",    "Skip", "Duplex",    "Tone"};

bool same_name(std::string_view a, const char* b)
{
    // Comparing lengths first keeps the prefix comparison from accepting a longer name.
    return a.size() == std::strlen(b) && ascii_prefix_caseeq(a.data(), b, a.size());
}

// Where each column the import reads stands in a row; -1 when absent.
struct column_map {
    int at[NUM_USED];

    explicit column_map(const csv_record& header)
    {
        for (int& a : at)
            a = -1;
        for (int i = 0; i < int(header.fields.size()); i++)
            for (int c = 0; c < NUM_USED; c++)
                if (at[c] < 0 && same_name(trim(header.fields[size_t(i)]), used_names[c]))
                    at[c] = i;
    }

    std::string_view get(const csv_record& row, column c) const
    {
        const int i = at[c];
        // A row shorter than the header reads as having empty cells. The view points into row and
        // is good only until row changes.
        return i >= 0 && i < int(row.fields.size()) ? std::string_view(row.fields[size_t(i)]) : "";
    }
};

bool blank_row(const csv_record& row)
{
    for (const std::string& f : row.fields)
        if (!trim(f).empty())
            return false;
    return true;
}

// A Location: decimal digits, 0 up to what still lands on a channel.
int location_of(std::string_view text)
{
    text = trim(text);
    // Five digits keep n at 99999 or less, far from overflowing an int. Whether the number lands
    // on a channel is tested by check_common_csv.
    if (text.empty() || text.size() > 5)
        return -1;
    int n = 0;
    for (const char c : text) {
        if (!ascii_is_digit(c))
            return -1;
        n = n * 10 + (c - '0');
    }
    return n;
}

class row_checker {
public:
    row_checker(const column_map& m, bool decimal_comma, common_csv_check& result)
        : map(m), comma(decimal_comma), out(result)
    {
    }

    // The row's channel into rec (its other bytes already in place); false,
    // with the problems listed, when the row cannot be imported.
    bool check(const csv_record& row, channel_rec& rec)
    {
        bool ok = true;
        // Does not leave the function, so one row can list a frequency, a mode and a skip problem
        // together.
        auto fail = [&](column c, std::string_view value, const char* why) {
            out.problems.push_back({row.line, used_names[c], std::string(value), why});
            ok = false;
        };

        uint32_t f = 0;
        const std::string_view freq = map.get(row, FREQUENCY);
        if (!parse_mhz(freq, comma, f))
            fail(FREQUENCY, freq, trim(freq).empty() ? "no frequency" : "not a frequency in MHz");
        else if (!freq_in_range(f))
            fail(FREQUENCY, freq, "outside 0.1 to 2000 MHz");
        else if (rir10t && x10t_blocked(f))
            fail(FREQUENCY, freq, "the DJ-X10T does not receive 824-849 or 869-895 MHz");

        // Without a Mode column each row gets code 7, Auto; with one, an empty cell is a problem.
        int mode = 7;
        if (map.at[MODE] >= 0) {
            const std::string_view m = map.get(row, MODE);
            mode = common_mode_code(trim(m));
            if (mode < 0)
                fail(MODE, m, trim(m).empty() ? "no mode" : "not AM, FM, NFM, WFM, USB, LSB, CW or Auto");
        }

        const std::string_view skip = trim(map.get(row, SKIP));
        const bool skipped = same_name(skip, "S");
        // "P" is accepted but does not set the skip flag; only "S" does.
        if (!skipped && !skip.empty() && !same_name(skip, "P"))
            fail(SKIP, map.get(row, SKIP), "not S, P or empty");

        // rec is changed only below this point, so a rejected row leaves it as it came in.
        if (!ok)
            return false;
        insert_freq(rec.freq, f);
        rec.mode = static_cast<uint8_t>(mode);
        // Unlike the mode, a step that matches no code is no problem: it becomes 0, automatic. A
        // missing column gives 21, as an empty cell does.
        rec.step = map.at[TSTEP] >= 0 ? common_step_code(map.get(row, TSTEP), comma) : 21;
        // In use, with the file's own mode and step: no automatic mode or
        // step from the bandplan, no attenuator. Bits 3 and 4 are kept.
        rec.flags = static_cast<uint8_t>((rec.flags & 0x18) | FLAG_INUSE | (skipped ? FLAG_SKIP : 0));
        utf8_to_label(map.get(row, NAME), rec.label);
        return true;
    }

private:
    const column_map& map;
    bool comma;
    common_csv_check& out;
};

}  // namespace

int check_common_csv(std::string_view text, csv_place place, common_csv_check& out, int from)
{
    out = common_csv_check{};
    const char sep = csv_separator(text);
    csv_reader reader(text, sep);
    csv_record row;
    if (!reader.next(row))
        return 0;
    const column_map map(row);
    // In a file separated by semicolons a comma can be the decimal point, so "146,94" is read as a
    // number there.
    row_checker checker(map, sep == ';', out);
    bool seen[NUM_CHANNELS] = {};
    int next = place == csv_place::from_channel ? from : first_after_last_used(x10);

    while (reader.next(row)) {
        // Reading ends here, but the rows and problems collected so far stay in out.
        if (reader.unclosed()) {
            out.problems.push_back({row.line, "", "", "a quoted field is not closed"});
            break;
        }
        // Tested before a channel is chosen, so that blank rows do not use one up.
        if (blank_row(row))
            continue;
        int chan;
        if (place == csv_place::at_location) {
            const std::string_view loc = map.get(row, LOCATION);
            const int n = location_of(loc);
            // With csvfirst at 40, Location 5 means channel 45.
            chan = n < 0 ? -1 : csvfirst + n;
            if (n < 0) {
                out.problems.push_back({row.line, "Location", std::string(loc), "not a whole number from 0"});
            } else if (chan >= NUM_CHANNELS) {
                char why[64];
                std::snprintf(why, sizeof why, "channel %d is beyond C9:39", chan);
                out.problems.push_back({row.line, "Location", std::string(loc), why});
                chan = -1;
            }
        } else {
            chan = next < NUM_CHANNELS ? next++ : -1;
            if (chan < 0)
                out.problems.push_back({row.line, "", "", "no channel left after C9:39"});
        }
        // Starts from the channel's present contents, so that the bits check keeps come from
        // there. A row without a channel borrows the contents of channel 0, only so that its other
        // cells can be checked too.
        channel_rec rec = x10.channel[chan < 0 ? 0 : chan];
        // check must stand first: with the operands swapped, a row without a channel would not
        // have its other problems listed.
        if (!checker.check(row, rec) || chan < 0)
            continue;
        if (!trim(map.get(row, DUPLEX)).empty() || !trim(map.get(row, TONE)).empty())
            out.ignored++;
        out.channels.push_back({chan, rec});
        // Adds 1 only the first time a channel turns up; a repeated one still gets its own entry
        // in channels.
        out.set += !seen[chan];
        seen[chan] = true;
        out.first = out.first < 0 || chan < out.first ? chan : out.first;
        out.last = chan > out.last ? chan : out.last;
    }
    return out.problems.empty() ? 0 : -1;
}

// Has to run before apply_common_csv, which marks these channels as in use and would make all of
// them count.
int in_use_among(const common_csv_check& checked)
{
    bool seen[NUM_CHANNELS] = {};
    int n = 0;
    for (const csv_channel& c : checked.channels) {
        n += !seen[c.chan] && channel_in_use(x10.channel[c.chan]);
        seen[c.chan] = true;
    }
    return n;
}

void apply_common_csv(const common_csv_check& checked)
{
    // Goes in file order, so the last of several rows for one channel wins.
    for (const csv_channel& c : checked.channels)
        x10.channel[c.chan] = c.rec;
}

std::string problem_text(const csv_problem& p)
{
    char head[32];
    std::snprintf(head, sizeof head, "line %d", p.line);
    // An empty column marks a problem of the row as a whole, which has no value to quote.
    if (p.column.empty())
        return std::string(head) + ": " + p.why;
    return std::string(head) + ", " + p.column + " \"" + p.value + "\": " + p.why;
}
