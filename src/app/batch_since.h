// The OLDFILE of rir10 --write NEW.DAT --fast --since OLDFILE: what the
// receiver is taken to hold, so only the records that differ from it go.
// A backup is taken only when its note says it is what the receiver held
// or was given whole (a complete read or write); "last" names the newest
// such backup of NEW.DAT's backup folder.
#pragma once

#include <string>

// The file to take for since into path; a backup that is not complete is
// refused, naming the newest complete one. "last" is told which backup it
// took. 0, or 1 after telling why (nothing is sent then).
int since_file(const char* since, const char* data_file, std::string& path);
