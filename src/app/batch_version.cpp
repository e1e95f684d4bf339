#include "app/batch.h"

#include "app/batch_util.h"

#include <cstdio>

// rir10 --version
int batch_version(int argc, char**)
{
    if (argc != 0)
        return batch_fail("--version takes no arguments");
    std::puts("rir10 " RIR10_VERSION);
    return 0;
}
