// The question before a list operation that loses channels in use (they
// fall off the end of the table or are written over): "C9:39 (144.8000
// CALL) falls off the end. Insert anyway? (Y/N)". Every list operation of
// the channel screen that can lose a channel asks it first.
#pragma once

#include "listops/channel_losses.h"

// With channels in use among first..last, asks in the warning window
// whether operation ("Insert", "Paste") may lose them: true for Y, and
// without asking when none of them is in use; false for any other key.
bool channel_loss_ok(int first, int last, channel_loss how, const char* operation);
