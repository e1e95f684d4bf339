#include "app/batch.h"

#include "app/batch_util.h"

#include <cstdio>

// rir10 --help
int batch_help(int argc, char**)
{
    if (argc != 0)
        return batch_fail("--help takes no arguments");
    std::puts("rir10: reads, edits and writes the memory of the DJ-X10 receiver.\n"
              "\n"
              "usage: rir10 [LCD | MONO | INFO | 25 | 50]     the full-screen editor\n"
              "       rir10 --COMMAND ARGUMENTS               one command, no screen:\n");
    for (int i = 0; i < num_batch_verbs; i++) {
        const batch_verb& v = batch_verbs[i];
        char left[64];
        std::snprintf(left, sizeof left, "%s %s", v.name, v.args);
        std::printf("  %-40s %s\n", left, v.summary);
    }
    std::puts("\nFiles are looked for in the current directory. RIR10.INI is read from there,\n"
              "else from $XDG_CONFIG_HOME/rir10 (by default ~/.config/rir10).");
    return 0;
}
