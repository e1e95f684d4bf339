// Writing a channel list in the common CSV format: the header of its 21
// columns, then one row per channel in use of a range, Location counting
// from 0 at the range's first channel, and the values a receiver leaves
// alone written as the format's neutral ones (no duplex, offset 0, no tone,
// 88.5 Hz, DTCS 023 NN, Tone->Tone). Lines end in a line feed.
#pragma once

// Writes the channels lowchan..highchan (clamped to 0..1199; a reversed
// range writes the header alone) as the file name, completely or not at
// all. 0, or -1 with errno set and an old file untouched.
int write_common_export_file(const char* name, int lowchan, int highchan);
