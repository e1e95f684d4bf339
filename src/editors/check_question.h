// The question a section editor asks when it is left with values that look
// odd together (the checks of image/section_checks): every problem, one a
// line, then "Keep them anyway? (Y/N)".
#pragma once

#include <vector>

#include "image/section_checks.h"

// True for Y (leave with the values as they are), false for any other key
// (go back to the first problem). No problems: true without asking.
bool problems_kept(const std::vector<check_problem>& problems);
