#include "serial/line_trace.h"

#include "base/atomic_file.h"
#include "base/file_errors.h"
#include "base/notice.h"
#include "base/settings.h"
#include "platform/clock.h"

#include <cerrno>
#include <cstdio>
#include <ctime>

namespace {

std::FILE* file = nullptr;
std::string file_name;      // the name file was opened under
std::string refused;        // a name that could not be opened, told once
int64_t start_us = 0;
std::string program_name = "rir10 " RIR10_VERSION;

// The trace of this run, opened (appending) on first use and again after
// the name changed; nullptr when there is none.
std::FILE* trace_file()
{
    if (file && file_name == tracefspc)
        return file;
    trace_close();
    if (!tracefspc[0] || refused == tracefspc)
        return nullptr;
    file = open_append_file(tracefspc);
    if (!file) {
        refused = tracefspc;
        notice((std::string("The line trace cannot be written to ") + tracefspc + ": " +
                file_error_text(errno) + ".").c_str());
        return nullptr;
    }
    file_name = tracefspc;
    start_us = monotonic_us();
    char when[40] = "";
    const std::time_t now = std::time(nullptr);
    std::strftime(when, sizeof when, "%Y-%m-%d %H:%M:%S UTC", std::gmtime(&now));
    std::fprintf(file, "%s line trace, %s\n", program_name.c_str(), when);
    return file;
}

}  // namespace

void trace_bytes(char dir, const uint8_t* p, int n)
{
    std::FILE* f = n > 0 ? trace_file() : nullptr;
    if (!f)
        return;
    std::fprintf(f, "%10.3f %c", double(monotonic_us() - start_us) / 1000.0, dir);
    for (int i = 0; i < n; i++)
        std::fprintf(f, " %02x", p[i]);
    std::fputc('\n', f);
    std::fflush(f);
}

void trace_event(const std::string& text)
{
    if (std::FILE* f = trace_file()) {
        std::fprintf(f, "# %s\n", text.c_str());
        std::fflush(f);
    }
}

void trace_close()
{
    if (file)
        std::fclose(file);
    file = nullptr;
    file_name.clear();
}

void set_trace_program(const char* text)
{
    program_name = text;
}
