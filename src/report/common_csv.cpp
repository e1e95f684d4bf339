/*
 * Converts between the receiver's channel values and the text cells of the common CSV, mostly in
 * pairs: the export turns codes, 10 Hz units and label bytes into text, and the import turns such
 * text back. An unknown mode or a malformed frequency is reported through the return value, while
 * an unknown step falls back to automatic. The functions keep no state between calls.
 */
#include "report/common_csv.h"

#include "base/ascii.h"
#include "image/code_tables.h"
#include "image/radio_image.h"
#include "platform/cp437.h"
#include "report/csv_records.h"

#include <cstdio>

// The export's write_row fills these columns by position, so this order and its format string must
// change together.
const char* const common_csv_columns[COMMON_COLUMNS] = {
    "Location", "Name",   "Frequency", "Duplex",   "Offset",   "Tone",     "rToneFreq",
    "cToneFreq", "DtcsCode", "DtcsPolarity", "RxDtcsCode", "CrossMode", "Mode", "TStep",
    "Skip",     "Power",  "Comment",   "URCALL",   "RPT1CALL", "RPT2CALL", "DVCODE",
};

namespace {

bool caseeq(std::string_view a, const char* b)
{
    size_t i = 0;
    for (; i < a.size() && b[i]; i++)
        if (ascii_upper(a[i]) != ascii_upper(b[i]))
            return false;
    // Both texts must end together; otherwise a mere prefix would match.
    return i == a.size() && b[i] == '\0';
}

bool is_point(char c, bool decimal_comma)
{
    return c == '.' || (decimal_comma && c == ',');
}

}  // namespace

// The result is a view into the caller's text and must not outlive it.
std::string_view trim(std::string_view text)
{
    while (!text.empty() && ascii_is_blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && ascii_is_blank(text.back()))
        text.remove_suffix(1);
    return text;
}

bool is_common_csv(std::string_view text)
{
    csv_reader reader(text, csv_separator(text));
    csv_record header;
    if (!reader.next(header))
        return false;
    bool location = false, frequency = false;
    for (const std::string& f : header.fields) {
        location = location || caseeq(trim(f), "Location");
        frequency = frequency || caseeq(trim(f), "Frequency");
    }
    return location && frequency;
}

const char* common_mode_name(uint8_t mode)
{
    static const char* const names[8] = {"All", "AM", "FM", "WFM", "USB", "LSB", "CW", "Auto"};
    return mode < 8 ? names[mode] : "Auto";
}

int common_mode_code(std::string_view name)
{
    static const struct {
        const char* name;
        int code;
    } modes[] = {{"FM", 2}, {"NFM", 2}, {"WFM", 3}, {"AM", 1}, {"NAM", 1}, {"USB", 4},
                 {"LSB", 5}, {"CW", 6}, {"Auto", 7}, {"All", 0}};
    for (const auto& m : modes)
        if (caseeq(name, m.name))
            return m.code;
    return -1;
}

std::string common_step_text(uint8_t step)
{
    if (step == 21)
        return "";
    const uint32_t hz = step_hz(step);
    char text[16];
    // %02u keeps the zero of small fractions: 50 Hz gives 0 and 5, hence "0.05".
    std::snprintf(text, sizeof text, "%u.%02u", unsigned(hz / 1000), unsigned(hz % 1000 / 10));
    return text;
}

uint8_t common_step_code(std::string_view text, bool decimal_comma)
{
    text = trim(text);
    if (text.empty())
        return 21;
    // The value in Hz, from digits and one decimal point.
    double hz = 0, scale = 1000;
    bool point = false, digits = false;
    for (const char c : text) {
        if (ascii_is_digit(c)) {
            digits = true;
            if (point) {
                scale /= 10;
                hz += (c - '0') * scale;
            } else if (hz < 1e9) {
                // Each digit before the point counts as whole kHz: "12.5" goes 1000, 12000, then
                // adds 5 * 100 for 12500. Past 1e9 further digits are dropped, which keeps a long
                // run of them from growing the value without end.
                hz = hz * 10 + (c - '0') * 1000;
            }
        } else if (is_point(c, decimal_comma) && !point) {
            point = true;
        } else {
            return 0;
        }
    }
    if (!digits)
        return 0;
    // The lowest code within tolerance wins. A 12500 Hz step takes 11875 to 13125 Hz.
    for (uint8_t code = 1; code <= 20; code++) {
        const double d = hz - step_hz(code);
        if ((d < 0 ? -d : d) <= step_hz(code) * 0.05)
            return code;
    }
    return 0;
}

bool parse_mhz(std::string_view text, bool decimal_comma, uint32_t& out)
{
    text = trim(text);
    uint64_t value = 0;   // 10 Hz units
    int fraction = -1;    // fraction digits read; -1 before the point
    bool digits = false, round_up = false;
    for (const char c : text) {
        if (ascii_is_digit(c)) {
            digits = true;
            if (fraction < 0) {
                value = value * 10 + uint64_t(c - '0');
                if (value > 100000)   // beyond any frequency in MHz
                    return false;
            } else if (fraction < 5) {
                value = value * 10 + uint64_t(c - '0');
                fraction++;
            } else if (fraction == 5) {
                // Only the sixth decimal decides the rounding; later digits must still be digits
                // but change nothing.
                round_up = c >= '5';
                fraction++;
            }
        } else if (is_point(c, decimal_comma) && fraction < 0) {
            fraction = 0;
        } else {
            return false;
        }
    }
    if (!digits)
        return false;
    // Pads to five decimals, so that the value counts 10 Hz units: "146.94" has read 14694 with
    // two decimals, and three more factors of ten give 14694000.
    for (int i = fraction < 0 ? 0 : (fraction > 5 ? 5 : fraction); i < 5; i++)
        value *= 10;
    out = uint32_t(value + (round_up ? 1 : 0));
    return true;
}

std::string mhz_text(uint32_t f)
{
    char text[24];
    // The last decimal is a fixed 0, because the value has no digit below 10 Hz. %05u keeps
    // leading zeros: 14500500 gives "145.005000".
    std::snprintf(text, sizeof text, "%u.%05u0", unsigned(f / 100000), unsigned(f % 100000));
    return text;
}

std::string label_to_utf8(const char* label)
{
    std::string out;
    size_t keep = 0;   // length up to the last character that is not a blank
    for (int i = 0; i < LABEL_SIZE && label[i] != '\0'; i++) {
        char bytes[4];
        const uint8_t b = static_cast<uint8_t>(label[i]);
        out.append(bytes, size_t(utf8_encode(cp437_to_unicode(b), bytes)));
        // Measured in output bytes, since one label byte can become several. Blanks inside the
        // label survive because a later character moves the mark past them.
        if (b != ' ')
            keep = out.size();
    }
    out.resize(keep);
    return out;
}

void utf8_to_label(std::string_view name, char* label)
{
    int n = 0;
    for (size_t i = 0; i < name.size() && n < LABEL_SIZE;) {
        const uint8_t b = static_cast<uint8_t>(name[i]);
        char32_t u = b;
        size_t len = 1;
        const int more = b >= 0xF0 && b < 0xF8 ? 3 : b >= 0xE0 ? 2 : b >= 0xC2 && b < 0xE0 ? 1 : 0;
        // A sequence cut off by the end of the name is not decoded; its lead byte then stands for
        // itself.
        if (more > 0 && i + size_t(more) < name.size()) {
            // The mask leaves the payload bits of the lead byte. For C3 A9, C3 & 1F is 3, and 3 <<
            // 6 with 29 added gives E9.
            char32_t v = b & (0x3F >> more);
            bool ok = true;
            for (int k = 1; ok && k <= more; k++) {
                const uint8_t c = static_cast<uint8_t>(name[i + size_t(k)]);
                ok = (c & 0xC0) == 0x80;
                v = (v << 6) | (c & 0x3F);
            }
            if (ok) {
                u = v;
                len = size_t(more) + 1;
            }
        }
        const int cp = u < 0x80 && u >= 0x20 ? int(u) : unicode_to_cp437(u);
        label[n++] = static_cast<char>(cp >= 0 ? cp : '?');
        // After a broken sequence len is still 1, so the bytes behind the lead byte are looked at
        // again on their own.
        i += len;
    }
    // No terminating zero is written: the label is a fixed field, not a C string.
    for (; n < LABEL_SIZE; n++)
        label[n] = ' ';
}
