// The CSV exchange as the channel screen runs it: "export.csv" written from
// a channel range, "IMPORT.CSV" applied to the image, each with its message
// windows, which wait for a key.
#pragma once

// Exports the channels lowchan..highchan (channel numbers 0..1199; a
// reversed range exports nothing and still reports both numbers).
void export_csv_file(int lowchan, int highchan);

// Imports IMPORT.CSV (found whatever its letter case).
void import_csv_file();
