// The batch commands: rir10 --VERB ARGS... runs one command without a
// screen, prints nothing on success and one line on standard error on
// failure, and gives exit status 0 or 1. Verbs live in one table
// (batch_table.cpp); each verb's function lives in a file of its own, the
// two that talk to the receiver together in batch_radio.cpp.
#pragma once

struct batch_verb {
    const char* name;       // "--report"
    const char* args;       // "DATAFILE [OUTFILE]", for the usage lines
    const char* summary;    // what it does, for --help
    // Runs the verb on the words after it; returns the exit status.
    int (*run)(int argc, char** argv);
    // Options it takes that args leaves to the text below the list, in the
    // same form ("[--tag NAME] [--on HHMM]"); nullptr for none.
    const char* more_options = nullptr;
};

extern const batch_verb batch_verbs[];
extern const int num_batch_verbs;

// True when -h or --help stands anywhere on the command line: the help is
// shown instead of running anything.
bool asks_for_help(int argc, char** argv);

// True when the command line asks for a batch command (its first word
// starts with "--").
bool is_batch_command(int argc, char** argv);

// Runs the batch command of argv[1]: refuses unknown and combined verbs,
// sets the defaults and reads the configuration file as start-up does,
// then runs the verb.
int run_batch(int argc, char** argv);

int batch_report(int argc, char** argv);
int batch_export(int argc, char** argv);
int batch_import(int argc, char** argv);
int batch_merge(int argc, char** argv);
int batch_html(int argc, char** argv);
int batch_demo(int argc, char** argv);
int batch_ports(int argc, char** argv);
int batch_probe(int argc, char** argv);
int batch_help(int argc, char** argv);
int batch_diff(int argc, char** argv);
int batch_find(int argc, char** argv);
int batch_duplicates(int argc, char** argv);
int batch_check(int argc, char** argv);
int batch_backups(int argc, char** argv);
int batch_version(int argc, char** argv);
