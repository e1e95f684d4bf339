#include "serial/line_trace.h"

#include "base/atomic_file.h"
#include "base/file_errors.h"
#include "base/input_files.h"
#include "base/notice.h"
#include "base/settings.h"
#include "platform/clock.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

namespace {

std::FILE* file = nullptr;
std::string file_name;      // the name file was opened under
std::string refused;        // a name that could not be opened, told once
int64_t start_us = 0;

// Bytes that come one by one (the receiver's answer at 9600 baud) make one
// line while they follow each other within MERGE_GAP_US, up to MERGE_BYTES
// a line; the line carries the time of its first byte. It is written when
// the direction changes, a gap comes, an event is noted or the trace closes.
constexpr int64_t MERGE_GAP_US = 3000;
constexpr size_t MERGE_BYTES = 48;

struct pending_line {
    char dir = 0;
    int64_t first_us = 0, last_us = 0;
    std::vector<uint8_t> bytes;
} pending;

void write_pending()
{
    if (!file || pending.bytes.empty())
        return;
    std::fprintf(file, "%10.3f %c", double(pending.first_us - start_us) / 1000.0, pending.dir);
    for (uint8_t b : pending.bytes)
        std::fprintf(file, " %02x", b);
    std::fputc('\n', file);
    std::fflush(file);
    pending.bytes.clear();
}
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
    note_named_input(input_role::data_file, infspc);
    file = open_append_file(tracefspc);
    if (!file) {
        refused = tracefspc;
        notice((std::string("The line trace cannot be written to ") + tracefspc + ": " +
                file_error_text(errno) + ".").c_str());
        return nullptr;
    }
    file_name = tracefspc;
    start_us = monotonic_us();
    // The last bytes are written even when the program ends without closing.
    static const bool at_exit = (std::atexit(trace_close), true);
    (void)at_exit;
    char when[40] = "";
    const std::time_t now = std::time(nullptr);
    std::strftime(when, sizeof when, "%Y-%m-%d %H:%M:%S UTC", std::gmtime(&now));
    std::fprintf(file, "%s line trace, %s\n", program_name.c_str(), when);
    return file;
}

}  // namespace

void trace_bytes(char dir, const uint8_t* p, int n)
{
    if (n <= 0 || !trace_file())
        return;
    const int64_t now = monotonic_us();
    if (pending.bytes.empty() || pending.dir != dir || now - pending.last_us > MERGE_GAP_US ||
        pending.bytes.size() + size_t(n) > MERGE_BYTES) {
        write_pending();
        pending.dir = dir;
        pending.first_us = now;
    }
    pending.last_us = now;
    pending.bytes.insert(pending.bytes.end(), p, p + n);
}

void trace_event(const std::string& text)
{
    if (std::FILE* f = trace_file()) {
        write_pending();
        std::fprintf(f, "# %s\n", text.c_str());
        std::fflush(f);
    }
}

void trace_close()
{
    write_pending();
    if (file)
        std::fclose(file);
    file = nullptr;
    file_name.clear();
}

void set_trace_program(const char* text)
{
    program_name = text;
}
