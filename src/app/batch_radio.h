// The batch commands that talk to the receiver on the configured COM slot.
#pragma once

// rir10 --read DATAFILE: one full read, then the image saved to DATAFILE
// (only when the receiver was found). 0 when every record came, else 1.
int batch_read(int argc, char** argv);

// rir10 --write DATAFILE [--fast [--since OLDFILE]] [--force]: loads DATAFILE (which
// must be exactly 25,656 bytes long, or nothing is sent), one
// full write (with --fast only the records not known to be in the receiver;
// a freshly loaded file flags every section, and nothing is known, so all
// go; with --since OLDFILE the receiver is taken to hold OLDFILE, so only
// the records where the two differ go; a backup only when complete, and
// "last" for the newest complete one, app/batch_since.h). An image of zero
// bytes only is refused unless --force is given. 0 when every packet went
// through, else 1.
int batch_write(int argc, char** argv);

// rir10 --verify DATAFILE: reads the receiver back and prints every record
// where it differs from DATAFILE, one line each in the report's terms. 0
// when they are the same, else 1.
int batch_verify(int argc, char** argv);
