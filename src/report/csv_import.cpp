#include "report/csv_import.h"

#include "base/settings.h"
#include "image/codecs.h"
#include "image/radio_image.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

namespace {

constexpr int LINE_SIZE = 255;        // pieces of 254 characters
constexpr int FREQ_CHARS = 11;
constexpr int FIELDS_NEEDED = 7;      // commas: fields 1..7 each end in one

// A line as the bytes read, which may include zero bytes: a zero byte in a
// label is kept like any other byte and does not end the line.
struct line_text {
    const char* text;
    size_t len;
};

// Where field n (1-based) starts; the line has at least n - 1 commas.
size_t field(line_text line, int n)
{
    size_t at = 0;
    for (; n > 1; n--)
        at = static_cast<size_t>(static_cast<const char*>(std::memchr(line.text + at, ',', line.len - at)) -
                                 line.text) + 1;
    return at;
}

size_t field_length(line_text line, size_t at)
{
    const void* comma = std::memchr(line.text + at, ',', line.len - at);
    return comma ? static_cast<size_t>(static_cast<const char*>(comma) - (line.text + at)) : line.len - at;
}

int count_commas(line_text line)
{
    int n = 0;
    for (size_t i = 0; i < line.len; i++)
        n += line.text[i] == ',';
    return n;
}

bool is_blank(char c)
{
    return c == ' ' || c == '\t';
}

// Field 1 as a channel number 1..1200: decimal digits only, blanks around
// them allowed; -1 for anything else. A frequency ("1000.0000", the first
// field of an exported line) is no channel number.
int channel_number(line_text line)
{
    const size_t len = field_length(line, 0);
    size_t at = 0;
    while (at < len && is_blank(line.text[at]))
        at++;
    const size_t digits = at;
    long n = 0;
    for (; at < len && line.text[at] >= '0' && line.text[at] <= '9'; at++)
        if ((n = n * 10 + (line.text[at] - '0')) > NUM_CHANNELS)
            return -1;
    if (at == digits)
        return -1;
    while (at < len && is_blank(line.text[at]))
        at++;
    return at == len && n >= 1 ? static_cast<int>(n) : -1;
}

// Field n of line without the blanks around it.
std::string_view trimmed_field(line_text line, int n)
{
    const size_t at = field(line, n);
    std::string_view f(line.text + at, field_length(line, at));
    while (!f.empty() && is_blank(f.front()))
        f.remove_prefix(1);
    while (!f.empty() && (is_blank(f.back()) || f.back() == '\n' || f.back() == '\r'))
        f.remove_suffix(1);
    return f;
}

// A line as the export writes it: a frequency with a decimal point, then
// mode, step and the four switches as "Yes" or "No", then the label.
bool looks_exported(line_text line)
{
    if (count_commas(line) != FIELDS_NEEDED)
        return false;
    const std::string_view freq = trimmed_field(line, 1);
    const size_t point = freq.find('.');
    if (point == std::string_view::npos || point == 0 || point + 1 == freq.size() ||
        freq.find_first_not_of("0123456789.") != std::string_view::npos || freq.find('.', point + 1) != freq.npos)
        return false;
    for (int n = 4; n <= 7; n++) {
        const std::string_view yes_no = trimmed_field(line, n);
        if (yes_no != "Yes" && yes_no != "No")
            return false;
    }
    return true;
}

void store_label(channel_rec& ch, line_text line)
{
    const size_t at = field(line, 7);
    const size_t n = field_length(line, at);
    if (n >= LABEL_SIZE) {
        std::memcpy(ch.label, line.text + at, LABEL_SIZE);
    } else {
        std::memcpy(ch.label, line.text + at, n);
        ch.label[n] = '\0';
    }
}

// Reads the next piece of at most LINE_SIZE - 1 bytes, up to and including a
// line feed, into buf (zero-terminated after it). Its length, 0 at the end
// of the file.
size_t read_piece(std::FILE* fp, char* buf)
{
    size_t n = 0;
    while (n < LINE_SIZE - 1) {
        const int c = std::getc(fp);
        if (c == EOF)
            break;
        buf[n++] = static_cast<char>(c);
        if (c == '\n')
            break;
    }
    buf[n] = '\0';
    return n;
}

}  // namespace

int import_csv_line(const char* text, size_t len, csv_import_counts* counts)
{
    const line_text line{text, len};
    const int chan = count_commas(line) >= FIELDS_NEEDED ? channel_number(line) : -1;
    if (chan < 0) {
        if (counts) {
            counts->skipped++;
            counts->exported += looks_exported(line);
        }
        return 0;
    }
    channel_rec& ch = x10.channel[chan - 1];

    char freqtext[FREQ_CHARS + 1] = {};
    const size_t f3 = field(line, 3);
    const size_t f3len = field_length(line, f3);
    std::memcpy(freqtext, text + f3, f3len < FREQ_CHARS ? f3len : FREQ_CHARS);
    const uint32_t f = make_freq(freqtext);
    if (freq_in_range(f)) {
        set_channel_freq(ch, f, autobandplan);
        if (counts)
            counts->with_freq++;
    }
    store_label(ch, line);
    if (counts)
        counts->stored++;
    return 1;
}

int import_csv_line(const char* line, csv_import_counts* counts)
{
    return import_csv_line(line, std::strlen(line), counts);
}

int import_csv_text(std::string_view text, csv_import_counts* counts)
{
    if (text.empty())
        return 0;
    // Read as a stream, in the pieces a line of the file is taken in.
    std::FILE* fp = fmemopen(const_cast<char*>(text.data()), text.size(), "rb");
    if (fp == nullptr)
        return -1;
    char line[LINE_SIZE];
    if (const size_t header = read_piece(fp, line); header > 0) {   // the header
        // An export has none: its first line is a channel's.
        if (counts)
            counts->exported += looks_exported({line, header});
        for (size_t len; (len = read_piece(fp, line)) > 0;)
            import_csv_line(line, len, counts);
    }
    const bool failed = std::ferror(fp) != 0;
    const int err = errno;
    std::fclose(fp);
    errno = err;
    return failed ? -1 : 0;
}

std::string nothing_imported_text(const char* name, const csv_import_counts& counts, const char* other_format)
{
    if (counts.exported > 0)
        return std::string(name) +
               " holds no channel numbers: it looks like an export, which cannot be imported as it stands; "
               "export with " + other_format + " to move channels";
    return std::string(name) + " names no channel: nothing was imported";
}
