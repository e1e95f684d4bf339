// The CSV exchange as the channel screen runs it: "export.csv" written from
// a channel range, "IMPORT.CSV" applied to the image, each with its message
// windows, which wait for a key.
#pragma once

// Exports the channels lowchan..highchan (channel numbers 0..1199; a
// reversed range exports nothing and still reports both numbers) as
// rir10's own lines.
void export_csv_file(int lowchan, int highchan);

// Asks for the format first: rir10's own lines (R or ENTER) or the common
// channel list with its header (C); ESC or another key exports nothing.
void export_csv_dialog(int lowchan, int highchan);

// Imports IMPORT.CSV (found whatever its letter case): a file whose header
// names Location and Frequency as a channel list (asking where the
// channels go, checking every row before anything changes), any other as
// rir10's own import.
void import_csv_file();
