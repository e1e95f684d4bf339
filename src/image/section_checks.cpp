/*
 * Each check reads a const image and returns its problems as a list, empty when it finds none; no
 * state is kept between calls. Frequencies are compared as 32-bit values in 10 Hz units and turned
 * into MHz text for the messages. The helpers build the name, value and reason strings, the check
 * adds the index that says where the problem stands, and image_problems joins the lists.
 */
#include "image/section_checks.h"

#include <cstdio>

#include "image/bandplan_lookup.h"
#include "image/bank_names.h"
#include "image/channel_use.h"
#include "image/code_tables.h"
#include "image/freq.h"

namespace {

// Takes 10 Hz units: 14550000 / 100000.0 gives "145.5000". The fifth decimal is rounded off, so
// two values 10 Hz apart can read the same.
std::string mhz(uint32_t f)
{
    char s[16];
    std::snprintf(s, sizeof s, "%.4f", f / 100000.0);
    return s;
}

std::string range_name(int r)
{
    char s[4];
    std::snprintf(s, sizeof s, "%c%d", pms_letter(r), r % 10);
    return s;
}

// width is the least number of digits, filled up with zeros: 7 gives "07" at width 2 and "007" at
// width 3, while 100 at width 2 stays "100".
std::string two_digits(const char* prefix, int n, int width = 2)
{
    char s[32];
    std::snprintf(s, sizeof s, "%s%0*d", prefix, width, n);
    return s;
}

// A PMR position's text: "B3-17", or the bytes of an entry naming nothing.
std::string pmr_text(const pmr_entry& e)
{
    std::string s = channel_code_name(e.bank[0], e.bank[1]).s;
    // Only a code that names a channel gets the hyphen as its third character; other text stays as
    // channel_code_name gives it.
    if (channel_of_code(e.bank[0], e.bank[1]) >= 0)
        s[2] = '-';
    return s;
}

void add(std::vector<check_problem>& out, check_area area, int index, int field, std::string name, std::string value,
         std::string what)
{
    out.push_back({area, index, field, std::move(name), std::move(value), std::move(what)});
}

}  // namespace

std::vector<check_problem> pms_problems(const radio_image& img)
{
    std::vector<check_problem> out;
    for (int r = 0; r < NUM_PMS; r++) {
        const uint32_t low = get_long_freq(img.pms[r].lowfreq), high = get_long_freq(img.pms[r].highfreq);
        if (low > high) {
            add(out, check_area::pms, r, 0, range_name(r) + " low edge", mhz(low), "above the high edge " + mhz(high));
            continue;   // every pass slot would be outside: the edges are the one problem
        }
        for (int s = 0; s < PASS_PER_BANK; s++) {
            const int slot = r * PASS_PER_BANK + s;
            const uint32_t f = get_long_freq(img.pmspass[slot].freq);
            // A slot of zero is not checked. Both edges belong to the range, so a frequency equal
            // to either one passes.
            if (f != 0 && (f < low || f > high))
                add(out, check_area::pass, slot, 0, range_name(r) + two_digits(" pass slot ", s), mhz(f),
                    "outside the range " + mhz(low) + " - " + mhz(high));
        }
    }
    return out;
}

std::vector<check_problem> bandplan_problems(const radio_image& img)
{
    std::vector<check_problem> out;
    int last = -1;   // the last entry in use before this one
    for (int i = 0; i < NUM_BANDPLAN; i++) {
        if (band_unused(img.bandplan[i]))
            continue;
        const uint32_t edge = get_long_freq(img.bandplan[i].lowfreq);
        if (last >= 0 && edge <= get_long_freq(img.bandplan[last].lowfreq))
            add(out, check_area::bandplan, i, 0, two_digits("bandplan entry ", i, 3), mhz(edge),
                "not above entry " + two_digits("", last, 3) + " (" +
                    mhz(get_long_freq(img.bandplan[last].lowfreq)) + ")");
        // Moves on even after a problem, so an edge is held against the used entry just before it:
        // of the edges 100, 50, 70 the 50 is reported and the 70 is not.
        last = i;
    }
    return out;
}

std::vector<check_problem> pmr_problems(const radio_image& img)
{
    std::vector<check_problem> out;
    // Zero means not named yet, which works because positions count from 1.
    int first_at[NUM_CHANNELS] = {};   // the first position naming each channel
    for (int p = 1; p <= NUM_PMR; p++) {
        // Positions run against the array: position 1 is element NUM_PMR, position NUM_PMR is
        // element 1, and element 0 is not read.
        const pmr_entry& e = img.pmrdata[NUM_PMR + 1 - p];
        if (e.bank[0] == PMR_EMPTY)
            continue;
        const std::string name = two_digits("PMR position ", p);
        const int chan = channel_of_code(e.bank[0], e.bank[1]);
        // At most one problem per position. The negative code must be ruled out first because chan
        // is an index in the tests after it; a repeated empty channel is told as a repeat.
        if (chan < 0)
            add(out, check_area::pmr, p, 0, name, pmr_text(e), "names no channel");
        else if (first_at[chan])
            add(out, check_area::pmr, p, 0, name, pmr_text(e), two_digits("also at position ", first_at[chan]));
        else if (!channel_in_use(img.channel[chan]))
            add(out, check_area::pmr, p, 0, name, pmr_text(e), "names an empty channel");
        if (chan >= 0 && !first_at[chan])
            first_at[chan] = p;
    }
    return out;
}

std::vector<check_problem> priority_problems(const radio_image& img)
{
    std::vector<check_problem> out;
    const int chan = channel_of_code(img.prio.priobank, img.prio.priochan);
    const std::string value = channel_code_name(img.prio.priobank, img.prio.priochan).s;
    if (chan < 0)
        add(out, check_area::priority, 0, 0, "priority channel", value, "names no channel");
    else if (!channel_in_use(img.channel[chan]))
        add(out, check_area::priority, 0, 0, "priority channel", value, "is empty");
    return out;
}

std::vector<check_problem> channel_grid_problems(const radio_image& img)
{
    std::vector<check_problem> out;
    for (int n = 0; n < NUM_CHANNELS; n++) {
        const channel_rec& c = img.channel[n];
        const uint32_t step = step_hz(c.step);
        // A step of zero has to be skipped here, since the remainder below would divide by it.
        if (!channel_in_use(c) || step == 0)
            continue;
        // Widened before the multiplication: in 32 bits the product would wrap above about 4295
        // MHz. With a 12500 Hz step 145.0125 MHz leaves no remainder, while 145.0100 MHz leaves
        // 10000.
        const uint64_t hz = uint64_t(get_long_freq(c.freq)) * 10;
        if (hz % step != 0) {
            char name[16];
            channel_name(name, n);
            std::string grid = step_text(c.step);
            // Cuts trailing blanks; for a text of blanks alone npos + 1 is 0 and the whole string
            // goes.
            grid.erase(grid.find_last_not_of(' ') + 1);
            add(out, check_area::channel, n, 0, std::string("channel ") + name, mhz(get_long_freq(c.freq)),
                "off the " + grid + " grid of its step");
        }
    }
    return out;
}

std::vector<check_problem> image_problems(const radio_image& img)
{
    std::vector<check_problem> out = pmr_problems(img);
    for (auto part : {priority_problems, channel_grid_problems, pms_problems, bandplan_problems}) {
        std::vector<check_problem> more = part(img);
        out.insert(out.end(), more.begin(), more.end());
    }
    return out;
}

std::string problem_line(const check_problem& p)
{
    return p.name + ": " + p.value + ", " + p.what;
}
