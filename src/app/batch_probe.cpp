// rir10 --probe [--trace FILE]: the connection test on the configured port
// (clone/probe.h), its lines on standard output; with --trace FILE the line
// trace of the test goes into FILE. Exit status 0 only when the receiver
// answered correctly.
#include "app/batch.h"

#include "app/batch_util.h"
#include "base/settings.h"
#include "clone/probe.h"
#include "serial/line_trace.h"
#include "serial/uart.h"

#include <cstdio>
#include <cstring>

int batch_probe(int argc, char** argv)
{
    for (int i = 0; i < argc; i++) {
        if (std::strcmp(argv[i], "--trace") != 0 || i + 1 >= argc || !argv[i + 1][0])
            return batch_fail("--probe takes [--trace FILE]");
        if (std::strlen(argv[i + 1]) >= sizeof tracefspc)
            return batch_fail("the trace file name is longer than %d characters", int(sizeof tracefspc) - 1);
        std::snprintf(tracefspc, sizeof tracefspc, "%s", argv[++i]);
    }
    const probe_report r = probe_receiver();
    closeport();
    trace_close();
    for (const std::string& line : r.lines)
        std::printf("%s\n", line.c_str());
    return r.ok ? 0 : 1;
}
