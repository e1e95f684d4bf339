#include "app/batch.h"

#include "app/batch_util.h"
#include "build_commit.h"

#include <cstdio>

// rir10 --version: one line, with the commit built from when it is known.
int batch_version(int argc, char**)
{
    if (argc != 0)
        return batch_fail("--version takes no arguments");
    if (RIR10_COMMIT[0] != '\0')
        std::puts("rir10 " RIR10_VERSION " (commit " RIR10_COMMIT ")");
    else
        std::puts("rir10 " RIR10_VERSION);
    return 0;
}
