// A list of text lines too many for one window (the differences of VERIFY
// and COMPARE): a title row, then the lines, each wrapped to the window's
// width, scrolled with Up, Down, PageUp, PageDn, Home and End; ESC or ENTER
// leaves, F1 tells the keys.
#pragma once

#include <string>
#include <vector>

void show_line_list(int window, const std::string& title, const std::vector<std::string>& lines);

// The same list with a bar on one line, moved by the same keys (the list
// scrolls to keep it shown); ENTER gives the index of the line under it,
// ESC -1.
int pick_from_line_list(int window, const std::string& title, const std::vector<std::string>& lines);
