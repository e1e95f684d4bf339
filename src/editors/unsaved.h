// Edits that would be lost: neither the data file last loaded or saved nor
// the receiver holds them. Quitting, LOAD and READ ask before they let them
// go.
#pragma once

// x10 differs from the data file last loaded or saved, and from what the
// receiver is known to hold.
bool changes_at_risk();

// With changes at risk, asks "Changes not saved. <verb> anyway? (Y/N)" in
// the warning window: true for Y (and without changes at risk), false for
// any other key.
bool discard_changes_ok(const char* verb);

// A read from the READ menu (area as ask_read_radio_section takes it, 0 the
// whole receiver) after that question; a read that changed the image ends
// the undo history.
void read_asking_first(int area);

// RADIO, READ AGAIN WHAT FAILED: the records the last read missed, merged
// into the image without asking about unsaved edits (the others keep
// theirs); a read that changed the image ends the undo history.
void read_again_what_failed();
