// The VFO editor: VFO A and VFO B as a grid of two rows and six cells
// (frequency, mode, step, AS, AM, ATT) in a window over the channel screen.
// Every accepted key changes x10.vfo at once; F10 and ESC leave, keeping
// what was typed.
#pragma once

inline constexpr int WIN_VFO = 14;

// Runs the editor; closes its window and redraws the channel screen's VFO
// panel (show_vfos) before it returns.
void edit_vfo();

// Both VFO rows into the current window (rows 2 and 3).
void display_vfos();
