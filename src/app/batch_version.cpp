#include "app/batch.h"

#include "app/batch_util.h"
#include "app/program_version.h"

#include <cstdio>

// rir10 --version: one line, with the commit built from when it is known.
int batch_version(int argc, char**)
{
    if (argc != 0)
        return batch_fail("--version takes no arguments");
    std::puts(program_version());
    return 0;
}
