// rir10 --probe [--pace] [--trace FILE]: the connection test on the
// configured port (clone/probe.h), its lines on standard output; with --pace
// then the pace test (clone/pace_probe.h); with --trace FILE the line trace
// of the tests goes into FILE. Exit status 0 only when the receiver answered
// correctly (and, with --pace, a wait held).
#include "app/batch.h"

#include "app/batch_util.h"
#include "base/settings.h"
#include "clone/pace_probe.h"
#include "clone/probe.h"
#include "serial/line_trace.h"
#include "serial/uart.h"

#include <cstdio>
#include <cstring>

int batch_probe(int argc, char** argv)
{
    bool pace = false;
    for (int i = 0; i < argc; i++) {
        if (std::strcmp(argv[i], "--pace") == 0) {
            pace = true;
            continue;
        }
        if (std::strcmp(argv[i], "--trace") != 0 || i + 1 >= argc || !argv[i + 1][0])
            return batch_fail("--probe takes [--pace] [--trace FILE]");
        if (std::strlen(argv[i + 1]) >= sizeof tracefspc)
            return batch_fail("the trace file name is longer than %d characters", int(sizeof tracefspc) - 1);
        std::snprintf(tracefspc, sizeof tracefspc, "%s", argv[++i]);
    }
    const probe_report r = probe_receiver();
    for (const std::string& line : r.lines)
        std::printf("%s\n", line.c_str());
    bool ok = r.ok;
    if (pace && r.ok) {
        // The connection test said the receiver is there: now its pace.
        std::printf("\n");
        std::fflush(stdout);
        const pace_report p = probe_pace();
        for (const std::string& line : p.lines)
            std::printf("%s\n", line.c_str());
        ok = p.ok;
    }
    closeport();
    trace_close();
    return ok ? 0 : 1;
}
