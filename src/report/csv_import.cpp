#include "report/csv_import.h"

#include "app/settings/settings.h"
#include "image/codecs.h"
#include "image/file_lookup.h"
#include "image/radio_image.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int LINE_SIZE = 255;        // pieces of 254 characters
constexpr int FREQ_CHARS = 11;
constexpr int FIELDS_NEEDED = 7;      // commas: fields 1..7 each end in one

// Where field n (1-based) starts in line; the line has at least n - 1
// commas.
const char* field(const char* line, int n)
{
    for (; n > 1; n--)
        line = std::strchr(line, ',') + 1;
    return line;
}

size_t field_length(const char* f)
{
    return std::strcspn(f, ",");
}

int count_commas(const char* line)
{
    int n = 0;
    for (; *line; line++)
        n += *line == ',';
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

void store_frequency(channel_rec& ch, uint32_t f)
{
    ch.flags = static_cast<uint8_t>((ch.flags | FLAG_INUSE) & ~FLAG_BIT1);
    insert_freq(ch.freq, f);
    if (autobandplan) {
        const int16_t band = get_autobandplan(f);
        if (band != NO_BANDPLAN) {
            ch.mode = x10.bandplan[band].mode;
            ch.step = x10.bandplan[band].step;
        }
    }
}

void store_label(channel_rec& ch, const char* f)
{
    const size_t n = field_length(f);
    if (n >= LABEL_SIZE) {
        std::memcpy(ch.label, f, LABEL_SIZE);
    } else {
        std::memcpy(ch.label, f, n);
        ch.label[n] = '\0';
    }
}

}  // namespace

int import_csv_line(const char* line, csv_import_counts* counts)
{
    const int chan = count_commas(line) >= FIELDS_NEEDED ? channel_number(line) : -1;
    if (chan < 0) {
        if (counts)
            counts->skipped++;
        return 0;
    }
    channel_rec& ch = x10.channel[chan - 1];

    char freqtext[FREQ_CHARS + 1] = {};
    const char* f3 = field(line, 3);
    const size_t len = field_length(f3);
    std::memcpy(freqtext, f3, len < FREQ_CHARS ? len : FREQ_CHARS);
    const uint32_t f = make_freq(freqtext);
    if (freq_in_range(f)) {
        store_frequency(ch, f);
        if (counts)
            counts->with_freq++;
    }
    store_label(ch, field(line, 7));
    delta_chan = 1;
    if (counts)
        counts->stored++;
    return 1;
}

int read_import_file(const char* name, csv_import_counts* counts)
{
    char found[PATH_SIZE];
    find_file(name, found, sizeof found);
    std::FILE* fp = found[0] ? std::fopen(found, "rb") : nullptr;
    if (fp == nullptr)
        return -1;
    char line[LINE_SIZE];
    if (std::fgets(line, sizeof line, fp) != nullptr) {   // the header
        while (std::fgets(line, sizeof line, fp) != nullptr)
            import_csv_line(line, counts);
    }
    // A directory opens but does not read; a read error is a file that could
    // not be read, like one that could not be opened.
    const bool failed = std::ferror(fp) != 0;
    std::fclose(fp);
    return failed ? -1 : 0;
}
