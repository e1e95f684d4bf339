/*
 * Turns the image in x10 into an HTML page held in one string, then writes that string to disk.
 * html_page appends the head, channel count, spectrum chart, bank tables, PMS ranges and bandplan
 * in that order, and the table helpers add their rows to the same string. Frequencies go through
 * printf-style formats, so the c_numbers object in html_page must be alive while the helpers run.
 * The file name, date, labels, mode and step texts pass through html_escaped before they enter the
 * page.
 */
#include "report/html_list.h"

#include "image/codecs.h"
#include "image/radio_image.h"
#include "report/append_format.h"
#include "report/c_numbers.h"
#include "report/common_csv.h"
#include "report/band_chart.h"
#include "report/text_file.h"

#include <cstdio>
#include <ctime>
#include <sys/stat.h>

namespace {

// Fonts named, so that a page prints alike wherever those fonts are; a
// bank of 40 rows fits one page of A4 or Letter.
constexpr const char style[] = R"(
@page { margin: 12mm; }
body { font-family: "DejaVu Sans", sans-serif; font-size: 10pt; margin: 0 auto; padding: 8px; max-width: 60em;
       color: #000; background: #fff; }
h1 { font-size: 15pt; margin: 0 0 2px 0; }
h2 { font-size: 12pt; margin: 10px 0 4px 0; }
.date { margin: 0 0 8px 0; color: #333; }
.chart { width: 100%; height: auto; font-size: 16px; font-family: "DejaVu Sans", sans-serif; }
.wrap { overflow-x: auto; }
table { border-collapse: collapse; width: 100%; }
th, td { border: 1px solid #999; padding: 1px 5px; text-align: left; white-space: nowrap; }
th { background: #eee; }
td.num { text-align: right; }
td.mono, td.num { font-family: "DejaVu Sans Mono", monospace; }
.mode { display: inline-block; width: 0.7em; height: 0.7em; margin-right: 0.3em; }
@media print {
  body { max-width: none; padding: 0; }
  section.bank + section.bank, section.tables { break-before: page; }
  section.bank { break-inside: avoid; }
  tr { break-inside: avoid; }
}
@media (max-width: 600px) {
  body { font-size: 9pt; padding: 4px; }
  th, td { padding: 1px 3px; }
}
)";

// Spaces at the end are cut and leading ones stay; a text of nothing but spaces becomes empty. s
// must not be null.
std::string trimmed_text(const char* s)
{
    std::string t(s);
    while (!t.empty() && t.back() == ' ')
        t.pop_back();
    return t;
}

void mode_cell(std::string& out, uint8_t mode)
{
    append_format(out, "<td><span class=\"mode\" style=\"background:%s\"></span>%s</td>", mode_colour(mode),
        html_escaped(trimmed_text(mode_text(mode))).c_str());
}

void bank_table(std::string& out, int bank)
{
    char name[8];
    channel_name(name, bank * CHANNELS_PER_BANK);
    // %.2s keeps the bank part of the first channel's name, so A3:00 gives A3. This has to come
    // before the loop, which overwrites name.
    append_format(out, "<section class=\"bank\"><h2>Bank %.2s</h2><div class=\"wrap\"><table>\n", name);
    out += "<tr><th>BK:CH</th><th>MHz</th><th>Mode</th><th>Step</th><th>Label</th><th>Skip</th></tr>\n";
    for (int chan = bank * CHANNELS_PER_BANK; chan < (bank + 1) * CHANNELS_PER_BANK; chan++) {
        const channel_rec& c = x10.channel[chan];
        if (!(c.flags & FLAG_INUSE))
            continue;
        channel_name(name, chan);
        append_format(out, "<tr><td class=\"mono\">%s</td><td class=\"num\">%.4f</td>", name, get_freq(c.freq));
        mode_cell(out, c.mode);
        append_format(out, "<td>%s</td><td class=\"mono\">%s</td><td>%s</td></tr>\n",
            html_escaped(trimmed_text(step_text(c.step))).c_str(), html_escaped(label_to_utf8(c.label)).c_str(),
            (c.flags & FLAG_SKIP) ? "Yes" : "");
    }
    out += "</table></div></section>\n";
}

void pms_table(std::string& out)
{
    out += "<h2>PMS ranges</h2><div class=\"wrap\"><table>\n"
           "<tr><th>Range</th><th>From MHz</th><th>To MHz</th><th>Mode</th><th>Step</th><th>Label</th></tr>\n";
    int shown = 0;
    for (int slot = 0; slot < NUM_PMS; slot++) {
        const pms_rec& r = x10.pms[slot];
        const uint32_t low = get_long_freq(r.lowfreq), high = get_long_freq(r.highfreq);
        // A range is listed when both edges are valid and differ; equal edges count as unset. The
        // test uses the integer frequencies, so no rounding enters the comparison.
        if (!freq_in_range(low) || !freq_in_range(high) || low == high)
            continue;
        append_format(out, "<tr><td class=\"mono\">%c%d</td><td class=\"num\">%.4f</td><td class=\"num\">%.4f</td>",
            pms_letter(slot), slot % 10, get_freq(r.lowfreq), get_freq(r.highfreq));
        mode_cell(out, r.mode);
        append_format(out, "<td>%s</td><td class=\"mono\">%s</td></tr>\n", html_escaped(trimmed_text(step_text(r.step))).c_str(),
            html_escaped(label_to_utf8(r.label)).c_str());
        shown++;
    }
    if (shown == 0)
        out += "<tr><td colspan=\"6\">No range is set.</td></tr>\n";
    out += "</table></div>\n";
}

void bandplan_table(std::string& out)
{
    out += "<h2>Bandplan</h2><div class=\"wrap\"><table>\n"
           "<tr><th>Entry</th><th>From MHz</th><th>Mode</th><th>Step</th></tr>\n";
    for (int i = 0; i < NUM_BANDPLAN; i++) {
        const bandplan_rec& b = x10.bandplan[i];
        // Just the upper bound is tested, so an entry starting at 0 is kept. i stays the entry's
        // number in the image, so skipped entries leave gaps in the numbering.
        if (get_long_freq(b.lowfreq) > FREQ_MAX)
            continue;
        append_format(out, "<tr><td class=\"mono\">%03d</td><td class=\"num\">%.4f</td>", i, get_freq(b.lowfreq));
        mode_cell(out, b.mode);
        append_format(out, "<td>%s</td></tr>\n", html_escaped(trimmed_text(step_text(b.step))).c_str());
    }
    out += "</table></div>\n";
}

}  // namespace

// Works in one pass over the input, so the ampersand of a reference just written is not escaped
// again. Bytes of UTF-8 sequences outside ASCII match no case and pass unchanged.
std::string html_escaped(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&#39;"; break;
        default: out += c;
        }
    }
    return out;
}

std::string html_page(const char* name, const char* date)
{
    const c_numbers numbers;   // a decimal point in every number
    std::string out;
    // A starting capacity, not a limit: the string still grows when a page is longer.
    out.reserve(256 * 1024);
    const std::string title = html_escaped(name);
    out += "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
           "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n";
    // The style sheet is appended as plain text because append_format would read its percent
    // signs, as in width: 100%, as conversions.
    out += "<title>DJ-X10 channels: " + title + "</title>\n<style>" + style + "</style>\n</head>\n<body>\n";
    out += "<h1>DJ-X10 channels: " + title + "</h1>\n<p class=\"date\">" + html_escaped(date) + "</p>\n";
    int used = 0;
    for (const channel_rec& c : x10.channel)
        used += (c.flags & FLAG_INUSE) != 0;
    append_format(out, "<p>%d channel%s in use.</p>\n", used, used == 1 ? "" : "s");
    out += spectrum_chart();
    // The first channel in use writes the bank's table and ends the search, so a bank appears at
    // most once and an empty one leaves no section.
    for (int bank = 0; bank < NUM_BANKS; bank++) {
        for (int chan = bank * CHANNELS_PER_BANK; chan < (bank + 1) * CHANNELS_PER_BANK; chan++) {
            if (x10.channel[chan].flags & FLAG_INUSE) {
                bank_table(out, bank);
                break;
            }
        }
    }
    out += "<section class=\"tables\">\n";
    pms_table(out);
    bandplan_table(out);
    out += "</section>\n</body>\n</html>\n";
    return out;
}

int write_html_file(const char* out, const char* name, const char* date)
{
    std::FILE* fp = nullptr;
    // The page is complete in memory before the file is opened. The lambda captures fp by
    // reference because the stream is set only after the lambda is made.
    const std::string page = html_page(name, date);
    return write_text_file(out, fp, [&] { std::fwrite(page.data(), 1, page.size(), fp); });
}

std::string html_file_date(const char* name)
{
    struct stat st;
    // A name that stat cannot read falls back to the current time.
    const std::time_t t = ::stat(name, &st) == 0 ? st.st_mtime : std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &tm);
    return text;
}
