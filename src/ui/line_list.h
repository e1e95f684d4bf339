// A list of text lines too many for one window (the differences of VERIFY
// and COMPARE): a title row, then the lines, each wrapped to the window's
// width, scrolled with Up, Down, PageUp, PageDn, Home and End; ESC or ENTER
// leaves, F1 tells the keys.
#pragma once

#include <functional>
#include <string>
#include <vector>

void show_line_list(int window, const std::string& title, const std::vector<std::string>& lines);

// The same list with a bar on one line, moved by the same keys (the list
// scrolls to keep it shown); ENTER gives the index of the line under it,
// ESC -1.
int pick_from_line_list(int window, const std::string& title, const std::vector<std::string>& lines);

// The list with a bar for a window whose lines can be acted on: a key the
// list does not use goes to act with the index of the line under the bar;
// when act gives true the lines changed and are drawn again. ENTER and ESC
// leave; help is the bottom line and what F1 shows.
void act_on_line_list(int window, const std::string& title, std::vector<std::string>& lines, const char* help,
                      const std::function<bool(int line, int key)>& act);
