// The text report: the whole radio image as a readable text file, section by
// section, every line ended by a single line feed. Nothing reads it back.
//
// The DUMP TEXT command wraps write_report in its windows: window definition
// 30 with "Writing Data to output file." centred on row 1 while it runs; on
// -1, window definition 0 with "Can't open output file." centred on its first
// row and a key wait; on 0, "Data Written to %s." with the file name centred
// on row 1 of the progress window and a key wait.
#pragma once

#include <cstdio>
#include <string>

// Writes the report of x10 as the file name (found whatever its letter
// case), completely or not at all: on -1 an old file stays as it was and
// errno tells why. Needs no screen.
int write_report(const char* name);

// The open report file the filewrite_ routines write to.
extern std::FILE* logout;

void filewrite_vfo(int vfo);          // 0 VFO A, 1 VFO B
void filewrite_pmrdata();
void filewrite_priority();
void filewrite_system();
void filewrite_channel(int chan);
// The report's line of channel chan (0..1199), without its line feed:
// "  A0:05 0005:  446.0062   NFM  6.25 KHz No     No    No    No   PMR 1   ".
std::string channel_report_line(int chan);
void filewrite_all_channels();
void filewrite_pms(int slot);
void filewrite_all_pms();
void filewrite_pmspass(int slot);     // one pass bank, 0..19
void filewrite_all_pmspass();
void filewrite_mrlink();
void filewrite_pmslink();
void filewrite_bandplan();
void filewrite_banner();
void filewrite_linktable();
