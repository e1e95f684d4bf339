/*
 * Counts the channels in use in a span of x10 and words the loss as one sentence that names the
 * first of them, with singular and plural forms for each kind of loss.
 */
#include "listops/channel_losses.h"

#include "image/bank_names.h"
#include "image/channel_use.h"
#include "image/freq.h"
#include "image/radio_image.h"

namespace {

// "C9:39 (144.8000 CALL)": the name, the frequency and the label as the
// table shows them.
std::string describe(int chan)
{
    const channel_rec& c = x10.channel[chan];
    char name[8];
    channel_name(name, chan);
    const freq_cell_text cell = freq_cell(c.freq);
    std::string freq = cell.s;
    freq.erase(0, freq.find_first_not_of(' '));
    std::string label;
    // A label that fills all LABEL_SIZE bytes has no zero byte, so the length bounds the loop too.
    for (int i = 0; i < LABEL_SIZE && c.label[i] != '\0'; i++) {
        const unsigned char b = static_cast<unsigned char>(c.label[i]);
        label += b >= 0x20 && b < 0x7F ? char(b) : '?';
    }
    label.erase(label.find_last_not_of(' ') + 1);
    return std::string(name) + " (" + freq + (label.empty() ? "" : " " + label) + ")";
}

}  // namespace

std::string channel_loss_text(int first, int last, channel_loss how)
{
    const int lost = channels_in_use(x10, first, last);
    // Must come before the scan below, which has no upper bound of its own and stops only because
    // a channel in use exists.
    if (lost == 0)
        return {};
    // A negative first is raised to 0, as it would index before the table.
    int chan = first < 0 ? 0 : first;
    while (!channel_in_use(x10.channel[chan]))
        chan++;
    const bool off = how == channel_loss::off_the_end;
    if (lost == 1)
        return describe(chan) + (off ? " falls off the end" : " is overwritten");
    return std::to_string(lost) + (off ? " channels in use fall off the end, " : " channels in use are overwritten, ") +
           describe(chan) + " the first";
}
