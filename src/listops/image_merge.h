// Records of another image (a second data file, a backup) taken into x10:
// a block of its channels copied to a channel of x10, or a section whole.
// What a channel copy would replace or cut is told first (plan_channels
// of channel_placing.h with place_how::at_channel), so that the caller can
// ask or refuse.
#pragma once

#include "image/radio_image.h"
#include "listops/channel_range.h"
#include "report/image_diff.h"

// Copies channels src of from to x10 from channel to on, as many as fit
// before C9:39, field by field (each place keeps its padding byte). The PMR
// list follows its rule: a copied channel is listed when from lists its
// source. Returns the
// channels copied, -1 for a range or target outside the table; *no_room
// (when not nullptr) gets those that found the PMR list full.
int merge_channels(const radio_image& from, const channel_range& src, int to, int* no_room);

// Copies section s of from into x10 whole (LINKS: the MR and PMS link
// selections of the system settings and the link table). -1 for
// image_section::none.
int merge_section(const radio_image& from, image_section s);

// What a line of the differences (report/image_diff.h) belongs to, taken
// from from into x10: its record whole (take_record: one channel, one PMS
// range with its pass list, the whole PMR list, ...), or every record of
// its part (take_part: all channels, all PMS ranges and pass lists, ...).
void take_record(const radio_image& from, diff_part part, int index);
void take_part(const radio_image& from, diff_part part);
