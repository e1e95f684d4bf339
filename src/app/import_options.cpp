/*
 * Turns the words after --import into an import_options, then tells which option does not fit the
 * list's kind. Each word is offered to the place, list and schedule readers in turn; the one that
 * knows it takes its values through the shared word_reader, and a word none knows can only be
 * DATAFILE or FILE. The first error is told and ends the reading. Parsing knows nothing of the
 * list's kind, so the option words are kept in out for option_not_for, which needs a successful
 * parse first.
 */
#include "app/import_options.h"

#include "app/batch_util.h"
#include "listops/channel_range.h"
#include "report/common_csv.h"
#include "report/schedule_times.h"

#include <cstring>
#include <string>

namespace {

const char usage[] = "--import takes DATAFILE FILE [PLACE] [FILTERS] (rir10 --help tells them)";

bool is(const char* word, const char* option)
{
    return std::strcmp(word, option) == 0;
}

// "5.9-6.2" in MHz, low first.
bool parse_band(const char* text, uint32_t& low, uint32_t& high)
{
    const char* dash = std::strchr(text, '-');
    // Cut at the first dash: "5.9-6.2" gives "5.9" and "6.2". Equal edges pass, but the last test
    // refuses a band whose upper edge is 0.
    return dash != nullptr && parse_mhz(std::string_view(text, size_t(dash - text)), false, low) &&
           parse_mhz(dash + 1, false, high) && low <= high && high > 0;
}

// The words after --import, read one after another.
struct word_reader {
    int argc;
    char** argv;
    int i = 0;

    // An option's value: the next word, which must be there.
    const char* value()
    {
        if (i + 1 >= argc)
            return nullptr;
        // Leaves i on the value, and the caller's loop steps past it: for "--at B3:07" at 0, i
        // becomes 1 here and 2 in the loop. A value starting with "--" is taken like any other.
        return argv[++i];
    }
};

// What an option's reader gives for a word that is none of its options.
constexpr int NOT_MINE = -1;

// --append, --at FIRST, --replace FIRST LAST: 0, 1 after telling what is
// wrong, or NOT_MINE.
int place_option(const char* w, word_reader& words, import_options& out)
{
    std::string why;
    if (is(w, "--append")) {
        out.append = true;
    } else if (is(w, "--at")) {
        const char* v = words.value();
        int chan = 0;
        if (v == nullptr || parse_channel(v, chan, why) != 0)
            return batch_fail("--import --at: %s; %s", v ? why.c_str() : "FIRST is needed",
                              "a channel is B3:07, 0127, or a bank (B3) for its first channel");
        out.placed = true;
        out.where = {place_how::at_channel, {chan, chan}};
    } else if (is(w, "--replace")) {
        const char* first = words.value();
        // LAST is read only after FIRST was there, so a null last covers either one missing.
        const char* last = first ? words.value() : nullptr;
        channel_range range;
        if (last == nullptr || parse_first_last(first, last, range, why) != 0)
            return batch_fail("--import --replace: %s; %s", last ? why.c_str() : "FIRST and LAST are needed",
                              range_forms(false).c_str());
        out.placed = true;
        // where is shared with --at, so when both are given the later one wins.
        out.where = {place_how::replace_range, range};
    } else {
        return NOT_MINE;
    }
    return 0;
}

// --tag NAME of a bookmark file, --list NAME of a frequency manager list:
// 0, 1 after telling what is wrong, or NOT_MINE.
int list_option(const char* w, word_reader& words, import_options& out)
{
    // Tested before value() is called: a word left to the next reader must not lose the word after
    // it.
    if (!is(w, "--tag") && !is(w, "--list"))
        return NOT_MINE;
    const char* v = words.value();
    if (v == nullptr || *v == '\0')
        return batch_fail("%s takes a NAME", w);
    (is(w, "--tag") ? out.filters.tag : out.filters.list) = v;
    (is(w, "--tag") ? out.bookmark_option : out.manager_option) = w;
    return 0;
}

// The schedule's filters --on, --days, --language, --target, --band: 0, 1
// after telling what is wrong, or NOT_MINE.
int schedule_option(const char* w, word_reader& words, import_options& out)
{
    list_filters& f = out.filters;
    if (is(w, "--on")) {
        const char* v = words.value();
        f.on = v ? parse_hhmm(v) : -1;
        // Midnight, 0000, is a valid time, so only a negative result means a missing or bad value.
        if (f.on < 0)
            return batch_fail("--on takes a time in UTC as HHMM, 0000 to 2359");
    } else if (is(w, "--days")) {
        const char* v = words.value();
        f.weekday = v ? weekday_of(v) : -1;
        if (f.weekday < 0)
            return batch_fail("--days takes one weekday: Mo, Tu, We, Th, Fr, Sa or Su");
    } else if (is(w, "--language") || is(w, "--target")) {
        const char* v = words.value();
        if (v == nullptr || *v == '\0')
            return batch_fail("%s takes a CODE as the schedule writes it", w);
        (is(w, "--language") ? f.language : f.target) = v;
    } else if (is(w, "--band")) {
        const char* v = words.value();
        if (v == nullptr || !parse_band(v, f.band_low, f.band_high))
            return batch_fail("--band takes MHZ-MHZ, the lower edge first: 5.9-6.2");
    } else {
        return NOT_MINE;
    }
    // Keeps the first schedule word: "--band 5.9-6.2 --on 1200" leaves "--band" here.
    out.schedule_option = out.schedule_option ? out.schedule_option : w;
    return 0;
}

}  // namespace

int parse_import_options(int argc, char** argv, const utc_day& today, import_options& out)
{
    out = import_options{};
    // Must follow the reset above, which would wipe it.
    out.filters.today = today;
    const char* names[2] = {};   // DATAFILE and FILE
    int n = 0;
    for (word_reader words{argc, argv}; words.i < argc; words.i++) {
        const char* w = argv[words.i];
        int done = place_option(w, words, out);
        if (done == NOT_MINE)
            done = list_option(w, words, out);
        if (done == NOT_MINE)
            done = schedule_option(w, words, out);
        if (done != NOT_MINE) {
            // On an error out stays partly filled.
            if (done != 0)
                return done;
        } else if (n < 2 && (w[0] != '-' || w[1] == '\0')) {
            // Names may stand before, between or after options. A lone "-" counts as a name; "-x"
            // or a third name gets the usage message.
            names[n++] = w;
        } else {
            return batch_fail("%s", usage);
        }
    }
    if (n != 2 || (out.append && out.placed))
        return batch_fail("%s", usage);
    // These point into argv, which must outlive out.
    out.datafile = names[0];
    out.file = names[1];
    return 0;
}

// Names only the first misfit, filters before places: --tag and --append with a rir10_csv list
// give "--tag".
const char* option_not_for(const import_options& out, list_kind kind)
{
    if (out.bookmark_option && kind != list_kind::bookmarks)
        return out.bookmark_option;
    if (out.manager_option && kind != list_kind::freq_manager)
        return out.manager_option;
    if (out.schedule_option && kind != list_kind::schedule)
        return out.schedule_option;
    // A channel list names its places; --append and --replace take them
    // anew. rir10's own lines keep theirs.
    const bool own_places = kind == list_kind::common_csv || kind == list_kind::rir10_csv;
    if (out.placed && out.where.how == place_how::at_channel && own_places)
        return "--at";
    // --at has already returned for this kind, so placed can only mean --replace here.
    if (out.placed && kind == list_kind::rir10_csv)
        return "--replace";
    if (out.append && kind != list_kind::common_csv)
        return "--append";
    return nullptr;
}
