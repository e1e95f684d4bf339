// The chooser: a list of fixed-width items with hot letters in the current
// window, a highlight moved by the cursor keys, and a result code.
#pragma once

inline constexpr int ITEM_SIZE = 40;     // one item field, zero included

// Results besides an item index (0..totalitems-1) or a hot-letter position.
inline constexpr int RESP_ESC = -1;
inline constexpr int RESP_NEXT = -2;     // '+' or PageDn
inline constexpr int RESP_PREV = -3;     // '-' or PageUp
inline constexpr int RESP_RIGHT = 99;    // Right in a one-column list
inline constexpr int RESP_LEFT = 100;    // Left in a one-column list

// Items are drawn in columns of as many items as the current window has
// interior rows: item i at (xoffset + (i / M) * deltaxval,
// yoffset + (i % M) * factor). subject and helptext are not shown.
int get_resp(int xoffset, int yoffset, const char (*item)[ITEM_SIZE], int totalitems,
             int factor, int bookmark, int deltaxval, const char* subject,
             const char* helptext, const char* charlist);
