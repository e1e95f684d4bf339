// Reading a channel list: after a header line, each line names a channel
// (field 1, 1..1200 in decimal digits, blanks around them allowed), a frequency in MHz (field 3, at most 11 characters
// used) and a label (field 7, at most 8 characters; a comma must follow it);
// the other fields are ignored. A frequency from 0.1 to 2000 MHz is stored
// with the channel marked in use (and, with autobandplan on, the bandplan's
// mode and step); any other leaves frequency, mode, step and flags alone.
// The label is stored in either case: its characters and, when fewer than
// 8, one zero byte, the rest of the field kept. Lines with fewer than seven
// commas or no valid channel are skipped. Lines are read in pieces of at
// most 254 characters, each piece handled as a line.
//
// The import command reads "IMPORT.CSV". A file in which no line names a
// channel changes nothing, and the command says so instead of reporting
// success; when its lines are the export's own (which has no channel
// number), it says that an export is not read back as it stands.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

inline constexpr const char* IMPORT_FILE = "IMPORT.CSV";

struct csv_import_counts {
    int stored = 0;           // lines that named a channel (label stored)
    int with_freq = 0;        // of those, lines whose frequency was stored
    int skipped = 0;          // lines after the header that named no channel
    int exported = 0;         // lines, the header too, laid out as the export writes them
};

// What the command tells when an import stored nothing, for the file shown
// as name; other_format is how to export in the common format ("C" in the
// editor, "--format common" in batch): "NAME holds no channel numbers: it
// looks like an export, ...", or "NAME names no channel: nothing was
// imported".
std::string nothing_imported_text(const char* name, const csv_import_counts& counts, const char* other_format);

// Applies a whole file's text, as read_csv_input (report/csv_input.h) reads
// it, to x10. 0, or -1 (errno set)
// when the text cannot be read as a stream. counts may be nullptr. Needs no
// screen.
int import_csv_text(std::string_view text, csv_import_counts* counts);

// Applies one line of len bytes (without regard to its line end; zero bytes
// are characters like any other) to x10: 1 when it named a channel, 0 when
// skipped. The bytes must be followed by a zero byte.
int import_csv_line(const char* line, size_t len, csv_import_counts* counts);
// The same for a zero-terminated line.
int import_csv_line(const char* line, csv_import_counts* counts);
