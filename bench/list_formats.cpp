// What the other programs' lists and the printed page cost: a schedule of
// 10,000 rows (the size of the real one) read and filtered, then placed
// after the last channel in use of the demo image; the same file read
// whole without filters; and the page of a full table of 1,200 channels,
// built and written. Each is timed over many runs, best and median.
//
//   bench_list_formats
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "image/codecs.h"
#include "image/radio_image.h"
#include "listops/channel_placing.h"
#include "report/foreign_list.h"
#include "report/html_list.h"
#include "sim/sim_memory.h"

namespace {

using clock_type = std::chrono::steady_clock;

// 10,000 rows as the schedule writes them: frequencies over the shortwave
// bands, hours round the clock, the day forms and languages of real rows,
// Windows-1252 letters in some stations.
std::string schedule_of(int rows)
{
    std::string text =
        "kHz:75;Time(UTC):93;Days:59;ITU:49;Station:201;Lng:49;Target:62;Remarks:135;P:35;Start:60;Stop:60;\r\n";
    static const char* const days[] = {"", "Mo-Fr", "Sa,Su", "1245", "Su", "irr"};
    static const char* const languages[] = {"E", "F", "S", "G", "A", "R", "M", "P"};
    char line[160];
    std::mt19937 gen(23);
    for (int i = 0; i < rows; i++) {
        const int khz = 2300 + int(gen() % 24000);
        const int start = int(gen() % 24), stop = (start + 1 + int(gen() % 3)) % 24;
        const bool season = gen() % 11 == 0;
        std::snprintf(line, sizeof line, "%d;%02d00-%02d00;%s;USA;Radio Ex\xe9mple %d;%s;NAm;;1;%s;%s\r\n", khz,
                      start, stop, days[gen() % 6], i, languages[gen() % 8], season ? "0501" : "",
                      season ? "3010" : "");
        text += line;
    }
    return text;
}

template <class F>
void time_it(const char* what, int runs, F f)
{
    std::vector<double> ms;
    for (int r = 0; r < runs; r++) {
        const auto t0 = clock_type::now();
        f();
        ms.push_back(std::chrono::duration<double, std::milli>(clock_type::now() - t0).count());
    }
    std::sort(ms.begin(), ms.end());
    std::printf("%-58s best %7.2f ms, median %7.2f ms\n", what, ms.front(), ms[ms.size() / 2]);
}

}  // namespace

int main()
{
    const std::string text = schedule_of(10000);
    std::printf("schedule: 10,000 rows, %zu bytes\n", text.size());
    radio_image demo;
    fill_default_memory(reinterpret_cast<uint8_t*>(&demo));

    list_filters on_air;
    on_air.on = 8 * 60 + 30;
    on_air.weekday = 0;
    on_air.today = {0, 1, 6};
    on_air.language = "E";
    size_t kept = 0;
    time_it("schedule, --on 0830 --days Mo --language E, placed", 50, [&] {
        x10 = demo;
        foreign_list list;
        if (read_foreign_list(text, tell_list_kind(text), on_air, list) != 0) {
            std::fprintf(stderr, "%s %zu\n", list.error.c_str(), list.problems.size());
            if (!list.problems.empty())
                std::fprintf(stderr, "%s\n", list_problem_text(list.problems[0]).c_str());
            std::abort();
        }
        kept = list.channels.size();
        if (place_channels(list.channels.data(), nullptr, int(kept), {place_how::after_last_used, {}}) != 0)
            std::abort();
    });
    std::printf("  %zu channels placed\n", kept);

    list_filters every_row;
    time_it("schedule, every row (one channel per frequency)", 50, [&] {
        x10 = demo;
        foreign_list list;
        if (read_foreign_list(text, list_kind::schedule, every_row, list) != 0)
            std::abort();
        kept = list.channels.size();
    });
    std::printf("  %zu channels (more than the 1,200 places: the placing would refuse them)\n", kept);

    std::memset(&x10, 0, sizeof x10);
    x10 = demo;
    for (int chan = 0; chan < NUM_CHANNELS; chan++) {
        channel_rec& c = x10.channel[chan];
        insert_freq(c.freq, 10000 + uint32_t(chan) * 16000);
        c.mode = uint8_t(1 + chan % 6);
        c.flags = FLAG_INUSE;
        std::memcpy(c.label, "CH <&> 1", 8);
    }
    size_t bytes = 0;
    time_it("page of 1,200 channels, built", 200, [&] { bytes = html_page("RIR10.DAT", "2026-12-25 20:14").size(); });
    const std::string out = (std::filesystem::temp_directory_path() / "bench-rir10-page.html").string();
    time_it("page of 1,200 channels, built and written", 50,
            [&] { write_html_file(out.c_str(), "RIR10.DAT", "2026-12-25 20:14"); });
    std::filesystem::remove(out);
    std::printf("  page: %zu bytes (%.1f%% of 1 MB)\n", bytes, bytes / 10485.76);
    return 0;
}
