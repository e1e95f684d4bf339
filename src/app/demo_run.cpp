// rir10 --demo [WORD]: the editor with the simulated receiver behind the COM
// slot in use, so that every radio function can be tried without hardware.
// The receiver runs on a thread of this process, on a pseudo-terminal that
// takes the place of every slot's device for this run only (the configuration
// file keeps its own), so that choosing another slot with F2 cannot send a
// transfer to a real port. It starts from plausible contents (a bandplan, some
// channels, a banner) and is gone when the program ends. So are the backups
// of its reads and writes, which hold the simulated receiver and not the
// user's: they go to a folder of their own that lives as long as the program.
#include "app/batch.h"
#include "app/batch_util.h"
#include "app/editor_start.h"
#include "base/settings.h"
#include "image/backups.h"
#include "sim/sim_pty.h"
#include "winlib/errors.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

namespace {

char demo_device[DEVICE_SIZE];
char demo_backups[FSPC_SIZE];   // "" when it could not be made

// Start-up calls this once the configuration file has named the devices
// and the backup folder.
void put_receiver_in_slots()
{
    for (auto& device : com_device)
        std::snprintf(device, sizeof device, "%s", demo_device);
    if (demo_backups[0] != '\0')
        std::snprintf(backupdir, sizeof backupdir, "%s", demo_backups);
    else
        backups = 0;   // none rather than the simulated receiver's among the user's
    // The simulated receiver keeps up with reads that wait for its answers:
    // unless RIR10.INI says otherwise, a demo read takes about a minute.
    if (paceanswer == PACE_UNSET)
        paceanswer = 1;
    if (ackdelay == ACKDELAY_UNSET)
        ackdelay = 10;
}

// Makes the folder for this run's backups.
void make_demo_backups()
{
    const char* tmp = std::getenv("TMPDIR");
    std::snprintf(demo_backups, sizeof demo_backups, "%s/rir10-demo-XXXXXX", tmp && *tmp ? tmp : "/tmp");
    if (mkdtemp(demo_backups) == nullptr)
        demo_backups[0] = '\0';
}

// Removes the reads' and writes' backups with their notes, then the folder.
// Anything else in it (edits saved when a signal ended the run) keeps the
// folder: the user was told where they are.
void remove_demo_backups()
{
    if (demo_backups[0] == '\0')
        return;
    for (const backup_file& b : list_backups_in(demo_backups)) {
        if (b.kind == backup_kind::unsaved)
            continue;
        unlink(b.path.c_str());
        unlink(backup_note_path(b.path).c_str());
    }
    rmdir(demo_backups);
    demo_backups[0] = '\0';
}

}  // namespace

// argv holds the words after --demo: at most one editor word (LCD, MONO,
// INFO, 50, 25).
int batch_demo(int argc, char** argv)
{
    if (argc > 1)
        return batch_fail("--demo takes at most one word (LCD, MONO, INFO, 50 or 25)");
    // Its bytes take their time on the wire, as a receiver's do; the tests
    // of the editor's dialogs ask for them at once.
    const char* wire = std::getenv("RIR10_DEMO_WIRE");
    sim_server sim(!(wire && std::strcmp(wire, "instant") == 0));
    std::string error;
    if (!sim.start(&error))
        return batch_fail("the simulated receiver cannot start: %s", error.c_str());
    std::snprintf(demo_device, sizeof demo_device, "%s", sim.path().c_str());
    make_demo_backups();
    // A fault or CTRL-C ends the run from inside the window library.
    add_cleanup_hook(remove_demo_backups);

    char program_name[] = "rir10";
    char* words[] = {program_name, argc > 0 ? argv[0] : nullptr, nullptr};
    int status = run_editor(argc + 1, words, put_receiver_in_slots);
    sim.stop();
    remove_demo_backups();
    return status;
}
