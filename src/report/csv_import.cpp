#include "report/csv_import.h"

#include "base/settings.h"
#include "image/codecs.h"
#include "image/radio_image.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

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

// Field 1 read as a decimal number the C library way (blanks, sign, digits);
// -1 when it is no channel number 1..1200.
int channel_number(const char* f)
{
    char* end = nullptr;
    const long n = std::strtol(f, &end, 10);
    if (n < 1 || n > NUM_CHANNELS)
        return -1;
    return static_cast<int>(n);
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
    const int chan = count_commas(line) >= FIELDS_NEEDED ? channel_number(text) : -1;
    if (chan < 0) {
        if (counts)
            counts->skipped++;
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
    delta_chan = 1;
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
    if (read_piece(fp, line) > 0) {   // the header
        for (size_t len; (len = read_piece(fp, line)) > 0;)
            import_csv_line(line, len, counts);
    }
    const bool failed = std::ferror(fp) != 0;
    const int err = errno;
    std::fclose(fp);
    errno = err;
    return failed ? -1 : 0;
}
