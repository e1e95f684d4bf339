// FILE, DUMP TEXT: the text report of the image written to textoutfspc, with
// its progress and result windows.
#pragma once

// Shows "Writing Data to output file." while the report is written, then
// "Data Written to <name>." or, when the file cannot be written (an old one
// stays as it was), "Can't open output file." with the reason; each waits
// for a key.
void dump_data();

// FILE, PRINT LIST: the channel list as one web page, RIR10.html beside the
// data file, and a window that says where it went or why it could not be
// written.
void print_list();
