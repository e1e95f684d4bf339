/*
 * Writes the channels in use of a range as rows that the common CSV import can read. The body
 * handed to write_text_file prints the header, then one row per channel, all through the shared
 * exportfile, which must therefore be open while the row functions run.
 */
#include "report/common_csv_export.h"

#include "image/codecs.h"
#include "image/radio_image.h"
#include "report/common_csv.h"
#include "report/csv_export.h"
#include "report/text_file.h"

#include <algorithm>
#include <string>

namespace {

// A name that holds a comma, a quote or blanks at an end goes in quotes, so
// that every reader gets it back as it was.
std::string quoted_name(const std::string& name)
{
    // A trailing blank needs no test here, as label_to_utf8 has already cut it. A semicolon is
    // quoted too, since it can be a separator.
    if (name.find_first_of(",;\"") == std::string::npos && (name.empty() || (name.front() != ' ')))
        return name;
    std::string out = "\"";
    for (const char c : name) {
        if (c == '"')
            out += '"';
        out += c;
    }
    return out + '"';
}

void write_header()
{
    for (int i = 0; i < COMMON_COLUMNS; i++)
        std::fprintf(exportfile, "%s%s", i ? "," : "", common_csv_columns[i]);
    std::fputs("\n", exportfile);
}

void write_row(int location, const channel_rec& c)
{
    // Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,
    // DtcsCode,DtcsPolarity,RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,
    // Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE
    std::fprintf(exportfile, "%d,%s,%s,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,%s,%s,%s,,,,,,\n", location,
                 quoted_name(label_to_utf8(c.label)).c_str(), mhz_text(get_long_freq(c.freq)).c_str(),
                 common_mode_name(c.mode), common_step_text(c.step).c_str(), (c.flags & FLAG_SKIP) ? "S" : "");
}

}  // namespace

int write_common_export_file(const char* name, int lowchan, int highchan)
{
    return write_text_file(name, exportfile, [=] {
        write_header();
        const int low = std::max(lowchan, 0);
        const int high = std::min(highchan, NUM_CHANNELS - 1);
        for (int chan = low; chan <= high; chan++)
            if (x10.channel[chan].flags & FLAG_INUSE)
                write_row(chan - low, x10.channel[chan]);
    });
}
