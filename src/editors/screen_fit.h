// The channel screen's line mode and the terminal's size: 50-line mode on a
// terminal that cannot show 50 lines falls back to 25 lines, and goes back
// to 50 once the terminal can show them again.
#pragma once

#include "editors/term_state.h"

// Lays the channel screen out for 25 lines where 50 do not fit (and for 50
// again after such a fall-back, once they do), with the cursor on the
// channel and in the column it was on, and says so on the status line.
// Called at the start of every turn of the main loop.
void fit_screen_lines(term_state& t);
