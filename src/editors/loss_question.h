// The question before a list operation that loses channels in use (they
// fall off the end of the table or are written over): "C9:39 (144.8000
// CALL) falls off the end. Insert anyway? (Y/N)". Every list operation of
// the channel screen that can lose a channel asks it first.
#pragma once

#include "listops/channel_losses.h"

#include <string>

// With channels in use among first..last, asks in the warning window
// whether operation ("Insert", "Paste") may lose them: true for Y, and
// without asking when none of them is in use; false for any other key.
bool channel_loss_ok(int first, int last, channel_loss how, const char* operation);

// The same warning window for any question of a list operation: question
// ("Set MODE to NFM in 37 channels of 0040 - 0079? (Y/N)"), wrapped to
// the window; true for Y.
bool list_question_ok(const std::string& question);
