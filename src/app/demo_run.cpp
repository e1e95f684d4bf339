// rir10 --demo [WORD]: the editor with the simulated receiver behind the COM
// slot in use, so that every radio function can be tried without hardware.
// The receiver runs on a thread of this process, on a pseudo-terminal that
// takes the place of every slot's device for this run only (the configuration
// file keeps its own), so that choosing another slot with F2 cannot send a
// transfer to a real port. It starts from plausible contents (a bandplan, some
// channels, a banner) and is gone when the program ends.
#include "app/batch.h"
#include "app/batch_util.h"
#include "app/editor_start.h"
#include "base/settings.h"
#include "sim/sim_pty.h"

#include <cstdio>
#include <string>

namespace {

char demo_device[DEVICE_SIZE];

// Start-up calls this once the configuration file has named the devices.
void put_receiver_in_slots()
{
    for (auto& device : com_device)
        std::snprintf(device, sizeof device, "%s", demo_device);
}

}  // namespace

// argv holds the words after --demo: at most one editor word (LCD, MONO,
// INFO, 50, 25).
int batch_demo(int argc, char** argv)
{
    if (argc > 1)
        return batch_fail("--demo takes at most one word (LCD, MONO, INFO, 50 or 25)");
    sim_server sim;
    std::string error;
    if (!sim.start(&error))
        return batch_fail("the simulated receiver cannot start: %s", error.c_str());
    std::snprintf(demo_device, sizeof demo_device, "%s", sim.path().c_str());

    char program_name[] = "rir10";
    char* words[] = {program_name, argc > 0 ? argv[0] : nullptr, nullptr};
    int status = run_editor(argc + 1, words, put_receiver_in_slots);
    sim.stop();
    return status;
}
