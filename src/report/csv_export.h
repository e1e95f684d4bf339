// The channel list as comma-separated text: one line per channel in use,
// "%9.04f,%4s,%8s,%3s,%3s,%3s,%3s,%-8s" (frequency, mode, step, skip, auto
// step, auto mode, attenuator, label), no header, no channel number, and one
// empty line at the end.
//
// The export command writes "export.csv" from sort_top to sort_bottom. Its
// windows: on -1, window definition 0 with "Can't open EXPORT.CSV." centred
// on its first row and a key wait; on 0, window definition 30 with
// "Channels %04d - %04d exported to EXPORT.CSV" (lowchan, highchan) centred
// on row 1 and a key wait.
#pragma once

#include <cstdio>

inline constexpr const char* EXPORT_FILE = "export.csv";

// The open export file export_csv_channel writes to.
extern std::FILE* exportfile;

// Writes the line of channel chan to exportfile when the channel is in use.
void export_csv_channel(int chan);

// Writes the lines of channels lowchan..highchan (a range that is empty or
// reversed writes none; numbers are clamped to 0..1199) and the final line
// feed as the file name, completely or not at all. 0, or -1 with errno set
// and an old file untouched. Needs no screen.
int write_export_file(const char* name, int lowchan, int highchan);
