// What a session shows while it runs: the text of the record about to be
// handled, with how far the session has come.
#pragma once

// Shows the progress text of the next record (the one about to be handled);
// section_start makes it the first of a new step.
void session_progress(const char* text, bool section_start);
