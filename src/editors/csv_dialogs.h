// The CSV exchange as the channel screen runs it: "export.csv" written from
// a channel range, "IMPORT.CSV" applied to the image, each with its message
// windows, which wait for a key.
#pragma once

// Exports the channels lowchan..highchan (channel numbers 0..1199; a
// reversed range exports nothing and still reports both numbers) as
// rir10's own lines.
void export_csv_file(int lowchan, int highchan);

// The files the editor's export writes for the SDR programs.
inline constexpr const char* BOOKMARKS_EXPORT_FILE = "export-bookmarks.csv";
inline constexpr const char* LISTS_EXPORT_FILE = "export-lists.json";

// Asks for the format first: rir10's own lines (R or ENTER) or the common
// channel list with its header (C), both as EXPORT.CSV, or an SDR bookmark
// file (G) or frequency manager lists (S) in files of their own; ESC or
// another key exports nothing.
void export_csv_dialog(int lowchan, int highchan);

// Asks the file's name (ENTER: IMPORT.CSV, found whatever its letter case)
// and imports it by what it holds: a file whose header names Location and
// Frequency as a channel list (asking where the channels go, checking every
// row before anything changes), the lists of SDR programs and broadcast
// schedules from the channel after the last in use, from cursor or in
// place of the sort range, any other as rir10's own import.
void import_csv_file(int cursor);
