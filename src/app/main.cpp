// rir10: -h or --help anywhere shows the help; a first word starting with
// "--" runs one batch command without a screen; anything else (no word, or
// one of the editor's words) starts the editor.
#include "app/batch.h"
#include "app/editor_start.h"
#include "app/program_version.h"
#include "base/standard_descriptors.h"
#include "serial/line_trace.h"

int main(int argc, char** argv)
{
    open_standard_descriptors();
    // A line trace names the build it came from.
    set_trace_program(program_version());
    if (asks_for_help(argc, argv))
        return batch_help(0, nullptr);
    if (is_batch_command(argc, argv))
        return run_batch(argc, argv);
    return run_editor(argc, argv);
}
