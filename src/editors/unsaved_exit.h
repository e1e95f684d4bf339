// Edits at risk when the program ends without asking (CTRL-C, a stop
// signal, the terminal gone, a fault of the window library) are saved
// first, as RIR10-YYYYMMDD-HHMMSS-unsaved.DAT in the backup folder (beside
// the data file when [BACKUPS] is NO), and the user is told after the break
// lines where the file is and how to go on with it.
#pragma once

// The clean-up hook that does it (winlib/errors.h): it runs once the break
// is acted on, from the program's own flow, never inside a signal handler.
// Does nothing without changes at risk.
void save_unsaved_at_exit();
