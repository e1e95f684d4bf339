// The command-line words of an editor run: entries 0 (the program's path)
// and 1 (the first word after it) are examined, any further word is
// ignored. Each is kept in its program slot (19 characters) and compared,
// ignoring case, with LCD (lcdscreen), INFO (norun), MONO (monoscreen), 50
// and 25 (fiftylines on and off); a word matching none is ignored.
#pragma once

#include <cstdint>

extern uint8_t norun;                     // INFO: show the version and end
extern char program[2][20];               // argument vector entries 0 and 1 as examined
extern uint8_t optioncount;

// Sets optioncount, program and the settings the words name. The caller has
// cleared fiftylines before.
void read_command_words(int argc, char** argv);
