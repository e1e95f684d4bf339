// Standard input, output and error as the program relies on them.
#pragma once

// Opens the system's /dev/null on each of descriptors 0, 1 and 2 that is
// closed. A program started with one closed (`2>&-` from a script or a
// cron job) would otherwise get it back from the next open(): the serial
// port as descriptor 2 would receive every message meant for standard
// error. Called first thing in main, before anything else is opened; the
// path is the machine's own, whatever RIR10_SYSROOT says, since it stands
// in for a descriptor and not for a device the program looks at.
void open_standard_descriptors();
