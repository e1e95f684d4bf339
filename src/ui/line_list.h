// A list of text lines too many for one window (the differences of VERIFY
// and COMPARE): a title row, then the lines, each wrapped to the window's
// width, scrolled with Up, Down, PageUp, PageDn, Home and End; ESC or ENTER
// leaves, F1 tells the keys.
#pragma once

#include <string>
#include <vector>

void show_line_list(int window, const std::string& title, const std::vector<std::string>& lines);
