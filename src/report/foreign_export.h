// Channels written for the listener's SDR programs: the bookmark file (a
// tag per bank, frequencies in Hz) and the frequency manager's JSON lists
// (a list per bank, names unique within a list). Bank names ("A0", "A1",
// ...) become the tags and the lists; each channel's mode maps back to the
// program's, with a bandwidth that suits it. Importing either into an empty
// image gives the same frequencies, modes and labels back.
#pragma once

#include <cstdint>
#include <string>

#include "image/radio_image.h"

// The mode a channel is written with: its own, or for All and Auto the
// bandplan's mode at its frequency (AM when that is no mode either).
uint8_t export_mode(const channel_rec& c);

// The filter bandwidth in Hz for mode code mode at f (10 Hz units): AM
// 9000 below 30 MHz (broadcast) and 6000 above (air band), NFM 12500, WFM
// 160000, USB and LSB 2800, CW 500.
int bandwidth_of(uint8_t mode, uint32_t f);

// The text of the channels in use of lowchan..highchan (clamped to the
// table) in each format.
std::string bookmarks_text(int lowchan, int highchan);
std::string freq_manager_text(int lowchan, int highchan);

// Writes one of them to the file name, complete or not at all: 0, or -1
// with errno set and an old file untouched.
int write_bookmarks_file(const char* name, int lowchan, int highchan);
int write_freq_manager_file(const char* name, int lowchan, int highchan);
