// The opening banner editor: three lines of 12 characters in a window over
// the channel screen, edited in a working copy that is written back into
// x10.bannerdata, blank-padded, whenever the editor closes (F10 or ESC).
#pragma once

inline constexpr int WIN_BANNER = 23;

void edit_banner();
