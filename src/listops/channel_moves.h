// Moving channels as a whole: insert, delete, swap and sort. Records are
// moved field by field (freq, mode, step, flags, label); each record keeps
// its own padding byte. Channel numbers are absolute, 0..1199; a number
// outside that range changes nothing and gives -1.
#pragma once

struct channel_rec;

// Everything of a channel record but its padding byte, which stays.
void copy_channel_fields(channel_rec& to, const channel_rec& from);

// Insert at marker: channels marker..1198 move one place down, the old
// channel 1199 is lost, marker becomes a cleared channel (its flag bits 2..7
// kept).
int shift_structure_down(int marker);

// Delete at marker: channels marker+1..1199 move one place up (a label moves
// as its text: the bytes after its first zero byte become zero), channel
// 1199 becomes a cleared channel (its flag bits 2..7 kept).
int shift_structure_up(int marker);

// Exchanges the fields of two channels.
int swap_channel_data(int x, int y);

// Stable bubble sort of channels lowchan..highchan by frequency, ascending,
// comparing the 32-bit values whether a channel is in use or not. Nothing
// happens when lowchan is not below highchan.
int sort_by_freq(int lowchan, int highchan);
