// The windows the import and export dialogs share: a question answered by
// a key, and the list of a file's malformed rows.
#pragma once

#include <vector>

#include "report/common_csv_import.h"

// key is letter, in either case.
bool is_key(int key, char letter);

// A question in the results window: the lines on rows 0 to 3 (cut to the
// window, bytes beyond ASCII shown as '?'), the prompt on the last row;
// the key that answered it.
int ask(const char* const* lines, int count, const char* prompt);

// "Nothing was imported: 3 row problems in FILE." and the problems, one a
// line (as many as fit, then how many more), waiting for a key.
void show_problems(const char* file, const std::vector<csv_problem>& problems);
