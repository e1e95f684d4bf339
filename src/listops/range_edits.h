// The list operations on a range of channels first..last (absolute numbers,
// both ends included; the editor's sort limits): counting, setting one
// column in every channel in use, clearing, and swapping two banks. Each
// changes nothing when a channel or bank number is outside the image or
// first is above last (result -1).
#pragma once

#include <cstdint>

struct channel_rec;

// The columns a range edit sets; frequency and label are each channel's own.
enum class range_field : uint8_t { mode, step, skip, autostep, automode, att };

// Channels in use in first..last; 0 for a range outside the image.
int channels_in_use(int first, int last);

// The value of field in channel c as the channel table shows it ("NFM",
// "12.5 KHz", "Yes"), and the column's name ("MODE").
const char* range_field_value(range_field field, const channel_rec& c);
const char* range_field_name(range_field field);

// Every channel in use in first..last takes field from c: the mode or step
// code, or the switch. A mode or step set so also switches AM or AS off,
// as choosing one in its column does. Channels not in use are left alone.
// Returns the channels in use (those given the value), -1 on a bad range.
int set_field_in_range(range_field field, const channel_rec& from, int first, int last);

// Every channel of first..last a cleared channel (as SPACE in the frequency
// column leaves one), out of the PMR list. Returns the channels that were in
// use, -1 on a bad range.
int clear_range(int first, int last);

// The 40 channels of bank a (0..29) and of bank b trade places, and so do
// their PMR entries (swap_pmr_banks). -1 for a bank outside 0..29.
int swap_banks(int a, int b);
