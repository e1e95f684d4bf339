/*
 * Writes the receiver's own channel list, one formatted line per channel in use. write_export_file
 * clamps the range and calls export_csv_channel for each channel, which prints to the shared
 * exportfile and so needs it open.
 */
#include "report/csv_export.h"

#include "image/codecs.h"
#include "image/radio_image.h"
#include "report/text_file.h"

#include <algorithm>

std::FILE* exportfile = nullptr;

void export_csv_channel(int chan)
{
    const channel_rec& c = x10.channel[chan];
    if (!(c.flags & FLAG_INUSE))
        return;
    // The extra zeroed byte ends the text when the label fills all its bytes.
    char label[LABEL_SIZE + 1] = {};
    strncpypad(label, c.label, LABEL_SIZE);
    std::fprintf(exportfile, "%9.04f,%4s,%8s,%3s,%3s,%3s,%3s,%-8s\n", get_freq(c.freq), mode_text(c.mode),
                 step_text(c.step), flag_text(c.flags, FLAG_SKIP),
                 autostep_text((c.flags & FLAG_AUTOSTEP) ? 1 : 0), flag_text(c.flags, FLAG_AUTOMODE),
                 flag_text(c.flags, FLAG_ATT), label);
}

int write_export_file(const char* name, int lowchan, int highchan)
{
    return write_text_file(name, exportfile, [=] {
        const int low = std::max(lowchan, 0);
        const int high = std::min(highchan, NUM_CHANNELS - 1);
        for (int chan = low; chan <= high; chan++)
            export_csv_channel(chan);
        std::fputs("\n", exportfile);
    });
}
