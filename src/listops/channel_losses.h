// What a list operation would lose: the channels in use that it pushes off
// the end of the table (Insert: C9:39) or writes over (a paste). Told in
// one sentence, so that the editor can ask before the operation and a
// command can say why it refused.
#pragma once

#include <string>

enum class channel_loss { off_the_end, overwritten };

// The sentence for the channels in use among first..last of x10, "" when
// none is in use:
//   "C9:39 (144.8000 CALL) falls off the end"
//   "3 channels in use fall off the end, C9:37 (144.8000 CALL) the first"
//   "C9:39 (144.8000 CALL) is overwritten"
//   "3 channels in use are overwritten, C9:37 (144.8000 CALL) the first"
// A label that is empty is left out; a byte outside printable ASCII shows
// as '?'.
std::string channel_loss_text(int first, int last, channel_loss how);
