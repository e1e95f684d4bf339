// Texts broken into lines for a window or a terminal of a given width.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

// s in lines of at most width characters (at least 1), broken at the last
// blank that fits; a word longer than a line is broken where the line
// ends. The blanks at a break, and before the first word, show on no line.
std::vector<std::string> wrap_words(const std::string& s, size_t width);
