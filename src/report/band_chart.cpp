/*
 * Builds the SVG as one string from back to front, since later elements are painted over earlier
 * ones: band strips, channel marks, then the axis and the legend. Strips, marks and ticks all get
 * their place from x_of, so they agree on one log scale. The bands and channels are read from the
 * global x10. The c_numbers object has to be alive before the first number is formatted and until
 * the last.
 */
#include "report/band_chart.h"

#include "image/codecs.h"
#include "image/radio_image.h"
#include "report/append_format.h"
#include "report/c_numbers.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

constexpr int WIDTH = 1000, HEIGHT = 215;
constexpr int LEFT = 10, RIGHT = 990;            // the scale's ends
constexpr int TOP = 10, BOTTOM = 150;            // the marks' span
constexpr double LOW_MHZ = 0.1, HIGH_MHZ = 2000;

// Indexed by mode code, so the order matters; entry 0 is the same grey that mode_colour gives a
// code out of range.
constexpr const char* colours[NUM_MODES] = {"#7f8c8d", "#c0392b", "#2471a3", "#7d3c98",
                                            "#1e8449", "#b9770e", "#17202a", "#5d6d7e"};

// The x of f (10 Hz units) on the scale, clamped to its ends.
double x_of(uint32_t f)
{
    // The clamp also keeps 0 away from log10. The scale's 980 units hold about 4.3 decades, some
    // 228 units each: f = 100000 is 1 MHz, one decade up, and lands at about x = 238.
    const double mhz = std::clamp(f / 100000.0, LOW_MHZ, HIGH_MHZ);
    return LEFT + (std::log10(mhz) - std::log10(LOW_MHZ)) / (std::log10(HIGH_MHZ) - std::log10(LOW_MHZ)) *
                      (RIGHT - LEFT);
}

// The bands of the bandplan in the chart's range: each from its edge to
// the next edge up, in the colour of its mode.
void bands(std::string& out)
{
    struct band {
        uint32_t low;
        uint8_t mode;
    };
    std::vector<band> edges;
    for (const bandplan_rec& b : x10.bandplan) {
        const uint32_t low = get_long_freq(b.lowfreq);
        if (low <= FREQ_MAX)
            edges.push_back({low, b.mode});
    }
    // The lookup takes the highest-numbered entry at or below a frequency;
    // for the strips the edges in order of frequency serve.
    std::stable_sort(edges.begin(), edges.end(), [](const band& a, const band& b) { return a.low < b.low; });
    for (size_t i = 0; i < edges.size(); i++) {
        // The last band has no next edge and runs to FREQ_MAX.
        const uint32_t high = i + 1 < edges.size() ? edges[i + 1].low : FREQ_MAX;
        const double a = x_of(edges[i].low), b = x_of(high);
        // A narrower strip would be printed with width 0.0. Entries with equal edges, and bands
        // wholly off the scale, whose two ends clamp to the same x, drop out here as well.
        if (b - a < 0.05)
            continue;
        append_format(out, "<rect x=\"%.1f\" y=\"%d\" width=\"%.1f\" height=\"%d\" fill=\"%s\" fill-opacity=\"0.15\"/>", a, TOP,
            b - a, BOTTOM - TOP, mode_colour(edges[i].mode));
    }
}

void scale(std::string& out)
{
    append_format(out, "<line x1=\"%d\" y1=\"%d\" x2=\"%d\" y2=\"%d\" stroke=\"#000\"/>", LEFT, BOTTOM, RIGHT, BOTTOM);
    const struct {
        uint32_t f;
        const char* text;
    } ticks[] = {{10000, "0.1 MHz"}, {100000, "1"}, {1000000, "10"}, {10000000, "100"}, {100000000, "1000"},
                 {200000000, "2000"}};
    for (const auto& t : ticks) {
        const double x = x_of(t.f);
        append_format(out, "<line x1=\"%.1f\" y1=\"%d\" x2=\"%.1f\" y2=\"%d\" stroke=\"#000\"/>", x, BOTTOM, x, BOTTOM + 5);
        // The outer labels are anchored at their ticks and run inwards, so they do not stick out
        // past the ends of the scale.
        append_format(out, "<text x=\"%.1f\" y=\"%d\" text-anchor=\"%s\">%s</text>", x, BOTTOM + 20,
            t.f == 10000 ? "start" : t.f == 200000000 ? "end" : "middle", t.text);
    }
}

void legend(std::string& out)
{
    int x = LEFT;
    // Starts at 1, so mode 0 gets no entry in the legend.
    for (uint8_t m = 1; m < NUM_MODES; m++) {
        char name[8];
        get_mode(name, m);
        // Cuts trailing blanks from the fourth character back: "AM  " becomes "AM".
        for (int i = 4; i > 0 && name[i - 1] == ' '; i--)
            name[i - 1] = '\0';
        append_format(out, "<rect x=\"%d\" y=\"%d\" width=\"14\" height=\"14\" fill=\"%s\"/>", x, HEIGHT - 22,
                      mode_colour(m));
        append_format(out, "<text x=\"%d\" y=\"%d\">%s</text>", x + 19, HEIGHT - 10, name);
        x += 95;
    }
}

}  // namespace

const char* mode_colour(uint8_t mode)
{
    return mode < NUM_MODES ? colours[mode] : "#7f8c8d";
}

std::string spectrum_chart()
{
    const c_numbers numbers;   // a decimal point in every number
    std::string out;
    out.reserve(128 * 1024);
    append_format(out,
        "<svg class=\"chart\" viewBox=\"0 0 %d %d\" role=\"img\" "
        "aria-label=\"Channels from 0.1 to 2000 MHz\">",
        WIDTH, HEIGHT);
    bands(out);
    for (const channel_rec& c : x10.channel) {
        if (!(c.flags & FLAG_INUSE))
            continue;
        const double x = x_of(get_long_freq(c.freq));
        append_format(out, "<line x1=\"%.1f\" y1=\"%d\" x2=\"%.1f\" y2=\"%d\" stroke=\"%s\" stroke-width=\"2\"/>", x,
                      TOP + 8, x, BOTTOM, mode_colour(c.mode));
    }
    scale(out);
    legend(out);
    return out + "</svg>\n";
}
