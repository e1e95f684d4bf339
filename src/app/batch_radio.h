// The batch commands that talk to the receiver on the configured COM slot.
#pragma once

// rir10 --read DATAFILE: one full read, then the image saved to DATAFILE
// (only when the receiver was found). 0 when every record came, else 1.
int batch_read(int argc, char** argv);

// rir10 --write DATAFILE [--fast]: loads DATAFILE, one full write (with
// --fast only the flagged sections; a freshly loaded file flags them all).
// 0 when every packet went through, else 1.
int batch_write(int argc, char** argv);
