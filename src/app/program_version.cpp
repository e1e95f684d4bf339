/*
 * Picks one of two string literals, with or without the commit.
 */
#include "app/program_version.h"

#include "build_commit.h"

const char* program_version()
{
    return RIR10_COMMIT[0] != '\0' ? "rir10 " RIR10_VERSION " (commit " RIR10_COMMIT ")" : "rir10 " RIR10_VERSION;
}
