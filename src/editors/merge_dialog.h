// FILE, MERGE: channels of another data file (a backup, the "travel" set)
// copied into the image, or one of its sections taken whole.
#pragma once

// Asks the data file (as LOAD does), then what to take: a range of
// channels and the channel it goes to (ENTER: the same place), or a
// section's name. Asks before it overwrites channels in use, and before it
// cuts a range that would run past C9:39. One undo step.
void merge_from_file();
