/*
 * Holds the table that ties each command word to its argument text, its description and the
 * function that runs it. run_batch looks up the first word by its exact name, checks the later
 * words that start with "--" against the verb's argument texts, and then calls the function with
 * the arguments after the verb.
 */
#include "app/batch.h"
#include "app/batch_radio.h"

// The argument text is parsed as well as shown: names_option accepts an option only where "["
// stands directly before it and "]" or a blank directly after it. "[--fast [--since OLDFILE]]"
// therefore allows both options, while one mentioned only in the description is refused as unknown
// before the verb runs. The extra text at the end of the --import entry is searched in the same
// way, as more_options; verb_takes skips that field where it is null.
const batch_verb batch_verbs[] = {
    {"--report", "DATAFILE [OUTFILE]", "write the text report of DATAFILE (default OUTFILE: the report file)",
     batch_report},
    {"--export", "DATAFILE FILE [FIRST LAST] [--format rir10|common|gqrx|sdrpp]",
     "write channels FIRST..LAST (0120 0199, B3 B5; default A0) as CSV, SDR bookmarks (gqrx) or lists (sdrpp)",
     batch_export},
    {"--import", "DATAFILE FILE [PLACE] [FILTERS]",
     "apply a CSV list, SDR bookmarks or lists, or a schedule (- reads standard input) to DATAFILE, save it",
     batch_import,
     "[--append] [--at FIRST] [--replace FIRST LAST] [--tag NAME] [--list NAME] [--on HHMM] [--days DAY] "
     "[--language CODE] [--target CODE] [--band MHZ-MHZ]"},
    {"--merge", "DATAFILE FROMFILE RANGE [TARGET]",
     "copy channels RANGE (B3, B3-B5, 0120-0199) or a section (PMS) of FROMFILE into DATAFILE, from channel TARGET on (default: the same place)",
     batch_merge},
    {"--html", "DATAFILE HTMLFILE",
     "write the channel list of DATAFILE as one web page to print or read on a phone", batch_html},
    {"--read", "DATAFILE [--again]",
     "read the receiver on the configured port and save its image as DATAFILE (--again: only the records "
     "the last read missed, merged into DATAFILE)",
     batch_read},
    {"--write", "DATAFILE [--fast [--since OLDFILE]] [--force]",
     "write DATAFILE into the receiver (--fast: only the changed records; --since: what the receiver holds, "
     "a complete backup or last; --force: also an image of zero bytes only)",
     batch_write},
    {"--probe", "[--pace] [--trace FILE]",
     "test the connection: handshake and one read, nothing written (--pace: then find the receiver's pace)",
     batch_probe},
    {"--ports", "", "list the COM slots, USB serial adapters and chips, whether each can be opened, "
     "and what stops the cable, with its fix",
     batch_ports},
    {"--verify", "DATAFILE", "read the receiver back and list where it differs from DATAFILE", batch_verify},
    {"--diff", "DATAFILE DATAFILE", "list the records where the two data files differ", batch_diff},
    {"--find", "DATAFILE QUERY", "list the channels matching a frequency, a range (144-146) or a text",
     batch_find},
    {"--duplicates", "DATAFILE", "list the channels in use that share a frequency with another", batch_duplicates},
    {"--check", "DATAFILE",
     "list values that look wrong together (PMS edges, pass slots, bandplan order, PMR list, priority channel) "
     "and channels off their step's grid",
     batch_check},
    {"--backups", "[DATAFILE]", "list the backups in DATAFILE's backup folder, newest first", batch_backups},
    {"--demo", "[WORD]", "run the editor with a simulated receiver behind every COM slot", batch_demo},
    {"--help", "", "show this text", batch_help},
    {"--version", "", "show the version and its commit", batch_version},
};

// Counted from the table, so a new entry is found by find_verb, whose loop ends at this number,
// without a second change.
const int num_batch_verbs = sizeof batch_verbs / sizeof batch_verbs[0];
