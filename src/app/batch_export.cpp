#include "app/batch.h"

#include "base/file_errors.h"
#include "app/batch_util.h"
#include "image/radio_image.h"
#include "listops/channel_range.h"
#include "report/common_csv_export.h"
#include "report/csv_export.h"
#include "report/foreign_export.h"

#include <cerrno>
#include <cstring>
#include <string>

namespace {

// The formats by their --format names, each with its writer.
struct export_format {
    const char* name;
    const char* what;   // for the message when it cannot be written
    int (*write)(const char* name, int lowchan, int highchan);
};

constexpr export_format formats[] = {
    {"rir10", "CSV file", write_export_file},
    {"common", "CSV file", write_common_export_file},
    {"gqrx", "bookmark file", write_bookmarks_file},
    {"sdrpp", "frequency manager file", write_freq_manager_file},
};

}  // namespace

// rir10 --export DATAFILE FILE [FIRST LAST] [--format rir10|common|gqrx|sdrpp];
// FIRST and LAST in any form of a range ("B3" "B5"), or one word for both
// ("B3").
int batch_export(int argc, char** argv)
{
    // --format and its value may stand anywhere after the verb.
    char* words[4];
    int n = 0;
    const export_format* format = &formats[0];
    for (int i = 0; i < argc; i++) {
        if (std::strcmp(argv[i], "--format") == 0) {
            const char* value = i + 1 < argc ? argv[++i] : "";
            format = nullptr;
            for (const export_format& f : formats)
                if (std::strcmp(value, f.name) == 0)
                    format = &f;
            if (format == nullptr)
                return batch_fail("--format is rir10, common, gqrx or sdrpp");
        } else if (n < 4) {
            words[n++] = argv[i];
        } else {
            n = 5;
        }
    }
    if (n < 2 || n > 4)
        return batch_fail("--export takes DATAFILE FILE [FIRST LAST] [--format rir10|common|gqrx|sdrpp]");
    channel_range range{0, CHANNELS_PER_BANK - 1};
    std::string why;
    if (n > 2 && parse_first_last(words[2], words[n - 1], range, why) != 0)
        return batch_fail("--export: %s; %s", why.c_str(), range_forms(false).c_str());
    if (batch_load(words[0]) != 0)
        return 1;
    const int first = range.first, last = range.last;
    if (format->write(words[1], first, last) != 0)
        return batch_fail("can't write %s %s: %s", format->what, words[1], file_error_text(errno));
    return 0;
}
