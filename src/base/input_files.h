// The files this run takes its data from: the data file (the image came from
// it or was last saved to it), the CSV file last imported and the
// configuration file read at start-up. An output never replaces one of them
// with something else: a report written over the data file would lose the
// image, one over RIR10.INI the user's settings.
#pragma once

#include <sys/stat.h>

enum class input_role { data_file, csv, config, count };

// Remembers the file behind fd (open for reading, or just written) as the
// input of role, under the name the user gave.
void note_input(input_role role, const char* name, int fd);
// The same for a file already looked at with stat.
void note_input(input_role role, const char* name, const struct stat& st);

// When no input of role is known yet, notes the file name leads to, if
// there is one: a run that names its data file without loading it (the
// probe) must not append a line trace to it either.
void note_named_input(input_role role, const char* name);

// Forgets every input (tests; a run starts with none).
void forget_inputs();

// When st is the file of an input other than the role allowed (nullptr for
// none), its description, as "the data file RIR10.DAT"; otherwise nullptr.
const char* input_clash(const struct stat& st, const input_role* allowed);

// The description input_clash gave last ("" before the first clash).
const char* last_input_clash();
