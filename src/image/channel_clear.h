// The cleared channel the editors and the list operations leave behind:
// 0.1 MHz, mode Auto (7), step code 21, flag bits 0 and 1 clear (the other
// bits kept), label "********", the mark of an empty label.
#pragma once

#include "image/radio_image.h"

inline constexpr char EMPTY_LABEL[LABEL_SIZE + 1] = "********";

void clear_channel(channel_rec& ch);
