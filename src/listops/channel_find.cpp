/*
 * A typed query is first parsed into a find_query, which then serves any number of searches over
 * x10. Parsing decides the kind once and converts frequencies to the 10 Hz units of the records
 * and texts to upper case, so that channel_matches can compare directly. find_all and find_next
 * both rely on channel_matches and scan the table in channel order; they differ in what they
 * report.
 */
#include "listops/channel_find.h"

#include "base/ascii.h"
#include "image/code_tables.h"
#include "image/freq.h"

#include <cstdio>
#include <cstring>
#include <string_view>

namespace {

const char* skip_blanks(const char* p)
{
    while (*p == ' ')
        p++;
    return p;
}

// MHz with at most five decimals ("145.5", ".1", "2000") into 10 Hz units,
// moving p past it; false when no such number stands at p.
bool read_mhz(const char*& p, uint32_t& out)
{
    // Digits gather as one integer and the point is only remembered: "145.5" gives 1455 with one
    // decimal, and four more zeros make it 14550000. 64 bits are needed because 99999.99999 would
    // not fit in 32.
    uint64_t units = 0;
    int whole = 0, decimals = 0;
    bool point = false;
    // A second point ends the number instead of failing; p then rests on it and the caller rejects
    // what is left over.
    for (; ascii_is_digit(*p) || (*p == '.' && !point); p++) {
        if (*p == '.') {
            point = true;
            continue;
        }
        if (point ? ++decimals > 5 : ++whole > 5)
            return false;
        units = units * 10 + uint64_t(*p - '0');
    }
    if (whole + decimals == 0)
        return false;
    for (; decimals < 5; decimals++)
        units *= 10;
    // The largest value that passes is 42949.67295 MHz.
    if (units > UINT32_MAX)
        return false;
    out = uint32_t(units);
    return true;
}

// Tests the characters, not the form: "10-4" and even "-" count as numeric, and read_frequencies
// then refuses them with a message.
bool numeric(const char* s)
{
    if (!*s)
        return false;
    for (; *s; s++)
        if (!ascii_is_digit(*s) && *s != '.' && *s != '-' && *s != ' ')
            return false;
    return true;
}

// The channel's label as the table shows it, upper-cased: from a zero byte
// on blanks.
void shown_label(const channel_rec& c, char* out)
{
    bool ended = false;
    for (int i = 0; i < LABEL_SIZE; i++) {
        // Once a zero byte is met the rest is blanked, so bytes left behind it cannot match.
        ended = ended || c.label[i] == '\0';
        out[i] = ended ? ' ' : ascii_upper(c.label[i]);
    }
    out[LABEL_SIZE] = '\0';
}

// The frequency ("145.5") or range ("144-146") in MHz that r.typed holds,
// into r; -1 with the reason in error.
int read_frequencies(find_query& r, char* error, size_t size)
{
    const char* p = skip_blanks(r.typed);
    uint32_t low = 0, high = 0;
    bool ok = read_mhz(p, low);
    p = skip_blanks(p);
    const bool range = ok && *p == '-';
    if (range) {
        p = skip_blanks(p + 1);
        ok = read_mhz(p, high);
        p = skip_blanks(p);
    }
    // Text left after the number or range makes the whole query fail, as in "145.5 146".
    if (!ok || *p) {
        std::snprintf(error, size, "%s: not a frequency (145.5) or a range (144-146) in MHz.", r.typed);
        return -1;
    }
    if (range && low > high) {
        std::snprintf(error, size, "%s: the range starts above its end; give the lower frequency first.", r.typed);
        return -1;
    }
    r.kind = range ? find_kind::range : find_kind::frequency;
    r.low = low;
    r.high = range ? high : low;
    return 0;
}

}  // namespace

int parse_find_query(const char* typed, find_query& q, char* error, size_t size)
{
    // Built up in a local, so that q is assigned only once the query has been accepted.
    find_query r;
    const char* start = skip_blanks(typed);
    size_t len = std::strlen(start);
    while (len > 0 && start[len - 1] == ' ')
        len--;
    // Holds at most 63 characters; the parsing below works on this copy.
    std::snprintf(r.typed, sizeof r.typed, "%.*s", int(len), start);
    if (len == 0) {
        std::snprintf(error, size, "Nothing to find: type a frequency, a range such as 144-146 or a text.");
        return -1;
    }
    std::string_view body(r.typed);
    // The size test keeps a lone quote mark from counting as both the opening and the closing one.
    const bool quoted = body.size() >= 2 && body.front() == '"' && body.back() == '"';
    if (!quoted && numeric(r.typed)) {
        if (read_frequencies(r, error, size) != 0)
            return -1;
        q = r;
        return 0;
    }
    if (quoted)
        body = body.substr(1, body.size() - 2);
    if (body.empty()) {
        std::snprintf(error, size, "Nothing to find: the quotes hold no text.");
        return -1;
    }
    r.kind = find_kind::text;
    r.too_long = body.size() > LABEL_SIZE;
    for (size_t i = 0; i < body.size() && i < LABEL_SIZE; i++)
        r.text[i] = ascii_upper(body[i]);
    q = r;
    return 0;
}

bool channel_matches(const channel_rec& c, const find_query& q)
{
    if (!(c.flags & FLAG_INUSE))
        return false;
    if (q.kind == find_kind::text) {
        // text holds just the first LABEL_SIZE characters of such a query and could match wrongly,
        // so it is refused before the comparison.
        if (q.too_long)
            return false;
        char label[LABEL_SIZE + 1];
        shown_label(c, label);
        return std::strstr(label, q.text) != nullptr;
    }
    const uint32_t f = get_long_freq(c.freq);
    if (q.kind == find_kind::range)
        return f >= q.low && f <= q.high;
    // Half the step in 10 Hz units, and never less than one.
    const uint32_t half = step_hz(c.step) / 20;
    // A 12500 Hz step gives 12500 / 20 = 625, so the query 145.5 matches from 145.49375 to
    // 145.50625 MHz.
    const uint32_t near = half > 1 ? half : 1;
    // The values are unsigned, so the smaller is taken from the larger.
    return (f > q.low ? f - q.low : q.low - f) <= near;
}

int find_all(const find_query& q, int* out)
{
    int n = 0;
    for (int c = 0; c < NUM_CHANNELS; c++)
        if (channel_matches(x10.channel[c], q))
            out[n++] = c;
    return n;
}

// A single pass serves both the search and the count. With matches at 5, 20 and 40, after = 20
// gives channel 40 with index 3 of 3; after = 40 finds nothing further and wraps to channel 5 with
// index 1.
find_result find_next(const find_query& q, int after)
{
    find_result r;
    int first = -1;
    for (int c = 0; c < NUM_CHANNELS; c++) {
        if (!channel_matches(x10.channel[c], q))
            continue;
        r.count++;
        if (first < 0)
            first = c;
        if (r.chan < 0 && c > after) {
            r.chan = c;
            r.index = r.count;
        }
    }
    if (r.chan < 0 && first >= 0) {
        r.chan = first;
        r.index = 1;
        r.wrapped = true;
    }
    return r;
}
